/*
 * Configures the blurred effect as a gold inner glow and publishes the inherited colour as
 * GlowColor; softness and opacity come from the base class.
 */
#include "fmx/shapes/InnerGlowEffect.h"

#include "fmx/Properties.h"

namespace fmx {

TInnerGlowEffect::TInnerGlowEffect(TComponent* owner)
    : TBlurredEffect(owner, TEffectSpec::Kind::InnerGlow, TAlphaColors::Gold, 0.4f, 0.9f) {}

const TPropertyTable& TInnerGlowEffect::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TInnerGlowEffect>()
          .Color("GlowColor", &TInnerGlowEffect::GlowColor, &TInnerGlowEffect::SetGlowColor);
  return table;
}

}  // namespace fmx
