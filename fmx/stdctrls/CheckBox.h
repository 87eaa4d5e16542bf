// TCheckBox: a box with a tick and a caption; a click toggles it.
#pragma once

#include "fmx/stdctrls/CheckableControl.h"

namespace fmx {

class TCheckBox : public TCheckableControl {
  FMX_CLASS(TCheckBox, TCheckableControl)
 public:
  explicit TCheckBox(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

 protected:
  void Toggle() override { SetIsChecked(!IsChecked()); }
};

}  // namespace fmx
