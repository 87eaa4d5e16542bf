// TInnerGlowEffect: a soft coloured glow inside the edges of what its parent
// paints.
#pragma once

#include "fmx/Effect.h"

namespace fmx {

class TInnerGlowEffect : public TEffect {
 public:
  explicit TInnerGlowEffect(TComponent* owner = nullptr);

  TAlphaColor GlowColor() const { return glowColor_; }
  void SetGlowColor(TAlphaColor c);
  // How far the glow reaches in from the edges (a blur radius factor).
  float Softness() const { return softness_; }
  void SetSoftness(float s);
  float Opacity() const { return opacity_; }
  void SetOpacity(float o);

  TEffectSpec Spec() const override;
  // The glow stays inside the parent's pixels.
  float Extent() const override { return 0; }

 private:
  TAlphaColor glowColor_ = TAlphaColors::Gold;
  float softness_ = 0.4f;
  float opacity_ = 0.9f;
};

}  // namespace fmx
