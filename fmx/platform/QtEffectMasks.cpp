/*
 * Converts a layer's alpha to an 8-bit mask, and a mask to a premultiplied image in one colour.
 * Callers blur the mask between the two steps. Tint does the colouring through tables, and Tinted
 * puts a memo before it for masks that come round again.
 */
#include "fmx/platform/QtEffectMasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "fmx/platform/ImageMemo.h"
#include "fmx/platform/QtBitmap.h"

namespace fmx::platform {

QImage AlphaMask(const QImage& layer, bool inverted) {
  if (!inverted) return layer.convertToFormat(QImage::Format_Alpha8);
  QImage mask(layer.size(), QImage::Format_Alpha8);
  for (int y = 0; y < layer.height(); ++y) {
    // Pixels are read as QRgb, so an inverted mask needs a layer with 32-bit pixels.
    auto src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    std::uint8_t* dst = mask.scanLine(y);
    for (int x = 0; x < layer.width(); ++x)
      dst[x] = static_cast<std::uint8_t>(255 - qAlpha(src[x]));
  }
  return mask;
}

QImage Tint(const QImage& mask, TAlphaColor color, float opacity, qreal gain,
            const QImage* within) {
  QImage out(mask.size(), kBitmapFormat);
  const qreal base = AlphaOf(color) / 255.0 * std::clamp(opacity, 0.0f, 1.0f) * gain;
  // A mask has 256 values and the colour 256 alphas: both by table, not
  // worked out again for every pixel.
  std::array<qreal, 256> strength;
  std::array<QRgb, 256> tinted;
  for (int i = 0; i < 256; ++i) {
    // Left unclamped so that a layer's alpha is applied before the limit: mask 200 at gain 2 with
    // an opaque colour is 400, and a pixel of alpha 128 gives 201, where clamping first would give
    // 128.
    strength[i] = i * base;
    tinted[i] = qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), i));
  }
  auto alphaOf = [](qreal a) { return std::clamp(static_cast<int>(std::lround(a)), 0, 255); };
  std::array<QRgb, 256> byMask;
  for (int i = 0; i < 256; ++i) byMask[i] = tinted[alphaOf(strength[i])];
  for (int y = 0; y < mask.height(); ++y) {
    const std::uint8_t* m = mask.constScanLine(y);
    auto dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    if (!within) {
      for (int x = 0; x < mask.width(); ++x) dst[x] = byMask[m[x]];
      continue;
    }
    // Read at the mask's coordinates, so this layer must be at least as large as the mask.
    auto inside = reinterpret_cast<const QRgb*>(within->constScanLine(y));
    for (int x = 0; x < mask.width(); ++x)
      dst[x] = tinted[alphaOf(strength[m[x]] * qAlpha(inside[x]) / 255.0)];
  }
  return out;
}

namespace {

// A mask tinted with a colour.
struct TTintKey {
  qint64 mask;
  TAlphaColor color;
  float opacity;
  qreal gain;
  bool operator==(const TTintKey&) const = default;
};

}  // namespace

QImage Tinted(const QImage& mask, TAlphaColor color, float opacity, qreal gain) {
  static TImageMemo<TTintKey> memo(8, 16 << 20);
  // The cache key follows the image's data, not its pixel values: copies sharing data match, while
  // an equal mask built anew is tinted again.
  const TTintKey key{mask.cacheKey(), color, opacity, gain};
  if (const QImage* kept = memo.Find(key)) return *kept;
  QImage tinted = Tint(mask, color, opacity, gain, nullptr);
  memo.Keep(key, tinted);
  return tinted;
}

}  // namespace fmx::platform
