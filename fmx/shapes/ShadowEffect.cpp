#include "fmx/shapes/ShadowEffect.h"

#include <cmath>

#include "fmx/shapes/EffectExtent.h"

namespace fmx {

TShadowEffect::TShadowEffect(TComponent* owner)
    : TBlurredEffect(owner, TEffectSpec::Kind::Shadow, TAlphaColors::Black, 0.3f, 0.6f) {}

TEffectSpec TShadowEffect::Spec() const {
  TEffectSpec spec = TBlurredEffect::Spec();
  spec.distance = distance_;
  spec.direction = direction_;
  return spec;
}

float TShadowEffect::Extent() const {
  return std::fabs(distance_) + EffectBlurExtent(Softness());
}

}  // namespace fmx
