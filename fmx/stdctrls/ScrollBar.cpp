/*
 * Turns presses, drags and wheel turns into Value changes, and places the look's buttons, track
 * and thumb to match. The rectangle methods compute the geometry from size, range and viewport;
 * painting parts and hit testing both rely on them, so they agree even when the look lacks a part.
 * A press records in hold_ what is held, which then steers the repeat timer and mouse moves until
 * EndHold resets it. Value stops at MaxValue, one viewport short of Max.
 */
#include "fmx/stdctrls/ScrollBar.h"

#include <algorithm>

#include "fmx/Accessibility.h"
#include "fmx/Properties.h"
#include "fmx/stdctrls/PartLayout.h"

namespace fmx {

namespace {

// Turns a rectangle given along the bar (x along, y across) into a vertical
// bar's coordinates when needed.
TRectF Oriented(bool horizontal, float along, float across, float length, float thickness) {
  // For a vertical bar, along 18, across 0, length 60 and thickness 18 become a rectangle at (0,
  // 18), 18 wide and 60 high.
  return horizontal ? TRectF::FromSize(along, across, length, thickness)
                    : TRectF::FromSize(across, along, thickness, length);
}

}  // namespace

TScrollBar::TScrollBar(TComponent* owner) : TRangeControl(owner, 100) {
  // Capture keeps moves and the release coming here while the pointer is outside the bar during a
  // drag.
  SetAutoCapture(true);
  SetSize(100, 18);
}

// ---------------------------------------------------------------- range

void TScrollBar::SetViewportSize(float v) {
  viewportSize_ = std::max(0.0f, v);
  // A larger viewport lowers MaxValue: in a range of 0 to 100, Value 95 drops to 80 when the
  // viewport becomes 20.
  SetValue(Value());
  // The thumb's length depends on the viewport, so the parts are placed even when Value did not
  // move.
  PlaceParts();
}

float TScrollBar::MaxValue() const {
  // A viewport larger than the range gives Min, which also keeps the bounds in Constrain in order.
  return std::max(Min(), Max() - viewportSize_);
}

float TScrollBar::StepSize() const {
  // With no SmallChange set, a range of 0 to 100 moves in steps of 5.
  return smallChange_ > 0 ? smallChange_ : (Max() - Min()) / 20;
}

float TScrollBar::PageSize() const {
  // Without a viewport a page is half the range, but no less than one step.
  return viewportSize_ > 0 ? viewportSize_ : std::max(StepSize(), (Max() - Min()) / 2);
}

float TScrollBar::Constrain(float v) const {
  return std::clamp(v, Min(), MaxValue());
}

void TScrollBar::ValueChanged() {
  if (IsLoading()) return;
  // The handler may assign OnChange while it runs; calling a copy keeps the running function
  // alive.
  TNotifyEvent change = OnChange;
  change(this);
}

// ---------------------------------------------------------------- geometry

TRectF TScrollBar::MinButtonRect() const {
  // Buttons are as long as the bar is thick, but at most a third of its length, so a short bar
  // keeps room for the track. At length 30 and thickness 18, each button and the track get 10. The
  // three rectangle methods must use the same formula.
  float b = std::min(Thickness(), Length() / 3);
  return Oriented(Horizontal(), 0, 0, b, Thickness());
}

TRectF TScrollBar::MaxButtonRect() const {
  float b = std::min(Thickness(), Length() / 3);
  return Oriented(Horizontal(), Length() - b, 0, b, Thickness());
}

TRectF TScrollBar::TrackRect() const {
  float b = std::min(Thickness(), Length() / 3);
  return Oriented(Horizontal(), b, 0, std::max(0.0f, Length() - 2 * b), Thickness());
}

float TScrollBar::ThumbLength() const {
  TRectF track = TrackRect();
  float trackLength = Horizontal() ? track.Width() : track.Height();
  // Keeps the thumb large enough to grab, yet no longer than the track, so the clamp below has
  // ordered bounds.
  float shortest = std::min(trackLength, std::max(Thickness(), 10.0f));
  float range = Max() - Min();
  if (range <= 0) return trackLength;
  if (viewportSize_ <= 0) return shortest;
  // The thumb covers the viewport's share of the range: a track of 100, a range of 100 and a
  // viewport of 25 give 25.
  return std::clamp(trackLength * viewportSize_ / range, shortest, trackLength);
}

TRectF TScrollBar::ThumbRect() const {
  TRectF track = TrackRect();
  float start = Horizontal() ? track.Left : track.Top;
  float trackLength = Horizontal() ? track.Width() : track.Height();
  float length = ThumbLength();
  // Measured to MaxValue, not Max, so the thumb touches the track's end at the highest reachable
  // value. With a track of 100 starting at 18, a thumb of 25, range 0 to 100, viewport 25 and
  // Value 30, f is 30 / 75 = 0.4 and the thumb starts at 18 + 75 * 0.4 = 48.
  float span = MaxValue() - Min();
  float f = span > 0 ? (Value() - Min()) / span : 0;
  float inset0 = thumb_ ? thumb_->Margins().Top() : 0;
  float inset1 = thumb_ ? thumb_->Margins().Bottom() : 0;
  return Oriented(Horizontal(), start + (trackLength - length) * f, inset0, length,
                  std::max(0.0f, Thickness() - inset0 - inset1));
}

void TScrollBar::PlaceParts() {
  PlacePart(*this, minButton_, MinButtonRect());
  PlacePart(*this, maxButton_, MaxButtonRect());
  PlacePart(*this, track_, TrackRect());
  PlacePart(*this, thumb_, ThumbRect());
  // The first two arrows are the horizontal pair and the last two the vertical one, so the order
  // of names in ApplyStyle matters here.
  for (int i = 0; i < 4; ++i)
    if (arrows_[i]) arrows_[i]->SetVisible((i < 2) == Horizontal());
}

void TScrollBar::ShowHoldState() {
  if (minButton_) minButton_->SetOpacity(hold_ == THold::MinButton ? 0.6f : 1.0f);
  if (maxButton_) maxButton_->SetOpacity(hold_ == THold::MaxButton ? 0.6f : 1.0f);
}

void TScrollBar::ApplyStyle() {
  TRangeControl::ApplyStyle();
  minButton_ = FindStylePart<TControl>("minbutton");
  maxButton_ = FindStylePart<TControl>("maxbutton");
  track_ = FindStylePart<TControl>("track");
  thumb_ = FindStylePart<TControl>("thumb");
  const char* arrows[4] = {"leftarrow", "rightarrow", "uparrow", "downarrow"};
  for (int i = 0; i < 4; ++i) arrows_[i] = FindStylePart<TControl>(arrows[i]);
  PlaceParts();
  // A look may be replaced while a button is held, so the new parts need the current opacity.
  ShowHoldState();
}

void TScrollBar::FreeStyle() {
  // Cleared before the base class frees the look, so PlaceParts and ShowHoldState find null
  // instead of stale parts.
  minButton_ = maxButton_ = track_ = thumb_ = nullptr;
  for (auto& a : arrows_) a = nullptr;
  TRangeControl::FreeStyle();
}

void TScrollBar::DoRealign() {
  TRangeControl::DoRealign();
  PlaceParts();
}

// ---------------------------------------------------------------- input

bool TScrollBar::RepeatHeld() {
  float before = Value();
  switch (hold_) {
    case THold::MinButton:
      SetValue(Value() - StepSize());
      break;
    case THold::MaxButton:
      SetValue(Value() + StepSize());
      break;
    case THold::PageBack:
    case THold::PageForward: {
      // Page until the thumb reaches the pointer.
      TRectF thumb = ThumbRect();
      float start = Horizontal() ? thumb.Left : thumb.Top;
      float end = Horizontal() ? thumb.Right : thumb.Bottom;
      // The direction stays as it was at the press, so a page that overshoots the pointer does not
      // swing back.
      if (hold_ == THold::PageBack && holdAt_ < start)
        SetValue(Value() - PageSize());
      else if (hold_ == THold::PageForward && holdAt_ >= end)
        SetValue(Value() + PageSize());
      break;
    }
    default:
      break;
  }
  return Value() != before;
}

void TScrollBar::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TRangeControl::DoMouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  TPointF p{x, y};
  float along = Horizontal() ? x : y;
  TRectF thumb = ThumbRect();
  // The thumb is tested before the track, which it lies on; otherwise a press on it would page.
  if (MinButtonRect().Contains(p)) {
    hold_ = THold::MinButton;
  } else if (MaxButtonRect().Contains(p)) {
    hold_ = THold::MaxButton;
  } else if (thumb.Contains(p)) {
    hold_ = THold::Thumb;
    // Remembers where on the thumb it was gripped, so that it does not jump to the pointer when
    // dragged.
    grab_ = along - (Horizontal() ? thumb.Left : thumb.Top);
  } else if (TrackRect().Contains(p)) {
    hold_ = along < (Horizontal() ? thumb.Left : thumb.Top) ? THold::PageBack : THold::PageForward;
    holdAt_ = along;
  } else {
    return;
  }
  ShowHoldState();
  if (hold_ == THold::Thumb) return;
  // The first step comes with the press itself. Timer ticks then do nothing until heldMs_ reaches
  // RepeatDelayMs, after which each tick repeats the step.
  RepeatHeld();
  heldMs_ = 0;
  repeat_.Start(RepeatIntervalMs, [this] {
    heldMs_ += RepeatIntervalMs;
    if (heldMs_ >= RepeatDelayMs) RepeatHeld();
  });
}

