// TRectangle: a rectangle with optionally rounded corners, whose outline may
// be drawn on some sides only.
#pragma once

#include "fmx/Canvas.h"
#include "fmx/shapes/Shape.h"

namespace fmx {

class TRectangle : public TShape {
  FMX_CLASS(TRectangle, TShape)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TRectangle(TComponent* owner = nullptr);

  float XRadius() const { return xRadius_; }
  void SetXRadius(float r) { Change(xRadius_, r); }
  float YRadius() const { return yRadius_; }
  void SetYRadius(float r) { Change(yRadius_, r); }
  // Which corners are rounded (always with round corners).
  TCorners Corners() const { return corners_; }
  void SetCorners(TCorners c) { Change(corners_, c); }
  // Which sides the outline is drawn on.
  TSides Sides() const { return sides_; }
  void SetSides(TSides s) { Change(sides_, s); }

  // An opaque solid fill with square corners.
  bool HidesWhatIsBelow() const override;

 protected:
  void Paint(TCanvas& canvas) override;
  // The radii limited to half the rectangle's size, as they are drawn.
  float DrawnXRadius(const TRectF& r) const;
  float DrawnYRadius(const TRectF& r) const;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Repaint();
  }

 private:
  float xRadius_ = 0;
  float yRadius_ = 0;
  TCorners corners_;
  TSides sides_;
};

}  // namespace fmx
