// TTrackBar: a thumb on a groove that picks a Value between Min and Max.
//
// Dragging the thumb moves Value with the pointer; a press elsewhere on the
// bar jumps the thumb there and keeps dragging. Arrow keys step by Frequency
// (or a tenth of the range), Page Up/Down by a quarter, Home/End go to the
// ends. A horizontal bar grows to the right, a vertical one upwards.
//
// The look's parts, placed by the bar: "thumb" (its stored size, for the
// horizontal bar; turned for a vertical one), "track" (the groove between the
// thumb's centres at either end, as thick as it is stored) and optionally
// "highlight" (the groove from Min up to the thumb).
#pragma once

#include "fmx/stdctrls/Orientation.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {

class TTrackBar : public TStyledControl {
 public:
  explicit TTrackBar(TComponent* owner = nullptr);

  float Min() const { return min_; }
  void SetMin(float v);
  float Max() const { return max_; }
  void SetMax(float v);
  // Kept between Min and Max, and on a multiple of Frequency when set.
  float Value() const { return value_; }
  void SetValue(float v);
  float Frequency() const { return frequency_; }
  void SetFrequency(float f);
  // Changing it turns the bar: width and height swap (not while loading).
  TOrientation Orientation() const { return orientation_; }
  void SetOrientation(TOrientation o);
  // With Tracking, OnChange follows the drag; without, it comes on release.
  bool Tracking() const { return tracking_; }
  void SetTracking(bool t) { tracking_ = t; }
  // Whether a press gives the focus to the nearest focusable parent
  // instead, when there is one.
  bool CanParentFocus() const { return canParentFocus_; }
  void SetCanParentFocus(bool c) { canParentFocus_ = c; }

  TNotifyEvent OnChange;
  // Raised while the thumb is dragged, whatever Tracking says.
  TNotifyEvent OnTracking;

  // The thumb's rectangle in the bar's coordinates.
  TRectF ThumbRect() const;
  // The value whose thumb centre lies at a local point.
  float ValueAt(TPointF local) const;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoRealign() override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseMove(TShiftState shift, float x, float y) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) override;
  void CaptureLost() override;

 private:
  bool Horizontal() const { return orientation_ == TOrientation::Horizontal; }
  TSizeF ThumbSize() const;  // as placed, already turned
  float Fraction() const;
  float Snap(float v) const;
  void ChangeValue(float v, bool byDrag);
  void EndDrag();
  void PlaceParts();

  float min_ = 0;
  float max_ = 10;
  float value_ = 0;
  float frequency_ = 0;
  TOrientation orientation_ = TOrientation::Horizontal;
  bool tracking_ = true;
  bool canParentFocus_ = false;

  TControl* thumb_ = nullptr;
  TControl* track_ = nullptr;
  TControl* highlight_ = nullptr;
  TSizeF storedThumb_{12, 12};
  float storedTrack_ = 4;

  bool dragging_ = false;
  bool changedWhileDragging_ = false;
  float grab_ = 0;  // pointer offset from the thumb's centre along the bar
};

}  // namespace fmx
