/*
 * Reports the checkable control to accessibility as a check box, keeping the base's description
 * otherwise.
 */
#include "fmx/stdctrls/CheckBox.h"

#include "fmx/Accessibility.h"

namespace fmx {

TCheckBox::TCheckBox(TComponent* owner) : TCheckableControl(owner) {}

void TCheckBox::DescribeAccessible(TAccessibleInfo& info) const {
  TCheckableControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::CheckBox;
}

}  // namespace fmx
