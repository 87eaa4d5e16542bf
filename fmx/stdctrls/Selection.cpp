/*
 * Draws the selection frame and turns pointer input into moves and resizes. A press records the
 * grip under the pointer, the pointer in the parent's coordinates and the starting bounds. Later
 * moves go through Track, which works out the new bounds from that recorded start and raises
 * OnTrack. Release and loss of capture both end in EndDrag, which raises OnChange if the bounds
 * moved. Painting, hit testing and resizing share the same grip set and GripCentre, so what is
 * drawn is also what is caught.
 */
#include "fmx/stdctrls/Selection.h"

#include <algorithm>
#include <cmath>

#include "fmx/Accessibility.h"
#include "fmx/Canvas.h"
#include "fmx/Form.h"
#include "fmx/Properties.h"

namespace fmx {

namespace {

using TGrip = TSelection::TGrip;

// Clockwise from the top left. GripAt returns the first match in this order, so where handles
// overlap on a tiny selection the earlier one wins.
constexpr TGrip kHandles[] = {TGrip::TopLeft,     TGrip::Top,    TGrip::TopRight,   TGrip::Right,
                              TGrip::BottomRight, TGrip::Bottom, TGrip::BottomLeft, TGrip::Left};

// These four tests split a grip into the edges it drags. A corner answers yes to one horizontal
// and one vertical test, a side handle to a single one, the body to none.
bool MovesLeft(TGrip g) {
  return g == TGrip::TopLeft || g == TGrip::Left || g == TGrip::BottomLeft;
}
bool MovesRight(TGrip g) {
  return g == TGrip::TopRight || g == TGrip::Right || g == TGrip::BottomRight;
}
bool MovesTop(TGrip g) {
  return g == TGrip::TopLeft || g == TGrip::Top || g == TGrip::TopRight;
}
bool MovesBottom(TGrip g) {
  return g == TGrip::BottomLeft || g == TGrip::Bottom || g == TGrip::BottomRight;
}

}  // namespace

// Auto capture keeps the moves and the release coming here when the pointer runs outside the frame
// during a drag.
TSelection::TSelection(TComponent* owner) : TControl(owner) {
  SetAutoCapture(true);
  SetSize(50, 50);
}

// ---------------------------------------------------------------- settings

void TSelection::SetColor(TAlphaColor c) {
  color_ = c;
  Repaint();
}

void TSelection::SetGripSize(float g) {
  gripSize_ = std::clamp(g, 1.0f, 20.0f);
  Repaint();
}

// Takes effect at the next resize step; the present bounds stay as they are, so no repaint is
// needed.
void TSelection::SetMinSize(float m) {
  minSize_ = std::max(0.0f, m);
}

void TSelection::SetHideSelection(bool h) {
  hideSelection_ = h;
  Repaint();
}

void TSelection::SetShowHandles(bool s) {
  showHandles_ = s;
  Repaint();
}

// ---------------------------------------------------------------- geometry

TPointF TSelection::GripCentre(TGrip grip) const {
  float w = Width(), h = Height();
  switch (grip) {
    case TGrip::TopLeft:
      return {0, 0};
    case TGrip::Top:
      return {w / 2, 0};
    case TGrip::TopRight:
      return {w, 0};
    case TGrip::Right:
      return {w, h / 2};
    case TGrip::BottomRight:
      return {w, h};
    case TGrip::Bottom:
      return {w / 2, h};
    case TGrip::BottomLeft:
      return {0, h};
    case TGrip::Left:
      return {0, h / 2};
    default:
      return {w / 2, h / 2};
  }
}

// Handles are tried before the body, so a press where both overlap resizes. The catch area is a
// square around each centre: with GripSize 3 it reaches 4 units each way, partly outside the
// bounds, and PointInObject accepts those points too.
TSelection::TGrip TSelection::GripAt(TPointF p) const {
  if (showHandles_) {
    // A little slack around small handles keeps them easy to catch.
    float reach = std::max(gripSize_, 3.0f) + 1;
    for (TGrip g : kHandles) {
      TPointF c = GripCentre(g);
      if (std::fabs(p.X - c.X) <= reach && std::fabs(p.Y - c.Y) <= reach) return g;
    }
  }
  return LocalRect().Contains(p) ? TGrip::Body : TGrip::None;
}

// Scale is applied before the position: local X 10 at scale 2 in a selection at X 30 gives 50.
TPointF TSelection::ToParent(TPointF local) const {
  return {local.X * Scale().X() + Position().X(), local.Y * Scale().Y() + Position().Y()};
}

// ---------------------------------------------------------------- painting

void TSelection::Paint(TCanvas& canvas) {
  if (hideSelection_) return;
  float opacity = AbsoluteOpacity();
  TStrokeBrush frame(TBrushKind::Solid, color_);
  // Drawn half a unit inside the bounds, so the line's centre does not sit on the very edge.
  canvas.DrawRect(LocalRect().Inflated(-0.5f, -0.5f), 0, 0, TCorners{}, opacity, frame);
  if (!showHandles_) return;
  TBrush fill(TBrushKind::Solid, 0xFFFFFFFF);
  for (TGrip g : kHandles) {
    TPointF c = GripCentre(g);
    TRectF r{c.X - gripSize_, c.Y - gripSize_, c.X + gripSize_, c.Y + gripSize_};
    canvas.FillEllipse(r, opacity, fill);
    canvas.DrawEllipse(r, opacity, frame);
  }
}

// ---------------------------------------------------------------- input

void TSelection::ShowCursorFor(TGrip grip) {
  switch (grip) {
    case TGrip::TopLeft:
    case TGrip::BottomRight:
      SetCursor(crSizeNWSE);
      break;
    case TGrip::TopRight:
    case TGrip::BottomLeft:
      SetCursor(crSizeNESW);
      break;
    case TGrip::Left:
    case TGrip::Right:
      SetCursor(crSizeWE);
      break;
    case TGrip::Top:
    case TGrip::Bottom:
      SetCursor(crSizeNS);
      break;
    case TGrip::Body:
      SetCursor(crSizeAll);
      break;
    default:
      SetCursor(crDefault);
      break;
  }
}

// Pressing with the left button fixes everything Track measures from. grip_ doubles as the "drag
// in progress" flag: while it is None, moves only update the cursor.
void TSelection::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TControl::DoMouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft) return;
  grip_ = GripAt({x, y});
  pressAt_ = ToParent({x, y});
  startRect_ = BoundsRect();
  moved_ = false;
}

