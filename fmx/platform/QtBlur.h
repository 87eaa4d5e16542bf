// Blurring the masks of glows and shadows.
#pragma once

#include <QImage>

namespace fmx::platform {

// Three box passes each way come close to a Gaussian blur whose reach is
// about `radius` pixels. `channels` bytes per pixel are blurred; samples
// beyond the image's edges count as `edge`.
void Blur(QImage& image, int channels, qreal radius, int edge);

// The 8-bit `mask` blurred as Blur does. A window repaints the same glows
// and shadows again and again (every frame that crosses a glowing button or
// a menu's shadow), so the last few results are kept by what was blurred
// and handed out again for a mask with the same pixels.
QImage BlurredMask(const QImage& mask, qreal radius, int edge);

}  // namespace fmx::platform
