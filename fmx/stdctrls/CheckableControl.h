// TCheckableControl: a text control with a checked state shown by its look
// (check boxes and radio buttons).
//
// The look's "check" part is visible exactly while the control is checked,
// and style triggers on IsChecked run when the state changes. A click or
// Space on the focused control calls Toggle, which each kind defines.
#pragma once

#include <optional>
#include <string>

#include "fmx/styles/StyledControl.h"

namespace fmx {

class TCheckableControl : public TTextControl {
  FMX_CLASS(TCheckableControl, TTextControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  bool IsChecked() const { return checked_; }
  void SetIsChecked(bool checked);
  void DescribeAccessible(TAccessibleInfo& info) const override;
  bool DoAccessibleAction(TAccessibleAction action) override;

  // Raised after IsChecked changed (not while loading).
  TNotifyEvent OnChange;

  std::optional<bool> TriggerState(const std::string& property) const override;

 protected:
  explicit TCheckableControl(TComponent* owner);

  // What a click or Space does to the state.
  virtual void Toggle() = 0;
  // The state has just changed; OnChange follows.
  virtual void CheckedChanged() {}

  void ApplyStyle() override;
  void FreeStyle() override;
  void DoClick() override;
  void DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) override;

 private:
  void UpdateCheckPart();

  bool checked_ = false;
  TControl* checkPart_ = nullptr;
};

}  // namespace fmx
