// The masks of glows and shadows: taken from what an effect covers, and
// tinted with the effect's colour once blurred (QtBlur.h blurs them).
#pragma once

#include <QImage>

#include "fmx/Types.h"

namespace fmx::platform {

// The layer's alpha as an 8-bit mask, optionally inverted.
QImage AlphaMask(const QImage& layer, bool inverted);

// Colours a mask: alpha = mask x gain x colour alpha x opacity (x the
// layer's own alpha when `within` is given, which keeps a glow inside).
QImage Tint(const QImage& mask, TAlphaColor color, float opacity, qreal gain, const QImage* within);

// Tint without a layer to keep inside, for the masks the blur hands out
// again: the same glow or shadow is tinted once.
QImage Tinted(const QImage& mask, TAlphaColor color, float opacity, qreal gain);

}  // namespace fmx::platform
