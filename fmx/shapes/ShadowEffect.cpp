/*
 * Adds an offset to the blurred effect: Spec extends the base description with distance and
 * direction, and Extent says how far the result can reach.
 */
#include "fmx/shapes/ShadowEffect.h"

#include <cmath>

#include "fmx/Properties.h"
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
  // The direction is left out, so the reach covers any angle. The absolute value handles negative
  // distances: a drawn distance of -5 with a blur extent of 4 gives 9.
  return std::fabs(DrawnDistance(distance_)) + EffectBlurExtent(Softness());
}

const TPropertyTable& TShadowEffect::Properties() {
  using S = TShadowEffect;
  static const TPropertyTable table = TPropertyTable::Of<S>()
                                          .Color("ShadowColor", &S::ShadowColor, &S::SetShadowColor)
                                          .Float("Distance", &S::Distance, &S::SetDistance)
                                          .Float("Direction", &S::Direction, &S::SetDirection);
  return table;
}

}  // namespace fmx
