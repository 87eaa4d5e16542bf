// TEllipse: the ellipse inscribed in the control's shape rectangle.
#pragma once

#include "fmx/shapes/Shape.h"

namespace fmx {

class TEllipse : public TShape {
  FMX_CLASS(TEllipse, TShape)
 public:
  explicit TEllipse(TComponent* owner = nullptr);

 protected:
  void Paint(TCanvas& canvas) override;
};

}  // namespace fmx
