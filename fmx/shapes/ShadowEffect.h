// TShadowEffect: a blurred, offset copy of what its parent paints, drawn
// beneath it.
#pragma once

#include "fmx/shapes/BlurredEffect.h"

namespace fmx {

class TShadowEffect : public TBlurredEffect {
  FMX_CLASS(TShadowEffect, TBlurredEffect)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TShadowEffect(TComponent* owner = nullptr);

  TAlphaColor ShadowColor() const { return Color(); }
  void SetShadowColor(TAlphaColor c) { SetColor(c); }
  // How far the shadow is moved, and in which direction (degrees, clockwise
  // from the positive x axis: 45 falls to the lower right).
  float Distance() const { return distance_; }
  void SetDistance(float d) { ChangeExtent(distance_, d); }
  float Direction() const { return direction_; }
  void SetDirection(float d) { ChangeExtent(direction_, d); }

  TEffectSpec Spec() const override;
  float Extent() const override;

 private:
  float distance_ = 3;
  float direction_ = 45;
};

}  // namespace fmx
