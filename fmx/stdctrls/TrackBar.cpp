/*
 * Maps a value range onto a thumb sliding along a track, and pointer or keyboard input back onto
 * values. ThumbRect turns the value into a place and ValueAt does the reverse. Dragging goes
 * through DragTo, which raises OnTracking and either raises OnChange at once or leaves it for
 * EndDrag; keys use SetValue instead. The thumb and track sizes are taken from the look when it is
 * applied, then reused for each layout.
 */
#include "fmx/stdctrls/TrackBar.h"

#include <algorithm>
#include <cmath>

#include "fmx/Accessibility.h"
#include "fmx/Keys.h"
#include "fmx/Properties.h"
#include "fmx/stdctrls/PartLayout.h"

namespace fmx {

TTrackBar::TTrackBar(TComponent* owner) : TRangeControl(owner, 10) {
  SetCanFocus(true);
  SetAutoCapture(true);
  SetSize(100, 20);
}

// ---------------------------------------------------------------- range

void TTrackBar::SetFrequency(float f) {
  frequency_ = std::max(0.0f, f);
  SetValue(Value());
}

// Steps count from Min, not from zero: Min 1 with Frequency 2 allows 1, 3, 5. With a range of 0 to
// 10 and Frequency 4, a value of 10 rounds to 12 and is cut back to 10.
float TTrackBar::Constrain(float v) const {
  v = TRangeControl::Constrain(v);
  if (frequency_ > 0)
    v = std::min(Max(), Min() + std::round((v - Min()) / frequency_) * frequency_);
  return v;
}

void TTrackBar::ValueChanged() {
  if (IsLoading()) return;
  TNotifyEvent change = OnChange;
  change(this);
}

// Does nothing when the value did not move, so pointer moves within one Frequency step raise no
// events. Without Tracking, the change is only noted here and EndDrag reports it once.
void TTrackBar::DragTo(float v) {
  if (!MoveValue(v) || IsLoading()) return;
  TNotifyEvent tracking = OnTracking;
  tracking(this);
  if (!tracking_) {
    changedWhileDragging_ = true;
    return;
  }
  ValueChanged();
}

// ---------------------------------------------------------------- geometry

TSizeF TTrackBar::ThumbSize() const {
  return Horizontal() ? storedThumb_ : TSizeF{storedThumb_.Height, storedThumb_.Width};
}

// The thumb travels the bar's length less its own. On a bar 100 wide with a thumb 10 wide, a
// fraction of 0.25 puts its left edge at 22.5. A vertical bar has Min at the bottom, hence 1 - f.
TRectF TTrackBar::ThumbRect() const {
  TSizeF t = ThumbSize();
  float f = Fraction();
  if (Horizontal())
    return TRectF::FromSize((Width() - t.Width) * f, (Height() - t.Height) / 2, t.Width, t.Height);
  return TRectF::FromSize((Width() - t.Width) / 2, (Height() - t.Height) * (1 - f), t.Width,
                          t.Height);
}

// The inverse of ThumbRect, taking p as the thumb's centre: X 27.5 in that example gives (27.5 -
// 5) / 90 = 0.25. Points past either end give Min or Max, and a bar with no travel gives Min.
float TTrackBar::ValueAt(TPointF p) const {
  TSizeF t = ThumbSize();
  float f;
  if (Horizontal()) {
    float travel = Width() - t.Width;
    f = travel > 0 ? (p.X - t.Width / 2) / travel : 0;
  } else {
    float travel = Height() - t.Height;
    f = travel > 0 ? 1 - (p.Y - t.Height / 2) / travel : 0;
  }
  return Min() + std::clamp(f, 0.0f, 1.0f) * (Max() - Min());
}

// The track runs between the thumb's centres at its two extremes, so it is half a thumb short at
// each end. The highlight covers the part from the Min end to the thumb's centre: from the left,
// or from the bottom on a vertical bar.
void TTrackBar::PlaceParts() {
  TSizeF t = ThumbSize();
  TRectF thumb = ThumbRect();
  PlacePart(*this, thumb_, thumb);
  if (Horizontal()) {
    float top = (Height() - storedTrack_) / 2;
    TRectF track{t.Width / 2, top, Width() - t.Width / 2, top + storedTrack_};
    PlacePart(*this, track_, track);
    PlacePart(*this, highlight_,
              {track.Left, track.Top, (thumb.Left + thumb.Right) / 2, track.Bottom});
  } else {
    float left = (Width() - storedTrack_) / 2;
    TRectF track{left, t.Height / 2, left + storedTrack_, Height() - t.Height / 2};
    PlacePart(*this, track_, track);
    PlacePart(*this, highlight_,
              {track.Left, (thumb.Top + thumb.Bottom) / 2, track.Right, track.Bottom});
  }
}

void TTrackBar::ApplyStyle() {
  TRangeControl::ApplyStyle();
  thumb_ = FindStylePart<TControl>("thumb");
  track_ = FindStylePart<TControl>("track");
  highlight_ = FindStylePart<TControl>("highlight");
  // Sizes as the look stores them, for a horizontal bar.
  if (thumb_ && thumb_->Width() > 0 && thumb_->Height() > 0)
    storedThumb_ = {thumb_->Width(), thumb_->Height()};
  // Sizes must be read before PlaceParts below resizes the parts. A part that is missing or has no
  // size leaves the previous value in place.
  if (track_ && track_->Height() > 0) storedTrack_ = track_->Height();
  PlaceParts();
}

void TTrackBar::FreeStyle() {
  thumb_ = nullptr;
  track_ = nullptr;
  highlight_ = nullptr;
  TRangeControl::FreeStyle();
}

void TTrackBar::DoRealign() {
  TRangeControl::DoRealign();
  PlaceParts();
}

// ---------------------------------------------------------------- input

void TTrackBar::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  if (canParentFocus_) {
    // Gives the focus to the nearest ancestor that can take it.
    for (TControl* p = ParentControl(); p; p = p->ParentControl())
      if (p->CanFocus()) {
        p->SetFocus();
        break;
      }
  }
  TRangeControl::DoMouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  TRectF thumb = ThumbRect();
  TPointF centre{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
  // Both flags are set before DragTo, which may mark a change that must last until the release.
  dragging_ = true;
  changedWhileDragging_ = false;
  if (thumb.Contains({x, y})) {
    // Remembers how far from the centre the thumb was caught. Caught 4 right of it, each move
    // subtracts 4, so the thumb does not jump under the pointer.
    grab_ = Horizontal() ? x - centre.X : y - centre.Y;
  } else {
    // A press beside the thumb brings its centre to the pointer, and the drag goes on from there.
    grab_ = 0;
    DragTo(ValueAt({x, y}));
  }
}

void TTrackBar::DoMouseMove(TShiftState shift, float x, float y) {
  TRangeControl::DoMouseMove(shift, x, y);
  if (!dragging_) return;
  TPointF p = Horizontal() ? TPointF{x - grab_, y} : TPointF{x, y - grab_};
  DragTo(ValueAt(p));
}

// dragging_ is cleared before the handler runs, so release followed by loss of capture reports the
// change only once.
void TTrackBar::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (changedWhileDragging_) {
    changedWhileDragging_ = false;
    TNotifyEvent change = OnChange;
    change(this);
  }
}

