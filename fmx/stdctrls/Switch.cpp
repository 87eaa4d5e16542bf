/*
 * Keeps an on/off state and a separate thumb position from 0 to 1, and brings the second in line
 * with the first. Clicks, Space, the accessible toggle and the end of a drag all go through
 * ChangeState with a slide, while SetIsChecked uses it with a jump. Thumb movement passes through
 * SetThumbPosition, which places the thumb part and repaints, except when a new look is applied.
 * While a drag runs, only the position changes; the state is decided when it ends.
 */
#include "fmx/stdctrls/Switch.h"

#include <algorithm>
#include <cmath>

#include "fmx/Accessibility.h"
#include "fmx/Keys.h"
#include "fmx/Properties.h"

namespace fmx {

namespace {

constexpr int kTickMs = 16;
// A press that moves further than this is a drag, not a click.
constexpr float kDragThreshold = 3;

}  // namespace

TSwitch::TSwitch(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
  SetAutoCapture(true);
  SetSize(78, 35);
}

void TSwitch::SetIsChecked(bool checked) {
  ChangeState(checked, false);
}

// The thumb is moved before the test for an unchanged state. A thumb dragged from "off" to 0.3 and
// released therefore slides back to 0, although the state stays the same and OnSwitch is not
// raised.
void TSwitch::ChangeState(bool checked, bool animate) {
  float target = checked ? 1.0f : 0.0f;
  if (animate && !IsLoading())
    SlideTo(target);
  else {
    // A slide still running would pull the thumb away again, so it is stopped before the jump.
    slide_.Stop();
    SetThumbPosition(target);
  }
  if (checked == checked_) return;
  // Set before the triggers and the event, so TriggerState and handlers see the new state.
  checked_ = checked;
  ApplyTriggers("IsChecked");
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::CheckedChanged);
  if (!IsLoading()) {
    TNotifyEvent handler = OnSwitch;
    handler(this);
  }
}

std::optional<bool> TSwitch::TriggerState(const std::string& property) const {
  if (property == "IsChecked") return checked_;
  return TStyledControl::TriggerState(property);
}

// ---------------------------------------------------------------- thumb

void TSwitch::SlideTo(float target) {
  if (thumbPos_ == target) {
    slide_.Stop();
    return;
  }
  // One tick moves 16/150, about 0.107, so a full slide takes 10 ticks and one from 0.7 to 1 takes
  // 3.
  float step = static_cast<float>(kTickMs) / SlideMs;
  slide_.Start(kTickMs, [this, target, step] {
    // min and max stop the last step exactly on the target, which is what lets the equality test
    // below end the slide.
    float pos = thumbPos_ < target ? std::min(target, thumbPos_ + step)
                                   : std::max(target, thumbPos_ - step);
    SetThumbPosition(pos);
    if (pos == target) slide_.Stop();
  });
}

void TSwitch::SetThumbPosition(float pos) {
  pos = std::clamp(pos, 0.0f, 1.0f);
  if (pos == thumbPos_) return;
  thumbPos_ = pos;
  PlaceThumb();
  Repaint();
}

// The thumb is as wide as it is high. Without a look, a switch of 78 by 35 with margins of 2 gives
// a 31 by 31 thumb.
TSizeF TSwitch::ThumbSize() const {
  const TControl* area = thumb_ ? thumb_->ParentControl() : nullptr;
  TRectF m = thumb_ ? thumb_->Margins().Rect() : TRectF{2, 2, 2, 2};
  float h = std::max(0.0f, (area ? area->Height() : Height()) - m.Top - m.Bottom);
  return {h, h};
}

float TSwitch::TravelStart() const {
  return thumb_ ? thumb_->Margins().Left() : 2.0f;
}

// What is left of the width after both margins and the thumb: 78 - 2 - 2 - 31 = 43 in that
// example. It is 0, never negative, when the area is too narrow.
float TSwitch::TravelLength() const {
  const TControl* area = thumb_ ? thumb_->ParentControl() : nullptr;
  float width = area ? area->Width() : Width();
  float right = thumb_ ? thumb_->Margins().Right() : 2.0f;
  return std::max(0.0f, width - TravelStart() - right - ThumbSize().Width);
}

TRectF TSwitch::ThumbRect() const {
  TSizeF size = ThumbSize();
  float top = thumb_ ? thumb_->Margins().Top() : 2.0f;
  TRectF r =
      TRectF::FromSize(TravelStart() + TravelLength() * thumbPos_, top, size.Width, size.Height);
  // The thumb may sit inside another part of the look: add that part's offset.
  for (const TControl* c = thumb_ ? thumb_->ParentControl() : nullptr; c && c != this;
       c = c->ParentControl())
    r = r.Offset(c->Position().X(), c->Position().Y());
  return r;
}

