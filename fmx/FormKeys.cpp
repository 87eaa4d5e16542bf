// The form's key dispatch: the form's own key events, the controls that
// preview keys, the focused control, then Tab (the steps are at the top of
// fmx/Form.h); and a click made with the keys.
#include <vector>

#include "fmx/Application.h"
#include "fmx/Form.h"
#include "fmx/InputTrace.h"
#include "fmx/Keys.h"

namespace fmx {

namespace {

bool Consumed(int key, char32_t keyChar) {
  return key == 0 && keyChar == 0;
}

// Controls with KeyPreview set, in tree order; hidden or disabled subtrees
// and the controls' looks are left out.
void CollectPreviewers(TFmxObject& node, std::vector<TWeak<TControl>>& out) {
  auto* owner = node.AsControl();
  TFmxObject* look = owner ? owner->StyleObject() : nullptr;
  for (TFmxObject* o : node.Children()) {
    auto* c = o->AsControl();
    if (!c || o == look || !c->Visible() || !c->Enabled()) continue;
    if (c->KeyPreview()) out.emplace_back(c);
    CollectPreviewers(*c, out);
  }
}

}  // namespace

bool TCustomForm::PreviewKey(int& key, char32_t& keyChar, TShiftState shift, bool down) {
  TKeyEvent own = down ? OnKeyDown : OnKeyUp;
  if (keyPreview_ && own) {
    Guarded([&] { own(this, key, keyChar, shift); });
    if (Consumed(key, keyChar)) return true;
  }
  std::vector<TWeak<TControl>> previewers;
  CollectPreviewers(*this, previewers);
  for (TWeak<TControl>& c : previewers) {
    if (!c) continue;
    Guarded([&] {
      if (down)
        c->DoPreviewKeyDown(key, keyChar, shift);
      else
        c->DoPreviewKeyUp(key, keyChar, shift);
    });
    if (Consumed(key, keyChar)) return true;
  }
  return false;
}

void TCustomForm::KeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TraceKey("keydn", key, keyChar, shift, focused_.Get());
  if (PreviewKey(key, keyChar, shift, true)) return;
  if (TControl* f = focused_.Get()) Guarded([&] { f->DoKeyDown(key, keyChar, shift); });
  if (key == vkTab && !shift.Has(TShiftState::ssCtrl) && !shift.Has(TShiftState::ssAlt)) {
    FocusNext(shift.Has(TShiftState::ssShift));
    key = 0;
    keyChar = 0;
  }
}

void TCustomForm::KeyUp(int& key, char32_t& keyChar, TShiftState shift) {
  TraceKey("keyup", key, keyChar, shift, focused_.Get());
  if (PreviewKey(key, keyChar, shift, false)) return;
  if (TControl* f = focused_.Get()) Guarded([&] { f->DoKeyUp(key, keyChar, shift); });
}

void TCustomForm::PerformClick(TControl& control) {
  if (!control.AbsoluteVisible() || !control.AbsoluteEnabled() || control.Form() != this) return;
  TraceInput("click", mousePos_, &control);
  TWeak<TControl> target(&control);
  Guarded([&] { target->DoClick(); });
}

}  // namespace fmx
