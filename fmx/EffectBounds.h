// What an effect may cost is bounded whatever a style asks for: a softer
// effect is drawn as soft as kMaxEffectSoftness, a shadow falls at most
// kMaxShadowDistance away (in units of the drawing). The repaint areas
// (fmx/shapes/EffectExtent.h) and the canvas both draw from these.
#pragma once

#include <cmath>

namespace fmx {

inline constexpr float kMaxEffectSoftness = 10;
inline constexpr float kMaxShadowDistance = 100;

// A softness or a shadow's distance as it is drawn.
inline float DrawnSoftness(float softness) {
  return softness > 0 ? std::fmin(softness, kMaxEffectSoftness) : 0;
}
inline float DrawnDistance(float distance) {
  return std::fmax(-kMaxShadowDistance, std::fmin(distance, kMaxShadowDistance));
}

}  // namespace fmx
