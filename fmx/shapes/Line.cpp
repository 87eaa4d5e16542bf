/*
 * Draws one straight stroke along a side or the diagonal of the shape rectangle, as the line type
 * selects.
 */
#include "fmx/shapes/Line.h"

#include "fmx/Canvas.h"
#include "fmx/Properties.h"

namespace fmx {

TLine::TLine(TComponent* owner) : TShape(owner) {}

void TLine::SetLineType(TLineType t) {
  if (t == lineType_) return;
  lineType_ = t;
  Repaint();
}

void TLine::Paint(TCanvas& canvas) {
  // The stroke is all that a line paints, so without a visible one there is nothing to do.
  if (Stroke().PaintsNothing() || Stroke().Thickness() <= 0) return;
  // The shape rectangle keeps a one-pixel line on the control's own pixels.
  const TRectF r = ShapeRect();
  TPointF a{r.Left, r.Top};
  TPointF b{r.Right, r.Bottom};
  // The ends start out as the diagonal from top-left to bottom-right, and each other type moves
  // just one of them. In a rectangle of 100 by 40, Bottom moves a to (0, 40), giving a line to
  // (100, 40).
  switch (lineType_) {
    case TLineType::Diagonal:
      break;
    case TLineType::Top:
      b = {r.Right, r.Top};
      break;
    case TLineType::Left:
      b = {r.Left, r.Bottom};
      break;
    case TLineType::Bottom:
      a = {r.Left, r.Bottom};
      break;
    case TLineType::Right:
      a = {r.Right, r.Top};
      break;
  }
  canvas.DrawLine(a, b, AbsoluteOpacity(), Stroke());
}

const TPropertyTable& TLine::Properties() {
  using L = TLineType;
  static const TPropertyTable table = TPropertyTable::Of<TLine>().Enum(
      "LineType",
      TValueNames::Of<L>("line type", {{"Diagonal", L::Diagonal},
                                       {"Top", L::Top},
                                       {"Left", L::Left},
                                       {"Bottom", L::Bottom},
                                       {"Right", L::Right}}),
      &TLine::LineType, &TLine::SetLineType);
  return table;
}

}  // namespace fmx
