// TProgressBar: shows where Value stands between Min and Max.
//
// The look's "indicator" part is sized by the bar: inside its parent part
// less its own margins, it covers the share of the length that Value has
// reached, from the left (horizontal) or from the bottom (vertical).
#pragma once

#include "fmx/stdctrls/Orientation.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {

class TProgressBar : public TStyledControl {
 public:
  explicit TProgressBar(TComponent* owner = nullptr);

  float Min() const { return min_; }
  void SetMin(float v);
  float Max() const { return max_; }
  void SetMax(float v);
  // Kept between Min and Max.
  float Value() const { return value_; }
  void SetValue(float v);
  // Changing it turns the bar: width and height swap (not while loading).
  TOrientation Orientation() const { return orientation_; }
  void SetOrientation(TOrientation o);

  // Value's share of the range, 0 to 1.
  float Fraction() const;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoRealign() override;

 private:
  void PlaceIndicator();

  float min_ = 0;
  float max_ = 100;
  float value_ = 0;
  TOrientation orientation_ = TOrientation::Horizontal;
  TControl* indicator_ = nullptr;
};

}  // namespace fmx
