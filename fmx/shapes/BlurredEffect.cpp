/*
 * Holds the settings of a blurred effect and hands them out together as one TEffectSpec. A setter
 * given the value already held does nothing; otherwise it reports the change through Changed().
 */
#include "fmx/shapes/BlurredEffect.h"

#include "fmx/Properties.h"

namespace fmx {

TBlurredEffect::TBlurredEffect(TComponent* owner, TEffectSpec::Kind kind, TAlphaColor color,
                               float softness, float opacity)
    : TEffect(owner), kind_(kind), color_(color), softness_(softness), opacity_(opacity) {}

void TBlurredEffect::SetOpacity(float o) {
  if (o == opacity_) return;
  opacity_ = o;
  Changed();
}

void TBlurredEffect::SetColor(TAlphaColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void TBlurredEffect::ChangeExtent(float& field, float value) {
  if (field == value) return;
  // The reach of an effect can follow from this field, so the change is reported while it still
  // holds the old value and again with the new one. With a single call after the assignment, a
  // shrinking halo could leave its outer rim on screen.
  Changed();
  field = value;
  Changed();
}

TEffectSpec TBlurredEffect::Spec() const {
  TEffectSpec spec;
  spec.kind = kind_;
  spec.color = color_;
  spec.softness = softness_;
  spec.opacity = opacity_;
  return spec;
}

const TPropertyTable& TBlurredEffect::Properties() {
  using B = TBlurredEffect;
  static const TPropertyTable table = TPropertyTable::Of<B>()
                                          .Float("Softness", &B::Softness, &B::SetSoftness)
                                          .Float("Opacity", &B::Opacity, &B::SetOpacity);
  return table;
}

}  // namespace fmx
