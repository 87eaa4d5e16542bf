// TRangeControl: what the range bars (progress, track and scroll bars) share:
// a Value kept between Min and Max, and an Orientation.
//
// Each kind narrows where Value may land (a track bar snaps to its
// frequency, a scroll bar stops short of its viewport), lays out its own
// parts and decides whether a change is reported.
#pragma once

#include "fmx/stdctrls/Orientation.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {

class TRangeControl : public TStyledControl {
  FMX_CLASS(TRangeControl, TStyledControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  // Setting one past the other drags the other along.
  float Min() const { return min_; }
  void SetMin(float v);
  float Max() const { return max_; }
  void SetMax(float v);
  // Kept between Min and Max, and wherever the kind narrows it.
  float Value() const { return value_; }
  void SetValue(float v);
  // Changing it turns the bar: width and height swap (not while loading).
  TOrientation Orientation() const { return orientation_; }
  void SetOrientation(TOrientation o);
  void DescribeAccessible(TAccessibleInfo& info) const override;
  bool SetAccessibleValue(double value) override;

 protected:
  // The kinds differ in their default Max.
  TRangeControl(TComponent* owner, float max);

  bool Horizontal() const { return orientation_ == TOrientation::Horizontal; }
  // Value's share of the range, 0 to 1.
  float Fraction() const;

  // Where a wanted value lands; between Min and Max unless the kind narrows it.
  virtual float Constrain(float v) const;
  // Lays the look's parts out; called whenever Min, Max, Value or
  // Orientation has changed.
  virtual void PlaceParts() {}
  // Value has just changed through SetValue or a range setter, with the parts
  // already placed; the kinds that report changes do it here.
  virtual void ValueChanged() {}

  // Moves Value (constrained) and places the parts, reporting nothing; true
  // when Value changed. For the kinds that report some changes their own way.
  bool MoveValue(float v);

 private:
  float min_ = 0;
  float max_;
  float value_ = 0;
  TOrientation orientation_ = TOrientation::Horizontal;
};

}  // namespace fmx
