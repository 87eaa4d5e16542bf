/*
 * Configures the blurred effect as a gold outer glow, publishes its colour as GlowColor and
 * derives its reach beyond the parent from the softness.
 */
#include "fmx/shapes/GlowEffect.h"

#include "fmx/Properties.h"
#include "fmx/shapes/EffectExtent.h"

namespace fmx {

TGlowEffect::TGlowEffect(TComponent* owner)
    : TBlurredEffect(owner, TEffectSpec::Kind::Glow, TAlphaColors::Gold, 0.4f, 0.9f) {}

float TGlowEffect::Extent() const { return EffectBlurExtent(Softness()); }

const TPropertyTable& TGlowEffect::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TGlowEffect>()
          .Color("GlowColor", &TGlowEffect::GlowColor, &TGlowEffect::SetGlowColor);
  return table;
}

}  // namespace fmx