void TSelection::DoMouseMove(TShiftState shift, float x, float y) {
  TControl::DoMouseMove(shift, x, y);
  if (grip_ == TGrip::None) {
    ShowCursorFor(GripAt({x, y}));
    return;
  }
  Track(ToParent({x, y}));
}

// Each step starts again from startRect_ instead of adding to the last bounds, so limits applied
// on the way leave no drift: moving the pointer back to the press point brings the starting
// rectangle back, provided it was not below MinSize.
void TSelection::Track(TPointF p) {
  float dx = p.X - pressAt_.X;
  float dy = p.Y - pressAt_.Y;
  const TRectF& s = startRect_;
  TRectF r = s;
  if (grip_ == TGrip::Body) {
    r = s.Offset(dx, dy);
  } else {
    // Each dragged edge stops MinSize short of the opposite, fixed one. With edges at 10 and 60
    // and MinSize 15, the left edge can go no further right than 45.
    if (MovesLeft(grip_)) r.Left = std::min(s.Left + dx, s.Right - minSize_);
    if (MovesRight(grip_)) r.Right = std::max(s.Right + dx, s.Left + minSize_);
    if (MovesTop(grip_)) r.Top = std::min(s.Top + dy, s.Bottom - minSize_);
    if (MovesBottom(grip_)) r.Bottom = std::max(s.Bottom + dy, s.Top + minSize_);
    // An empty starting side has no ratio to keep and would divide by zero, so such a selection
    // resizes freely.
    if (proportional_ && s.Width() > 0 && s.Height() > 0) {
      bool horizontal = MovesLeft(grip_) || MovesRight(grip_);
      bool vertical = MovesTop(grip_) || MovesBottom(grip_);
      float sx = r.Width() / s.Width();
      float sy = r.Height() / s.Height();
      // Corners follow whichever direction changed more; sides their own.
      float k = horizontal && vertical ? std::max(sx, sy) : horizontal ? sx : sy;
      // The scale is raised until both sides reach MinSize. A 100 by 50 start with MinSize 15
      // cannot go below a factor of 0.3, which is 30 by 15.
      k = std::max({k, minSize_ / s.Width(), minSize_ / s.Height()});
      float w = s.Width() * k;
      float h = s.Height() * k;
      // Rebuilds the width from the fixed edge. For the top and bottom handles neither side is
      // fixed, so the width grows evenly about the middle.
      if (MovesLeft(grip_))
        r.Left = s.Right - w, r.Right = s.Right;
      else if (MovesRight(grip_))
        r.Left = s.Left, r.Right = s.Left + w;
      else
        r.Left = (s.Left + s.Right - w) / 2, r.Right = r.Left + w;
      // The same for the height. Dragging the right handle of a 100 by 50 frame out by 20 gives
      // 120 by 60, with top and bottom each moving 5 outwards.
      if (MovesTop(grip_))
        r.Top = s.Bottom - h, r.Bottom = s.Bottom;
      else if (MovesBottom(grip_))
        r.Top = s.Top, r.Bottom = s.Top + h;
      else
        r.Top = (s.Top + s.Bottom - h) / 2, r.Bottom = r.Top + h;
    }
  }
  // Pointer moves that change nothing, for example while held at MinSize, raise no OnTrack and
  // leave moved_ as it was.
  if (r == BoundsRect()) return;
  // The handles reach outside the bounds: repaint their area too.
  TCustomForm* form = Form();
  float reach = gripSize_ + 2;
  // Once before SetBounds for the area being left, and again after it for the area now covered;
  // with only one of them, old handles would linger or new ones be cut off.
  if (form) form->InvalidateRect(AbsoluteRect().Inflated(reach, reach));
  SetBounds(r.Left, r.Top, r.Width(), r.Height());
  if (form) form->InvalidateRect(AbsoluteRect().Inflated(reach, reach));
  moved_ = true;
  // Called through a local copy, so a handler may assign OnTrack while it runs.
  TNotifyEvent track = OnTrack;
  track(this);
}

