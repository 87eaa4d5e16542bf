/*
 * Builds one closed outline for a rounded rectangle with a triangular pointer, then fills and
 * strokes it. BodyRect takes the pointer's length off one side of the shape rectangle, CalloutPath
 * walks clockwise round that body and inserts the pointer into the chosen side, and Paint draws
 * the result. No geometry is stored, so the outline is worked out afresh from the current settings
 * at each paint.
 */
#include "fmx/shapes/CalloutRectangle.h"

#include <algorithm>

#include "fmx/Properties.h"

namespace fmx {
namespace {

// Control points of a cubic curve that approximates a quarter ellipse.
constexpr float kKappa = 0.5522848f;

TPointF Lerp(TPointF a, TPointF b, float t) {
  return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// Adds a rounded corner at `corner`, entering from `from` and leaving at `to`
// (both on the corner's sides); a square corner when the radius is zero.
void Corner(TPathData& path, TPointF from, TPointF corner, TPointF to) {
  path.LineTo(from);
  // One zero radius is enough for a square corner: with a horizontal radius of 0 and a vertical
  // one of 5, `from` equals the top-right corner and there is nothing to curve.
  if (from == corner || to == corner) {
    path.LineTo(corner);
    path.LineTo(to);
    return;
  }
  // Each control point lies about 55% of the way to the corner, so a radius of 10 gives handles
  // about 5.5 long.
  path.CurveTo(Lerp(from, corner, kKappa), Lerp(to, corner, kKappa), to);
}

}  // namespace

TCalloutRectangle::TCalloutRectangle(TComponent* owner) : TRectangle(owner) {}

TRectF TCalloutRectangle::BodyRect() const {
  TRectF r = ShapeRect();
  // A pointer at the top or bottom uses up height, one at the left or right uses up width. A
  // length of 11 in a height of 8 is cut to 8. The inner max keeps the upper bound from going
  // below zero, as std::clamp needs ordered bounds.
  const bool vertical =
      calloutPosition_ == TCalloutPosition::Top || calloutPosition_ == TCalloutPosition::Bottom;
  // The pointer never takes more than the whole rectangle.
  const float length =
      std::clamp(calloutLength_, 0.0f, std::max(0.0f, vertical ? r.Height() : r.Width()));
  switch (calloutPosition_) {
    case TCalloutPosition::Top:
      r.Top += length;
      break;
    case TCalloutPosition::Bottom:
      r.Bottom -= length;
      break;
    case TCalloutPosition::Left:
      r.Left += length;
      break;
    case TCalloutPosition::Right:
      r.Right -= length;
      break;
  }
  return r;
}

TPathData TCalloutRectangle::CalloutPath() const {
  const TRectF b = BodyRect();
  const TRectF shape = ShapeRect();
  const float rx = DrawnXRadius(b);
  const float ry = DrawnYRadius(b);
  const TCorners corners = Corners();
  // A corner that is not in the set gets radius 0, which Corner turns into a square one.
  auto rxAt = [&](TCorners::Bit bit) { return corners.Has(bit) ? rx : 0.0f; };
  auto ryAt = [&](TCorners::Bit bit) { return corners.Has(bit) ? ry : 0.0f; };

  const bool horizontalSide =
      CalloutPosition() == TCalloutPosition::Top || CalloutPosition() == TCalloutPosition::Bottom;
  // The pointer's centre along its side, kept off the rounded corners where
  // there is room for that.
  const float sideStart = horizontalSide ? b.Left : b.Top;
  const float sideEnd = horizontalSide ? b.Right : b.Bottom;
  const float radius = horizontalSide ? rx : ry;
  // Half the pointer's base, at most half the side: a width of 23 on a side of 10 gives 5.
  const float half = std::min(CalloutWidth(), sideEnd - sideStart) / 2;
  float center = (sideStart + sideEnd) / 2;
  // The offset runs to the near end of the pointer's base, not to its tip. On a side from 0 to 100
  // with a width of 20, an offset of 30 puts the centre at 40, and -30 puts it at 60.
  if (calloutOffset_ > 0) center = sideStart + calloutOffset_ + half;
  if (calloutOffset_ < 0) center = sideEnd + calloutOffset_ - half;
  const float lo = sideStart + radius + half;
  const float hi = sideEnd - radius - half;
  // With a side of 100, a radius of 10 and a half width of 10, the centre stays within 20 to 80.
  // When lo exceeds hi the pointer cannot clear both corners, and the centre stays as computed.
  if (lo <= hi) center = std::clamp(center, lo, hi);
  // BodyRect moved only one edge, so one of the two differences is zero and the sum is the clamped
  // length for either side.
  const float length = horizontalSide ? b.Top - shape.Top + (shape.Bottom - b.Bottom)
                                      : b.Left - shape.Left + (shape.Right - b.Right);
  const bool pointer = length > 0 && half > 0;

  TPathData path;
  // The path starts just past the top-left corner, which is where the last Corner call ends.
  path.MoveTo({b.Left + rxAt(TCorners::TopLeft), b.Top});
  if (pointer && CalloutPosition() == TCalloutPosition::Top) {
    path.LineTo({center - half, b.Top});
    path.LineTo({center, b.Top - length});
    path.LineTo({center + half, b.Top});
  }
  Corner(path, {b.Right - rxAt(TCorners::TopRight), b.Top}, {b.Right, b.Top},
         {b.Right, b.Top + ryAt(TCorners::TopRight)});
  if (pointer && CalloutPosition() == TCalloutPosition::Right) {
    path.LineTo({b.Right, center - half});
    path.LineTo({b.Right + length, center});
    path.LineTo({b.Right, center + half});
  }
  Corner(path, {b.Right, b.Bottom - ryAt(TCorners::BottomRight)}, {b.Right, b.Bottom},
         {b.Right - rxAt(TCorners::BottomRight), b.Bottom});
  // The bottom is walked from right to left and the left side upwards, so these pointers begin at
  // center + half. The opposite order would make the outline cross itself.
  if (pointer && CalloutPosition() == TCalloutPosition::Bottom) {
    path.LineTo({center + half, b.Bottom});
    path.LineTo({center, b.Bottom + length});
    path.LineTo({center - half, b.Bottom});
  }
  Corner(path, {b.Left + rxAt(TCorners::BottomLeft), b.Bottom}, {b.Left, b.Bottom},
         {b.Left, b.Bottom - ryAt(TCorners::BottomLeft)});
  if (pointer && CalloutPosition() == TCalloutPosition::Left) {
    path.LineTo({b.Left, center + half});
    path.LineTo({b.Left - length, center});
    path.LineTo({b.Left, center - half});
  }
  Corner(path, {b.Left, b.Top + ryAt(TCorners::TopLeft)}, {b.Left, b.Top},
         {b.Left + rxAt(TCorners::TopLeft), b.Top});
  path.ClosePath();
  return path;
}

void TCalloutRectangle::Paint(TCanvas& canvas) {
  const TRectF body = BodyRect();
  if (body.IsEmpty()) return;
  const TPathData path = CalloutPath();
  const float opacity = AbsoluteOpacity();
  if (!Fill().PaintsNothing()) canvas.FillPath(path, opacity, Fill());
  if (!Stroke().PaintsNothing() && Stroke().Thickness() > 0)
    canvas.DrawPath(path, opacity, Stroke());
}

TValueNames CalloutPositionNames() {
  using P = TCalloutPosition;
  return TValueNames::Of<P>(
      "callout position",
      {{"Top", P::Top}, {"Left", P::Left}, {"Bottom", P::Bottom}, {"Right", P::Right}});
}

const TPropertyTable& TCalloutRectangle::Properties() {
  static const TPropertyTable table =
      CalloutProperties(TPropertyTable::Of<TCalloutRectangle>());
  return table;
}

}  // namespace fmx