void TScrollBar::DoMouseMove(TShiftState shift, float x, float y) {
  TRangeControl::DoMouseMove(shift, x, y);
  float along = Horizontal() ? x : y;
  if (hold_ == THold::PageBack || hold_ == THold::PageForward) {
    // Paging aims at the pointer's latest position; the next timer tick picks it up.
    holdAt_ = along;
    return;
  }
  if (hold_ != THold::Thumb) return;
  TRectF track = TrackRect();
  float start = Horizontal() ? track.Left : track.Top;
  float travel = (Horizontal() ? track.Width() : track.Height()) - ThumbLength();
  // A thumb that fills the track has nowhere to go, and dividing by travel would fail.
  if (travel <= 0) return;
  // The reverse of ThumbRect: with the track starting at 18, travel 75, a grip of 5 and the
  // pointer at 83, f is (83 - 5 - 18) / 75 = 0.8, which gives Value 60 when MaxValue is 75 and Min
  // is 0.
  float f = std::clamp((along - grab_ - start) / travel, 0.0f, 1.0f);
  SetValue(Min() + f * (MaxValue() - Min()));
}

// Shared by release and lost capture; without stopping the timer, the bar would go on scrolling
// after the hold.
void TScrollBar::EndHold() {
  repeat_.Stop();
  hold_ = THold::None;
  ShowHoldState();
}

