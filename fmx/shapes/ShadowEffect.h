// TShadowEffect: a blurred, offset copy of what its parent paints, drawn
// beneath it.
#pragma once

#include "fmx/Effect.h"

namespace fmx {

class TShadowEffect : public TEffect {
 public:
  explicit TShadowEffect(TComponent* owner = nullptr);

  TAlphaColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TAlphaColor c);
  // How far the shadow is moved, and in which direction (degrees, clockwise
  // from the positive x axis: 45 falls to the lower right).
  float Distance() const { return distance_; }
  void SetDistance(float d);
  float Direction() const { return direction_; }
  void SetDirection(float d);
  float Softness() const { return softness_; }
  void SetSoftness(float s);
  float Opacity() const { return opacity_; }
  void SetOpacity(float o);

  TEffectSpec Spec() const override;
  float Extent() const override;

 private:
  // Changes a setting that moves or widens the shadow: the old and the new
  // area are both repainted.
  void ChangeExtent(float& field, float value);

  TAlphaColor shadowColor_ = TAlphaColors::Black;
  float distance_ = 3;
  float direction_ = 45;
  float softness_ = 0.3f;
  float opacity_ = 0.6f;
};

}  // namespace fmx
