// TGlowEffect: a soft coloured halo around what its parent paints.
#pragma once

#include "fmx/shapes/BlurredEffect.h"

namespace fmx {

class TGlowEffect : public TBlurredEffect {
  FMX_CLASS(TGlowEffect, TBlurredEffect)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TGlowEffect(TComponent* owner = nullptr);

  TAlphaColor GlowColor() const { return Color(); }
  void SetGlowColor(TAlphaColor c) { SetColor(c); }

  float Extent() const override;
};

}  // namespace fmx
