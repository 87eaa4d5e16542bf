// How far an effect's blur reaches beyond the pixels it starts from.
#pragma once

namespace fmx {

// A little more than the canvas's blur radius for a softness, so that the
// repainted area always covers the faint end of a halo or shadow.
inline float EffectBlurExtent(float softness) {
  return softness > 0 ? softness * 16 + 2 : 0;
}

}  // namespace fmx
