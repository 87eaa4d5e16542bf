#include "fmx/shapes/InnerGlowEffect.h"

namespace fmx {

TInnerGlowEffect::TInnerGlowEffect(TComponent* owner)
    : TBlurredEffect(owner, TEffectSpec::Kind::InnerGlow, TAlphaColors::Gold, 0.4f, 0.9f) {}

}  // namespace fmx
