// How far an effect's blur reaches beyond the pixels it starts from.
#pragma once

#include "fmx/EffectBounds.h"

namespace fmx {

// A little more than the canvas's blur radius for a softness, so that the
// repainted area always covers the faint end of a halo or shadow.
inline float EffectBlurExtent(float softness) {
  const float drawn = DrawnSoftness(softness);
  return drawn > 0 ? drawn * 16 + 2 : 0;
}

}  // namespace fmx
