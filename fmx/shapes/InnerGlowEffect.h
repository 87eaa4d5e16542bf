// TInnerGlowEffect: a soft coloured glow inside the edges of what its parent
// paints.
#pragma once

#include "fmx/shapes/BlurredEffect.h"

namespace fmx {

class TInnerGlowEffect : public TBlurredEffect {
  FMX_CLASS(TInnerGlowEffect, TBlurredEffect)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TInnerGlowEffect(TComponent* owner = nullptr);

  TAlphaColor GlowColor() const { return Color(); }
  void SetGlowColor(TAlphaColor c) { SetColor(c); }

  // The glow stays inside the parent's pixels.
  float Extent() const override { return 0; }
};

}  // namespace fmx
