#include "fmx/shapes/GlowEffect.h"

#include "fmx/shapes/EffectExtent.h"

namespace fmx {

TGlowEffect::TGlowEffect(TComponent* owner) : TEffect(owner) {}

void TGlowEffect::SetGlowColor(TAlphaColor c) {
  if (c == glowColor_) return;
  glowColor_ = c;
  Changed();
}

void TGlowEffect::SetSoftness(float s) {
  if (s == softness_) return;
  // Repaint the old extent too when the halo shrinks.
  Changed();
  softness_ = s;
  Changed();
}

void TGlowEffect::SetOpacity(float o) {
  if (o == opacity_) return;
  opacity_ = o;
  Changed();
}

TEffectSpec TGlowEffect::Spec() const {
  TEffectSpec spec;
  spec.kind = TEffectSpec::Kind::Glow;
  spec.color = glowColor_;
  spec.softness = softness_;
  spec.opacity = opacity_;
  return spec;
}

float TGlowEffect::Extent() const {
  return EffectBlurExtent(softness_);
}

}  // namespace fmx
