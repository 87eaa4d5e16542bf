/*
 * Paints a rectangle whose fill and outline share the same inset bounds and the same limited
 * radii, so that their edges match. The radii are stored as set and limited at drawing time, which
 * lets a large radius come back when the control grows. The outline goes over the fill, either
 * whole or side by side.
 */
#include "fmx/shapes/Rectangle.h"

#include <algorithm>

#include "fmx/Properties.h"

namespace fmx {

TRectangle::TRectangle(TComponent* owner) : TShape(owner) {}

bool TRectangle::HidesWhatIsBelow() const {
  // Rounding needs both radii and at least one corner, so a single zero radius still counts as
  // square. The top byte of the colour is its alpha: 0xFF336699 is opaque, 0x80336699 is not.
  const bool rounded = xRadius_ > 0 && yRadius_ > 0 && corners_.Bits != 0;
  return !rounded && Fill().Kind() == TBrushKind::Solid && (Fill().Color() >> 24) == 0xFF &&
         AbsoluteOpacity() >= 1;
}

float TRectangle::DrawnXRadius(const TRectF& r) const {
  // A radius of 30 on a width of 40 is drawn as 20. The inner maximum keeps the upper limit from
  // going below zero on a negative width, since std::clamp requires ordered limits.
  return std::clamp(xRadius_, 0.0f, std::max(0.0f, r.Width() / 2));
}

float TRectangle::DrawnYRadius(const TRectF& r) const {
  return std::clamp(yRadius_, 0.0f, std::max(0.0f, r.Height() / 2));
}

void TRectangle::Paint(TCanvas& canvas) {
  const TRectF r = ShapeRect();
  const float opacity = AbsoluteOpacity();
  const float rx = DrawnXRadius(r);
  const float ry = DrawnYRadius(r);
  if (!Fill().PaintsNothing()) canvas.FillRect(r, rx, ry, corners_, opacity, Fill());
  if (Stroke().PaintsNothing() || Stroke().Thickness() <= 0 || sides_.Bits == 0) return;
  // The outline by sides is given neither radii nor corners, so rounding applies to it only when
  // all sides are drawn.
  if (sides_.All())
    canvas.DrawRect(r, rx, ry, corners_, opacity, Stroke());
  else
    canvas.DrawRectSides(r, sides_, opacity, Stroke());
}

const TPropertyTable& TRectangle::Properties() {
  using R = TRectangle;
  static const TPropertyTable table =
      TPropertyTable::Of<R>()
          .Float("XRadius", &R::XRadius, &R::SetXRadius)
          .Float("YRadius", &R::YRadius, &R::SetYRadius)
          .Set(
              "Corners",
              TValueNames::Of<unsigned>("corner", {{"TopLeft", TCorners::TopLeft},
                                                   {"TopRight", TCorners::TopRight},
                                                   {"BottomLeft", TCorners::BottomLeft},
                                                   {"BottomRight", TCorners::BottomRight}}),
              [](const R& r) { return r.Corners().Bits; },
              [](R& r, unsigned bits) { r.SetCorners({bits}); })
          .Set(
              "Sides",
              TValueNames::Of<unsigned>("side", {{"Top", TSides::Top},
                                                 {"Left", TSides::Left},
                                                 {"Bottom", TSides::Bottom},
                                                 {"Right", TSides::Right}}),
              [](const R& r) { return r.Sides().Bits; },
              [](R& r, unsigned bits) { r.SetSides({bits}); });
  return table;
}

}  // namespace fmx
