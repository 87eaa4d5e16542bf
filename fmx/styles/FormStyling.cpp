// The form's side of styling: the looks of its styled controls and the
// background object built from "backgroundstyle", given to the core's forms
// through the styler this module installs (fmx/FormStyler.h).
#include "fmx/styles/FormStyling.h"

#include <memory>
#include <vector>

#include "fmx/Form.h"
#include "fmx/FormStyler.h"
#include "fmx/styles/StyleManager.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {
namespace {

// The styled controls of the tree (only those still unstyled, if asked),
// outside looks: a look is rebuilt by its control, and the styled controls
// inside it are styled when they paint.
void CollectStyled(TFmxObject& node, std::vector<TWeak<TStyledControl>>& out, bool unstyledOnly) {
  auto* owner = dynamic_cast<TControl*>(&node);
  TFmxObject* look = owner ? owner->StyleObject() : nullptr;
  for (TFmxObject* child : node.Children()) {
    if (child == look) continue;
    if (auto* styled = dynamic_cast<TStyledControl*>(child);
        styled && !(unstyledOnly && styled->IsStyleApplied()))
      out.emplace_back(styled);
    CollectStyled(*child, out, unstyledOnly);
  }
}

class TFormStyler final : public IFormStyler {
 public:
  void StyleControls(TCustomForm& form, bool restyle) override {
    TStyleManager::RegisterForm(&form);
    std::vector<TWeak<TStyledControl>> styled;
    CollectStyled(form, styled, !restyle);
    for (const auto& c : styled)
      if (TStyledControl* control = c.Get(); control && (restyle || !control->IsStyleApplied()))
        control->ApplyStyleLookup();
  }

  TControl* CreateBackground(TCustomForm& form) override {
    std::shared_ptr<const TStyleContainer> holder;
    const TStyleEntry* entry = FindStyleEntry(&form, "backgroundstyle", holder);
    if (!entry) return nullptr;
    try {
      return CreateStyleObject(*entry, nullptr, holder->Resource());
    } catch (const EFmxError&) {
      return nullptr;
    }
  }
};

}  // namespace

void InstallFormStyler() {
  static TFormStyler styler;
  SetFormStyler(&styler);
}

}  // namespace fmx
