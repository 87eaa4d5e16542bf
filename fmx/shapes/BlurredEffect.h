// TBlurredEffect: the settings that glows and shadows share. Each draws a
// blurred copy of its parent's pixels in one colour.
#pragma once

#include "fmx/Effect.h"

namespace fmx {

class TBlurredEffect : public TEffect {
  FMX_CLASS(TBlurredEffect, TEffect)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  // How far the blur spreads (a blur radius factor).
  float Softness() const { return softness_; }
  void SetSoftness(float s) { ChangeExtent(softness_, s); }
  float Opacity() const { return opacity_; }
  void SetOpacity(float o);

  TEffectSpec Spec() const override;

 protected:
  TBlurredEffect(TComponent* owner, TEffectSpec::Kind kind, TAlphaColor color, float softness,
                 float opacity);

  TAlphaColor Color() const { return color_; }
  void SetColor(TAlphaColor c);
  // Changes a setting that moves or widens the effect: the old and the new
  // area are both repainted.
  void ChangeExtent(float& field, float value);

 private:
  TEffectSpec::Kind kind_;
  TAlphaColor color_;
  float softness_;
  float opacity_;
};

}  // namespace fmx
