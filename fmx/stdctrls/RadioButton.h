// TRadioButton: one choice of a group; checking it unchecks the others.
//
// Radio buttons with the same non-empty GroupName on one form are a group;
// buttons without a GroupName form a group with their siblings of the same
// parent. A click only ever checks.
#pragma once

#include <string>

#include "fmx/stdctrls/CheckableControl.h"

namespace fmx {

class TRadioButton : public TCheckableControl {
  FMX_CLASS(TRadioButton, TCheckableControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TRadioButton(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  const std::string& GroupName() const { return groupName_; }
  void SetGroupName(const std::string& name) { groupName_ = name; }

  // Whether `other` belongs to the same group as this button.
  bool SameGroup(const TRadioButton& other) const;

 protected:
  void Toggle() override { SetIsChecked(true); }
  void CheckedChanged() override;

 private:
  std::string groupName_;
};

}  // namespace fmx