void TTrackBar::DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  EndDrag();
  TRangeControl::DoMouseUp(button, shift, x, y);
}

void TTrackBar::CaptureLost() {
  EndDrag();
}

void TTrackBar::DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TRangeControl::DoKeyDown(key, keyChar, shift);
  // With a range of 0 to 100 and no Frequency, arrows step by 10 and the page keys by 25. A
  // Frequency of 30 makes both 30, as a page is never smaller than a step.
  float step = frequency_ > 0 ? frequency_ : (Max() - Min()) / 10;
  float page = std::max(step, (Max() - Min()) / 4);
  float v = Value();
  switch (key) {
    case vkLeft:
    case vkDown:
      v -= step;
      break;
    case vkRight:
    case vkUp:
      v += step;
      break;
    // Page Down lowers the value and Page Up raises it, matching the Down and Up arrows.
    case vkNext:
      v -= page;
      break;
    case vkPrior:
      v += page;
      break;
    case vkHome:
      v = Min();
      break;
    case vkEnd:
      v = Max();
      break;
    default:
      return;
  }
  // The key counts as used even when the value is already at its end; other keys return above with
  // key untouched.
  key = 0;
  SetValue(v);
}

// With Frequency 0 the step stays whatever the base class described.
void TTrackBar::DescribeAccessible(TAccessibleInfo& info) const {
  TRangeControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Slider;
  // The keyboard's step.
  if (frequency_ > 0) info.Value->Step = frequency_;
}

const TPropertyTable& TTrackBar::Properties() {
  using T = TTrackBar;
  static const TPropertyTable table =
      TPropertyTable::Of<T>()
          .Float("Frequency", &T::Frequency, &T::SetFrequency)
          .Bool("Tracking", &T::Tracking, &T::SetTracking)
          .Bool("CanParentFocus", &T::CanParentFocus, &T::SetCanParentFocus);
  return table;
}

}  // namespace fmx
