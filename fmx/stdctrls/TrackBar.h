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

#include "fmx/stdctrls/RangeControl.h"

namespace fmx {

class TTrackBar : public TRangeControl {
  FMX_CLASS(TTrackBar, TRangeControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TTrackBar(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  // When set, Value stays on Min plus a multiple of it (or on Max).
  float Frequency() const { return frequency_; }
  void SetFrequency(float f);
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
  float Constrain(float v) const override;
  void PlaceParts() override;
  void ValueChanged() override;

 private:
  TSizeF ThumbSize() const;  // as placed, already turned
  // Moves Value with the pointer; OnChange waits for the release without
  // Tracking.
  void DragTo(float v);
  void EndDrag();

  float frequency_ = 0;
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
