/*
 * Copies brushes, tells whether a brush would leave no mark, and publishes brush and stroke
 * settings as named properties. The tables bind names to getters and setters; names with dots,
 * such as Gradient.Style, reach into the gradient or picture held by the brush. Gradient parts
 * have no setters of their own on the brush, so a write to one goes through a changed copy of the
 * whole gradient.
 */
#include "fmx/Brush.h"

#include "fmx/Properties.h"

namespace fmx {

void TBrush::Assign(const TBrush& source) {
  // Assigning a brush to itself changes nothing, so Changed is not called.
  if (&source == this) return;
  kind_ = source.kind_;
  color_ = source.color_;
  gradient_ = source.gradient_;
  bitmap_ = source.bitmap_;
  wrap_ = source.wrap_;
  // The fields are written directly and Changed runs once at the end, when the brush is complete.
  Changed();
}

bool TBrush::PaintsNothing() const {
  switch (kind_) {
    case TBrushKind::None:
      return true;
    case TBrushKind::Solid:
      // Only the alpha counts: a solid colour with alpha 0 paints nothing, whatever its other
      // channels hold.
      return AlphaOf(color_) == 0;
    case TBrushKind::Bitmap:
      return bitmap_.IsEmpty();
    default:
      // Gradient and Resource brushes count as painting without a look at their colours, so a
      // fully transparent gradient still gives false.
      return false;
  }
}

void TStrokeBrush::Assign(const TBrush& source) {
  // The source may be a plain TBrush, which has no thickness, cap, join or dash; this stroke then
  // keeps its own.
  if (auto* stroke = dynamic_cast<const TStrokeBrush*>(&source)) {
    thickness_ = stroke->thickness_;
    cap_ = stroke->cap_;
    join_ = stroke->join_;
    dash_ = stroke->dash_;
  }
  // Comes last because it calls Changed, by which time the stroke fields must already hold their
  // new values.
  TBrush::Assign(source);
}

namespace {

template <TPointF TGradient::*Which, float TPointF::*Coord>
float GradientCoord(const TBrush& b) {
  // The two member pointers pick a point and then a coordinate, so one template serves all four
  // gradient properties.
  return (b.Gradient().*Which).*Coord;
}

template <TPointF TGradient::*Which, float TPointF::*Coord>
void SetGradientCoord(TBrush& b, float v) {
  // Changes one coordinate in a copy and hands the whole gradient back. Setting StartPosition.X to
  // 0.25 keeps the start's Y, the stop point and the style.
  TGradient g = b.Gradient();
  (g.*Which).*Coord = v;
  b.SetGradient(g);
}

}  // namespace

const TPropertyTable& TBrush::Properties() {
  using B = TBrush;
  using G = TGradient;
  static const TPropertyTable table =
      TPropertyTable::Of<B>()
          .Color("Color", &B::Color, &B::SetColor)
          .Enum("Kind",
                TValueNames::Of<TBrushKind>("brush kind", {{"None", TBrushKind::None},
                                                           {"Solid", TBrushKind::Solid},
                                                           {"Gradient", TBrushKind::Gradient},
                                                           {"Bitmap", TBrushKind::Bitmap},
                                                           {"Resource", TBrushKind::Resource}}),
                &B::Kind, &B::SetKind)
          .Enum(
              "Gradient.Style",
              TValueNames::Of<TGradientStyle>(
                  "gradient style",
                  {{"Linear", TGradientStyle::Linear}, {"Radial", TGradientStyle::Radial}}),
              [](const B& b) { return b.Gradient().Style; },
              [](B& b, TGradientStyle s) {
                // Same copy, change and set as for the coordinates, so the points survive a change
                // of style.
                TGradient g = b.Gradient();
                g.Style = s;
                b.SetGradient(g);
              })
          .Float("Gradient.StartPosition.X", GradientCoord<&G::StartPosition, &TPointF::X>,
                 SetGradientCoord<&G::StartPosition, &TPointF::X>)
          .Float("Gradient.StartPosition.Y", GradientCoord<&G::StartPosition, &TPointF::Y>,
                 SetGradientCoord<&G::StartPosition, &TPointF::Y>)
          .Float("Gradient.StopPosition.X", GradientCoord<&G::StopPosition, &TPointF::X>,
                 SetGradientCoord<&G::StopPosition, &TPointF::X>)
          .Float("Gradient.StopPosition.Y", GradientCoord<&G::StopPosition, &TPointF::Y>,
                 SetGradientCoord<&G::StopPosition, &TPointF::Y>)
          .Picture("Bitmap.Bitmap", &B::Bitmap, &B::SetBitmap)
          .Enum("Bitmap.WrapMode",
                TValueNames::Of<TWrapMode>("wrap mode", {{"Tile", TWrapMode::Tile},
                                                         {"TileOriginal", TWrapMode::TileOriginal},
                                                         {"TileStretch", TWrapMode::TileStretch}}),
                &B::WrapMode, &B::SetWrapMode);
  return table;
}

const TPropertyTable& TStrokeBrush::Properties() {
  using S = TStrokeBrush;
  // Lists only what a stroke adds; colour, kind, gradient and bitmap are in TBrush's table.
  static const TPropertyTable table =
      TPropertyTable::Of<S>()
          .Float("Thickness", &S::Thickness, &S::SetThickness)
          .Enum("Cap",
                TValueNames::Of<TStrokeCap>(
                    "stroke cap", {{"Flat", TStrokeCap::Flat}, {"Round", TStrokeCap::Round}}),
                &S::Cap, &S::SetCap)
          .Enum("Join",
                TValueNames::Of<TStrokeJoin>("stroke join", {{"Miter", TStrokeJoin::Miter},
                                                             {"Round", TStrokeJoin::Round},
                                                             {"Bevel", TStrokeJoin::Bevel}}),
                &S::Join, &S::SetJoin)
          .Enum("Dash",
                TValueNames::Of<TStrokeDash>("stroke dash",
                                             {{"Solid", TStrokeDash::Solid},
                                              {"Dash", TStrokeDash::Dash},
                                              {"Dot", TStrokeDash::Dot},
                                              {"DashDot", TStrokeDash::DashDot},
                                              {"DashDotDot", TStrokeDash::DashDotDot}}),
                &S::Dash, &S::SetDash);
  return table;
}

}  // namespace fmx
