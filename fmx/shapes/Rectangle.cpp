#include "fmx/shapes/Rectangle.h"

#include <algorithm>

namespace fmx {

TRectangle::TRectangle(TComponent* owner) : TShape(owner) {}

float TRectangle::DrawnXRadius(const TRectF& r) const {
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
  if (sides_.All())
    canvas.DrawRect(r, rx, ry, corners_, opacity, Stroke());
  else
    canvas.DrawRectSides(r, sides_, opacity, Stroke());
}

}  // namespace fmx