// Bounds are relative to the thumb's parent part, so unlike ThumbRect this adds no offsets.
void TSwitch::PlaceThumb() {
  if (!thumb_) return;
  TSizeF size = ThumbSize();
  thumb_->SetBounds(TravelStart() + TravelLength() * thumbPos_, thumb_->Margins().Top(), size.Width,
                    size.Height);
  if (highlight_) highlight_->SetOpacity(thumbPos_);
}

void TSwitch::ApplyStyle() {
  TStyledControl::ApplyStyle();
  thumb_ = FindStylePart<TControl>("thumb");
  highlight_ = FindStylePart<TControl>("highlight");
  // The switch places the thumb itself.
  if (thumb_) thumb_->SetAlign(TAlignLayout::None);
  // A new look shows the settled state at once. thumbPos_ is set directly because SetThumbPosition
  // returns early on an equal value, and the new parts must be placed in any case; that happens
  // after Realign, when the parent part has its size.
  slide_.Stop();
  thumbPos_ = checked_ ? 1.0f : 0.0f;
  ApplyTriggers("IsChecked");
  Realign();
  PlaceThumb();
}

// The parts belong to the look, so the pointers are dropped before the base class releases it.
void TSwitch::FreeStyle() {
  thumb_ = nullptr;
  highlight_ = nullptr;
  TStyledControl::FreeStyle();
}

void TSwitch::DoRealign() {
  TStyledControl::DoRealign();
  PlaceThumb();
}

// ---------------------------------------------------------------- input

void TSwitch::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TStyledControl::DoMouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  tracking_ = true;
  dragged_ = false;
  pressX_ = x;
  // The drag is measured from where the thumb stood at the press, so it does not jump to the
  // pointer.
  pressPos_ = thumbPos_;
}

void TSwitch::DoMouseMove(TShiftState shift, float x, float y) {
  TStyledControl::DoMouseMove(shift, x, y);
  if (!tracking_) return;
  // Once past the threshold the press remains a drag, even if the pointer comes back to its start.
  if (!dragged_ && std::fabs(x - pressX_) <= kDragThreshold) return;
  if (!dragged_) {
    dragged_ = true;
    slide_.Stop();
  }
  float travel = TravelLength();
  // With a travel of 43, moving the pointer 21.5 shifts the thumb by half. The test avoids
  // dividing by zero when there is no room.
  if (travel > 0) SetThumbPosition(pressPos_ + (x - pressX_) / travel);
}

void TSwitch::DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  // tracking_ is cleared first, so a loss of capture that follows the release does not settle the
  // state twice. dragged_ stays set for DoClick to read.
  bool wasTracking = tracking_;
  tracking_ = false;
  if (wasTracking && dragged_) ChangeState(thumbPos_ >= 0.5f, true);
  TStyledControl::DoMouseUp(button, shift, x, y);
}

void TSwitch::CaptureLost() {
  if (tracking_ && dragged_) ChangeState(thumbPos_ >= 0.5f, true);
  tracking_ = false;
}

void TSwitch::DoClick() {
  // A drag has already settled the state on release.
  if (!dragged_) ChangeState(!checked_, true);
  dragged_ = false;
  TStyledControl::DoClick();
}

void TSwitch::DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TStyledControl::DoKeyDown(key, keyChar, shift);
  // Accepts Space as a key code or as a plain character, and clears both so the press counts as
  // used.
  if (key == vkSpace || (key == 0 && keyChar == U' ')) {
    key = 0;
    keyChar = 0;
    ChangeState(!checked_, true);
  }
}

void TSwitch::DescribeAccessible(TAccessibleInfo& info) const {
  TStyledControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Switch;
  info.State.Checkable = true;
  info.State.Checked = checked_;
  info.Add(TAccessibleAction::Toggle);
}

bool TSwitch::DoAccessibleAction(TAccessibleAction action) {
  if (action != TAccessibleAction::Toggle) return TStyledControl::DoAccessibleAction(action);
  // What Space does: the thumb slides over.
  ChangeState(!checked_, true);
  return true;
}

const TPropertyTable& TSwitch::Properties() {
  static const TPropertyTable table = TPropertyTable::Of<TSwitch>().Bool(
      "IsChecked", &TSwitch::IsChecked, &TSwitch::SetIsChecked);
  return table;
}

}  // namespace fmx