void TScrollBar::DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  EndHold();
  TRangeControl::DoMouseUp(button, shift, x, y);
}

void TScrollBar::CaptureLost() {
  EndHold();
}

void TScrollBar::DoMouseWheel(TShiftState shift, int delta, bool& handled) {
  TRangeControl::DoMouseWheel(shift, delta, handled);
  if (handled || delta == 0) return;
  float before = Value();
  // A wheel notch is 120 and moves three steps, towards Min for a positive delta. With steps of 5,
  // one notch is 15.
  SetValue(Value() - static_cast<float>(delta) / 120 * 3 * StepSize());
  // At the end of the range nothing moves and the wheel stays unhandled, leaving it to others.
  handled = Value() != before;
}

void TScrollBar::DescribeAccessible(TAccessibleInfo& info) const {
  TRangeControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::ScrollBar;
  // Replaces the base class's Max with the highest value the bar can reach; info.Value was filled
  // by the base call.
  info.Value->Maximum = MaxValue();
  info.Value->Step = StepSize();
}

const TPropertyTable& TScrollBar::Properties() {
  using S = TScrollBar;
  static const TPropertyTable table =
      TPropertyTable::Of<S>()
          .Float("ViewportSize", &S::ViewportSize, &S::SetViewportSize)
          .Float("SmallChange", &S::SmallChange, &S::SetSmallChange);
  return table;
}

}  // namespace fmx
