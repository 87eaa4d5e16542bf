/*
 * Ties the two brushes to the control, so that editing one in place through Fill() or Stroke()
 * reaches BrushChanged, which derived shapes can override.
 */
#include "fmx/shapes/Shape.h"

#include "fmx/Properties.h"

namespace fmx {

TShape::TShape(TComponent* owner) : TControl(owner) {
  fill_.OnChanged = [this] { BrushChanged(); };
  stroke_.OnChanged = [this] { BrushChanged(); };
}

TRectF TShape::ShapeRect() const {
  TRectF r = LocalRect();
  if (stroke_.Kind() == TBrushKind::None) return r;
  // With thickness 2, a 100 by 20 control yields the rectangle from (1, 1) to (99, 19).
  float half = stroke_.Thickness() / 2;
  return r.Inflated(-half, -half);
}

const TPropertyTable& TShape::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TShape>()
          .Object("Fill", [](TShape& s) -> TBrush& { return s.Fill(); })
          .Object("Stroke", [](TShape& s) -> TStrokeBrush& { return s.Stroke(); });
  return table;
}

}  // namespace fmx
