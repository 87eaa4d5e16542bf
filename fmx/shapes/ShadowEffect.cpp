#include "fmx/shapes/ShadowEffect.h"

#include <cmath>

#include "fmx/shapes/EffectExtent.h"

namespace fmx {

TShadowEffect::TShadowEffect(TComponent* owner) : TEffect(owner) {}

void TShadowEffect::SetShadowColor(TAlphaColor c) {
  if (c == shadowColor_) return;
  shadowColor_ = c;
  Changed();
}

void TShadowEffect::ChangeExtent(float& field, float value) {
  if (field == value) return;
  Changed();
  field = value;
  Changed();
}

void TShadowEffect::SetDistance(float d) {
  ChangeExtent(distance_, d);
}
void TShadowEffect::SetDirection(float d) {
  ChangeExtent(direction_, d);
}
void TShadowEffect::SetSoftness(float s) {
  ChangeExtent(softness_, s);
}

void TShadowEffect::SetOpacity(float o) {
  if (o == opacity_) return;
  opacity_ = o;
  Changed();
}

TEffectSpec TShadowEffect::Spec() const {
  TEffectSpec spec;
  spec.kind = TEffectSpec::Kind::Shadow;
  spec.color = shadowColor_;
  spec.softness = softness_;
  spec.opacity = opacity_;
  spec.distance = distance_;
  spec.direction = direction_;
  return spec;
}

float TShadowEffect::Extent() const {
  return std::fabs(distance_) + EffectBlurExtent(softness_);
}

}  // namespace fmx
