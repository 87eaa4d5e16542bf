// TScrollBar: picks which part of a longer content a viewport shows.
//
// Value runs from Min to Max - ViewportSize. The arrow buttons step by
// SmallChange; with SmallChange 0 they step by a twentieth of the range, so
// the arrows always do something. A press on the track pages by ViewportSize
// (or half the range without one) towards the pointer. Holding an arrow or
// the track repeats the step. The thumb's length shows ViewportSize's share
// of the range.
//
// The look's parts, placed by the bar: "minbutton" and "maxbutton" (squares
// at either end), "track" (between them), "thumb" (inside the track, inset
// across the bar by its own margins), and the glyphs "leftarrow",
// "rightarrow" (shown on a horizontal bar) and "uparrow", "downarrow" (on a
// vertical one).
#pragma once

#include <algorithm>

#include "fmx/stdctrls/ControlTimer.h"
#include "fmx/stdctrls/RangeControl.h"

namespace fmx {

class TScrollBar : public TRangeControl {
  FMX_CLASS(TScrollBar, TRangeControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TScrollBar(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  float ViewportSize() const { return viewportSize_; }
  void SetViewportSize(float v);
  float SmallChange() const { return smallChange_; }
  void SetSmallChange(float v) { smallChange_ = std::max(0.0f, v); }

  TNotifyEvent OnChange;

  // The largest Value (Max less the viewport, never below Min).
  float MaxValue() const;
  // What one arrow press moves, and one press on the track.
  float StepSize() const;
  float PageSize() const;

  // Where the parts lie, in the bar's coordinates.
  TRectF MinButtonRect() const;
  TRectF MaxButtonRect() const;
  TRectF TrackRect() const;
  TRectF ThumbRect() const;

  // Delays of the auto-repeat while an arrow or the track is held.
  static constexpr int RepeatDelayMs = 400;
  static constexpr int RepeatIntervalMs = 60;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoRealign() override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseMove(TShiftState shift, float x, float y) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseWheel(TShiftState shift, int delta, bool& handled) override;
  void CaptureLost() override;
  // Value stops at MaxValue.
  float Constrain(float v) const override;
  void PlaceParts() override;
  void ValueChanged() override;

 private:
  enum class THold { None, MinButton, MaxButton, PageBack, PageForward, Thumb };

  float Thickness() const { return Horizontal() ? Height() : Width(); }
  float Length() const { return Horizontal() ? Width() : Height(); }
  float ThumbLength() const;
  // One step of what is held; false when nothing more can happen.
  bool RepeatHeld();
  void EndHold();
  void ShowHoldState();

  float viewportSize_ = 0;
  float smallChange_ = 0;

  TControl* minButton_ = nullptr;
  TControl* maxButton_ = nullptr;
  TControl* track_ = nullptr;
  TControl* thumb_ = nullptr;
  TControl* arrows_[4] = {};  // left, right, up, down

  THold hold_ = THold::None;
  float holdAt_ = 0;  // pointer position along the bar while paging
  float grab_ = 0;    // pointer offset into the thumb while dragging
  int heldMs_ = 0;    // how long the arrow or the track has been held
  TControlTimer repeat_;
};

}  // namespace fmx
