/*
 * Draws the ellipse that fills the shape rectangle, the interior first and the outline over it,
 * leaving out whichever would paint nothing.
 */
#include "fmx/shapes/Ellipse.h"

#include "fmx/Canvas.h"

namespace fmx {

TEllipse::TEllipse(TComponent* owner) : TShape(owner) {}

void TEllipse::Paint(TCanvas& canvas) {
  const TRectF r = ShapeRect();
  const float opacity = AbsoluteOpacity();
  if (!Fill().PaintsNothing()) canvas.FillEllipse(r, opacity, Fill());
  if (!Stroke().PaintsNothing() && Stroke().Thickness() > 0)
    canvas.DrawEllipse(r, opacity, Stroke());
}

}  // namespace fmx
