// The form's side of styling: its style book, restyles and the background
// object built from "backgroundstyle".
#include <vector>

#include "fmx/Form.h"
#include "fmx/styles/StyleBook.h"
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

}  // namespace

void TCustomForm::SetStyleBook(TStyleBook* book) {
  if (styleBook_.Get() == book) return;
  styleBook_ = book;
  Restyle();
}

void TCustomForm::Restyle() {
  // While the layout is read the controls are not complete; the first paint
  // styles them.
  if (IsLoading()) return;
  TStyleManager::RegisterForm(this);
  std::vector<TWeak<TStyledControl>> styled;
  CollectStyled(*this, styled, false);
  for (const auto& c : styled)
    if (TStyledControl* control = c.Get()) control->ApplyStyleLookup();
  if (TControl* old = background_.Get()) {
    background_.Reset();
    delete old;
  }
  EnsureStyled();
  Invalidate();
}

void TCustomForm::EnsureStyled() {
  if (IsLoading()) return;
  TStyleManager::RegisterForm(this);
  std::vector<TWeak<TStyledControl>> styled;
  CollectStyled(*this, styled, true);
  for (const auto& c : styled)
    if (TStyledControl* control = c.Get(); control && !control->IsStyleApplied())
      control->ApplyStyleLookup();

  TControl* background = background_.Get();
  if (!background) {
    std::shared_ptr<const TStyleContainer> holder;
    if (const TStyleEntry* entry = FindStyleEntry(this, "backgroundstyle", holder)) {
      try {
        // The form deletes it (a restyle, its destructor), and with it
        // everything inside it.
        background = CreateStyleObject(*entry, nullptr, holder->Resource());
      } catch (const EFmxError&) {
        background = nullptr;
      }
    }
    if (!background) return;
    background->SetHitTest(false);
    background->SetLocked(true);
    background->SetAlign(TAlignLayout::Contents);
    background_ = background;
  }
  if (background->Parent() != this || background->Index() != 0) InsertObject(0, background);
}

}  // namespace fmx
