// TProgressBar: shows where Value stands between Min and Max.
//
// The look's "indicator" part is sized by the bar: inside its parent part
// less its own margins, it covers the share of the length that Value has
// reached, from the left (horizontal) or from the bottom (vertical).
#pragma once

#include "fmx/stdctrls/RangeControl.h"

namespace fmx {

class TProgressBar : public TRangeControl {
  FMX_CLASS(TProgressBar, TRangeControl)
 public:
  explicit TProgressBar(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;
  bool SetAccessibleValue(double value) override;

  // Value's share of the range, 0 to 1.
  using TRangeControl::Fraction;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoRealign() override;
  void PlaceParts() override;

 private:
  TControl* indicator_ = nullptr;
};

}  // namespace fmx