// grip_ is cleared before the handler runs, so a second call, such as a loss of capture after the
// release, finds nothing to end. A press without movement raises no OnChange.
void TSelection::EndDrag() {
  if (grip_ == TGrip::None) return;
  grip_ = TGrip::None;
  if (moved_) {
    moved_ = false;
    TNotifyEvent change = OnChange;
    change(this);
  }
}

void TSelection::DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  EndDrag();
  TControl::DoMouseUp(button, shift, x, y);
}

void TSelection::CaptureLost() {
  EndDrag();
}

void TSelection::DoMouseLeave() {
  // During a drag the cursor stays that of the held grip, even when the pointer leaves the frame.
  if (grip_ == TGrip::None) SetCursor(crDefault);
  TControl::DoMouseLeave();
}

void TSelection::DescribeAccessible(TAccessibleInfo& info) const {
  TControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Pane;
}

// The table is built at the first call and shared by all selections. It names the setters, so the
// limits on GripSize and MinSize hold for values set through it as well.
const TPropertyTable& TSelection::Properties() {
  using S = TSelection;
  static const TPropertyTable table =
      TPropertyTable::Of<S>()
          .Color("Color", &S::Color, &S::SetColor)
          .Float("GripSize", &S::GripSize, &S::SetGripSize)
          .Float("MinSize", &S::MinSize, &S::SetMinSize)
          .Bool("Proportional", &S::Proportional, &S::SetProportional)
          .Bool("HideSelection", &S::HideSelection, &S::SetHideSelection)
          .Bool("ShowHandles", &S::ShowHandles, &S::SetShowHandles);
  return table;
}

}  // namespace fmx
