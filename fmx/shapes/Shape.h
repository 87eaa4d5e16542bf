// TShape: a control drawn as a figure with a fill and an outline.
#pragma once

#include "fmx/Brush.h"
#include "fmx/Control.h"
#include "fmx/Types.h"

namespace fmx {

class TShape : public TControl {
  FMX_CLASS(TShape, TControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TShape(TComponent* owner = nullptr);

  TBrush& Fill() { return fill_; }
  const TBrush& Fill() const { return fill_; }
  // Copies the settings of `brush`; the shape never shares a brush.
  void SetFill(const TBrush& brush) { fill_.Assign(brush); }
  TStrokeBrush& Stroke() { return stroke_; }
  const TStrokeBrush& Stroke() const { return stroke_; }
  void SetStroke(const TStrokeBrush& brush) { stroke_.Assign(brush); }

  // The local rectangle less half the stroke thickness on every side, so that
  // the outline's outer edge stays inside the control.
  TRectF ShapeRect() const;

 protected:
  // Fill or stroke changed.
  virtual void BrushChanged() { Repaint(); }

 private:
  TBrush fill_{TBrushKind::Solid, TAlphaColors::White};
  TStrokeBrush stroke_{TBrushKind::Solid, TAlphaColors::Black};
};

}  // namespace fmx
