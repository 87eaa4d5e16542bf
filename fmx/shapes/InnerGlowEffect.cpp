#include "fmx/shapes/InnerGlowEffect.h"

namespace fmx {

TInnerGlowEffect::TInnerGlowEffect(TComponent* owner) : TEffect(owner) {}

void TInnerGlowEffect::SetGlowColor(TAlphaColor c) {
  if (c == glowColor_) return;
  glowColor_ = c;
  Changed();
}

void TInnerGlowEffect::SetSoftness(float s) {
  if (s == softness_) return;
  softness_ = s;
  Changed();
}

void TInnerGlowEffect::SetOpacity(float o) {
  if (o == opacity_) return;
  opacity_ = o;
  Changed();
}

TEffectSpec TInnerGlowEffect::Spec() const {
  TEffectSpec spec;
  spec.kind = TEffectSpec::Kind::InnerGlow;
  spec.color = glowColor_;
  spec.softness = softness_;
  spec.opacity = opacity_;
  return spec;
}

}  // namespace fmx
