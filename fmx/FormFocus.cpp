// The form's focus: which control has it, how it got it, and the observers
// that hear of every change. Where Tab takes it is in FormTabOrder.cpp.
#include <vector>

#include "fmx/Application.h"
#include "fmx/Form.h"
#include "fmx/InputTrace.h"

namespace fmx {

void TCustomForm::SetFocused(TControl* c, TFocusCause cause) {
  TControl* old = focused_.Get();
  if (old == c) return;
  focused_ = c;
  focusCause_ = cause;
  TraceFocus(c);
  if (old) {
    TWeak<TControl> guard(old);
    old->SetIsFocused(false);
    if (guard) Guarded([&] { old->DoExit(); });
  }
  TWeak<TControl> next(c);
  if (next && focused_.Get() == c) {
    c->SetIsFocused(true);
    if (next) Guarded([&] { c->DoEnter(); });
  }
  // Once, for the focus as it stands after the handlers (they may move it
  // again; that nested change notifies for itself).
  if (focused_.Get() == c) NotifyFocusObservers();
}

void TCustomForm::AddFocusObserver(const TNotifyEvent& observer) {
  if (observer) focusObservers_.push_back(observer);
}

void TCustomForm::RemoveFocusObserver(const TNotifyEvent& observer) {
  std::erase(focusObservers_, observer);
}

void TCustomForm::NotifyFocusObservers() {
  // A copy: an observer may add or remove observers.
  for (const TNotifyEvent& observe : std::vector<TNotifyEvent>(focusObservers_))
    Guarded([&] { observe(focused_.Get()); });
}

}  // namespace fmx
