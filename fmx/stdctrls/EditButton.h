// TEditButton: a small button that lives inside an edit, at its right end.
//
// The edit lines its buttons up along its right edge, as high as its text
// area; they never take the focus and show the arrow cursor over the text
// cursor of the edit.
#pragma once

#include "fmx/styles/StyledControl.h"

namespace fmx {

class TEditButton : public TStyledControl {
  FMX_CLASS(TEditButton, TStyledControl)
 public:
  explicit TEditButton(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

 protected:
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
};

}  // namespace fmx
