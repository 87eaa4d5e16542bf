/*
 * Keeps the caption buttons' fixed facts in one table, read by position in FactsOf and searched by
 * role tag in CaptionButtonOf.
 */
#include "titlebar/CaptionButton.h"

#include "fmx/styles/Label.h"
#include "titlebar/MenuRoles.h"

using namespace fmx;

namespace {

// The rows must keep the enum's order, since FactsOf uses the value as an index: Close is 2 and
// takes the third row.
constexpr TCaptionButtonFacts kButtons[] = {
    {TCaptionButton::Minimize, c_最小化按钮, kMinimizeGlyph, "Minimize", TAlphaColors::Gold,
     TChromePart::MinimizeButton},
    {TCaptionButton::Maximize, c_最大化按钮, kMaximizeGlyph, "Maximize", TAlphaColors::Gold,
     TChromePart::MaximizeButton},
    {TCaptionButton::Close, c_关闭按钮, kCloseGlyph, "Close", TAlphaColors::Red,
     TChromePart::CloseButton},
};

}  // namespace

const TCaptionButtonFacts& FactsOf(TCaptionButton button) {
  return kButtons[static_cast<int>(button)];
}

std::optional<TCaptionButton> CaptionButtonOf(const TFmxObject& object) {
  if (!dynamic_cast<const TLabel*>(&object)) return std::nullopt;
  for (const TCaptionButtonFacts& facts : kButtons)
    if (HasRoleTag(object, facts.RoleTag)) return facts.Button;
  return std::nullopt;
}
