// TGlowEffect: a soft coloured halo around what its parent paints.
#pragma once

#include "fmx/Effect.h"

namespace fmx {

class TGlowEffect : public TEffect {
 public:
  explicit TGlowEffect(TComponent* owner = nullptr);

  TAlphaColor GlowColor() const { return glowColor_; }
  void SetGlowColor(TAlphaColor c);
  // How far the halo spreads (a blur radius factor).
  float Softness() const { return softness_; }
  void SetSoftness(float s);
  float Opacity() const { return opacity_; }
  void SetOpacity(float o);

  TEffectSpec Spec() const override;
  float Extent() const override;

 private:
  TAlphaColor glowColor_ = TAlphaColors::Gold;
  float softness_ = 0.4f;
  float opacity_ = 0.9f;
};

}  // namespace fmx
