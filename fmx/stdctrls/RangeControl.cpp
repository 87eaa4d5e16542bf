/*
 * Holds the range, value and orientation, and passes value changes through MoveValue, which
 * constrains, stores, places the parts, repaints and notifies accessibility. SetValue adds the
 * ValueChanged hook, and the range setters send the current value through it again.
 */
#include "fmx/stdctrls/RangeControl.h"

#include "fmx/Accessibility.h"
#include "fmx/Properties.h"

#include <algorithm>

namespace fmx {

TRangeControl::TRangeControl(TComponent* owner, float max) : TStyledControl(owner), max_(max) {}

void TRangeControl::SetMin(float v) {
  min_ = v;
  if (max_ < min_) max_ = min_;
  // The old value may lie outside the new range: with Max 100 and Value 20, SetMin(50) moves Value
  // to 50 and reports it.
  SetValue(value_);
  // Still needed when Value stays put, since SetValue then places nothing although Value's share
  // of the range has changed.
  PlaceParts();
}

void TRangeControl::SetMax(float v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  SetValue(value_);
  PlaceParts();
}

void TRangeControl::SetValue(float v) {
  if (MoveValue(v)) ValueChanged();
}

void TRangeControl::SetOrientation(TOrientation o) {
  if (o == orientation_) return;
  orientation_ = o;
  if (!IsLoading()) SetSize(Height(), Width());
  PlaceParts();
  Repaint();
}

float TRangeControl::Fraction() const {
  // An empty range gives 0 instead of dividing by zero.
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

float TRangeControl::Constrain(float v) const {
  // std::clamp requires min_ <= max_, which SetMin and SetMax keep by dragging the other bound
  // along.
  return std::clamp(v, min_, max_);
}

bool TRangeControl::MoveValue(float v) {
  v = Constrain(v);
  // Compared after constraining, so asking for 120 while already at a Max of 100 counts as no
  // change.
  if (v == value_) return false;
  value_ = v;
  PlaceParts();
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::ValueChanged);
  return true;
}

void TRangeControl::DescribeAccessible(TAccessibleInfo& info) const {
  TStyledControl::DescribeAccessible(info);
  TAccessibleValue value;
  value.Current = value_;
  value.Minimum = min_;
  value.Maximum = max_;
  value.Step = (max_ - min_) / 10;
  info.Value = value;
}

bool TRangeControl::SetAccessibleValue(double value) {
  SetValue(static_cast<float>(value));
  return true;
}

const TPropertyTable& TRangeControl::Properties() {
  using R = TRangeControl;
  using O = TOrientation;
  static const TPropertyTable table =
      TPropertyTable::Of<R>()
          .Float("Min", &R::Min, &R::SetMin)
          .Float("Max", &R::Max, &R::SetMax)
          .Float("Value", &R::Value, &R::SetValue)
          .Enum("Orientation",
                TValueNames::Of<O>("orientation",
                                   {{"Horizontal", O::Horizontal}, {"Vertical", O::Vertical}}),
                &R::Orientation, &R::SetOrientation);
  return table;
}

}  // namespace fmx
