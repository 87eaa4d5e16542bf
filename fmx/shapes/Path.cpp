/*
 * Holds a figure as text and as parsed elements, and maps it onto the control when painting. Both
 * setters replace the parsed data and ask for a repaint; DrawnPath then scales a copy to the shape
 * rectangle, so the stored path keeps its own coordinates and a resize loses no precision. Paint
 * fills that copy first and strokes the outline over it.
 */
#include "fmx/shapes/Path.h"

#include <algorithm>

#include "fmx/Properties.h"

namespace fmx {

TPath::TPath(TComponent* owner) : TShape(owner) {}

void TPath::SetData(const std::string& text) {
  // Parsing comes before either member is touched, so a throw leaves text and data matching each
  // other.
  TPathData parsed = TPathData::Parse(text);
  text_ = text;
  data_ = std::move(parsed);
  Repaint();
}

void TPath::SetPathData(const TPathData& data) {
  data_ = data;
  // Data given directly has no source text, so Data() reads as empty afterwards.
  text_.clear();
  Repaint();
}

void TPath::SetWrapMode(TPathWrapMode m) {
  if (m == wrapMode_) return;
  wrapMode_ = m;
  Repaint();
}

TPathData TPath::DrawnPath() const {
  if (data_.IsEmpty() || wrapMode_ == TPathWrapMode::Original) return data_;
  const TRectF bounds = data_.Bounds();
  const TRectF target = ShapeRect();
  // A flat path (a horizontal or vertical line) keeps its scale on the flat
  // axis instead of dividing by zero.
  float sx = bounds.Width() > 0 ? target.Width() / bounds.Width() : 1;
  float sy = bounds.Height() > 0 ? target.Height() / bounds.Height() : 1;
  float dx = target.Left;
  float dy = target.Top;
  if (wrapMode_ == TPathWrapMode::Fit) {
    // Fit takes the smaller scale: bounds of 10 by 8 in a target of 100 by 40 give 10 and 5, so 5
    // is used and the 50 spare units of width are split into 25 on each side. A flat axis borrows
    // the other axis's scale, so its placeholder 1 cannot win the minimum.
    float s = std::min(bounds.Width() > 0 ? sx : sy, bounds.Height() > 0 ? sy : sx);
    sx = sy = s;
    dx += (target.Width() - bounds.Width() * s) / 2;
    dy += (target.Height() - bounds.Height() * s) / 2;
  }
  TPathData out = data_;
  for (auto& element : out.Elements) {
    // A curve carries three points, a close none and the other operations one; unused slots stay
    // as they are.
    const int used = element.op == TPathData::Op::CurveTo ? 3
                     : element.op == TPathData::Op::Close ? 0
                                                          : 1;
    for (int i = 0; i < used; ++i) {
      TPointF& p = element.p[i];
      p = {(p.X - bounds.Left) * sx + dx, (p.Y - bounds.Top) * sy + dy};
    }
  }
  return out;
}

void TPath::Paint(TCanvas& canvas) {
  if (data_.IsEmpty()) return;
  const TPathData path = DrawnPath();
  const float opacity = AbsoluteOpacity();
  if (!Fill().PaintsNothing()) canvas.FillPath(path, opacity, Fill());
  if (!Stroke().PaintsNothing() && Stroke().Thickness() > 0)
    canvas.DrawPath(path, opacity, Stroke());
}

const TPropertyTable& TPath::Properties() {
  using W = TPathWrapMode;
  static const TPropertyTable table =
      TPropertyTable::Of<TPath>()
          .String("Data", &TPath::Data, &TPath::SetData)
          .Enum("WrapMode",
                TValueNames::Of<W>(
                    "path wrap mode",
                    {{"Original", W::Original}, {"Fit", W::Fit}, {"Stretch", W::Stretch}}),
                &TPath::WrapMode, &TPath::SetWrapMode);
  return table;
}

}  // namespace fmx
