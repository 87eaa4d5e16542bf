/*
 * Keeps a checked state in step with the look, its triggers, accessibility and the change event.
 * Clicks, Space and the accessible toggle action all go through DoClick, which calls the
 * subclass's Toggle; SetIsChecked then spreads a real change.
 */
#include "fmx/stdctrls/CheckableControl.h"

#include "fmx/Accessibility.h"
#include "fmx/Keys.h"
#include "fmx/Properties.h"

namespace fmx {

TCheckableControl::TCheckableControl(TComponent* owner) : TTextControl(owner) {
  SetCanFocus(true);
  SetAutoCapture(true);
  SetSize(120, 19);
}

void TCheckableControl::SetIsChecked(bool checked) {
  // An unchanged value stops here, so setting the same state twice raises no second event.
  if (checked == checked_) return;
  checked_ = checked;
  UpdateCheckPart();
  ApplyTriggers("IsChecked");
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::CheckedChanged);
  CheckedChanged();
  if (!IsLoading()) {
    // The handler runs last, when the part, the triggers and the subclass have the new state. It
    // is called through a copy, so it may replace OnChange while running.
    TNotifyEvent handler = OnChange;
    handler(this);
  }
}

std::optional<bool> TCheckableControl::TriggerState(const std::string& property) const {
  if (property == "IsChecked") return checked_;
  return TTextControl::TriggerState(property);
}

void TCheckableControl::ApplyStyle() {
  TTextControl::ApplyStyle();
  checkPart_ = FindStylePart<TControl>("check");
  UpdateCheckPart();
  // A fresh look starts from its stored state: bring its triggers in line.
  ApplyTriggers("IsChecked");
}

void TCheckableControl::FreeStyle() {
  checkPart_ = nullptr;
  TTextControl::FreeStyle();
}

void TCheckableControl::UpdateCheckPart() {
  if (checkPart_) checkPart_->SetVisible(checked_);
}

void TCheckableControl::DoClick() {
  // Toggling first means that the base's click handling already sees the new state.
  Toggle();
  TTextControl::DoClick();
}

void TCheckableControl::DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TTextControl::DoKeyDown(key, keyChar, shift);
  // The base runs first and may clear the key. Space is accepted as a key code or as a bare
  // character with key 0; both are cleared afterwards so that it is not handled twice.
  if (key == vkSpace || (key == 0 && keyChar == U' ')) {
    key = 0;
    keyChar = 0;
    DoClick();
  }
}

void TCheckableControl::DescribeAccessible(TAccessibleInfo& info) const {
  TTextControl::DescribeAccessible(info);
  info.State.Checkable = true;
  info.State.Checked = checked_;
  info.Add(TAccessibleAction::Toggle);
}

bool TCheckableControl::DoAccessibleAction(TAccessibleAction action) {
  if (action != TAccessibleAction::Toggle) return TTextControl::DoAccessibleAction(action);
  // What Space does.
  DoClick();
  return true;
}

const TPropertyTable& TCheckableControl::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TCheckableControl>()
          .Bool("IsChecked", &TCheckableControl::IsChecked, &TCheckableControl::SetIsChecked);
  return table;
}

}  // namespace fmx
