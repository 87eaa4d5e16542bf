#include "fmx/shapes/GlowEffect.h"

#include "fmx/shapes/EffectExtent.h"

namespace fmx {

TGlowEffect::TGlowEffect(TComponent* owner)
    : TBlurredEffect(owner, TEffectSpec::Kind::Glow, TAlphaColors::Gold, 0.4f, 0.9f) {}

float TGlowEffect::Extent() const { return EffectBlurExtent(Softness()); }

}  // namespace fmx
