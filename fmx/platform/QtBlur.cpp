#include "fmx/platform/QtBlur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fmx/platform/ImageMemo.h"

namespace fmx::platform {

namespace {

// One box pass along a line of `n` samples `step` bytes apart; samples
// beyond the ends count as `edge`.
void BoxLine(std::uint8_t* data, int n, int step, int half, int edge, std::vector<int>& line) {
  // The line with `half` edge samples on each side, so the running sum
  // needs no bounds checks.
  line.assign(static_cast<std::size_t>(n + 2 * half + 1), edge);
  int* padded = line.data() + half;
  for (int i = 0; i < n; ++i) padded[i] = data[static_cast<std::ptrdiff_t>(i) * step];
  const int window = 2 * half + 1;
  int sum = 0;
  for (int i = -half; i <= half; ++i) sum += padded[i];
  for (int i = 0; i < n; ++i) {
    data[static_cast<std::ptrdiff_t>(i) * step] =
        static_cast<std::uint8_t>((sum + window / 2) / window);
    sum += padded[i + half + 1] - padded[i - half];
  }
}

// What was blurred, and how.
struct TBlurKey {
  QImage mask;
  qreal radius;
  int edge;
  bool operator==(const TBlurKey&) const = default;
};

}  // namespace

void Blur(QImage& image, int channels, qreal radius, int edge) {
  if (radius < 0.5 || image.isNull()) return;
  const qreal sigma = radius / 3;
  const int half =
      std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
  const int w = image.width(), h = image.height();
  const int stride = static_cast<int>(image.bytesPerLine());
  std::uint8_t* bits = image.bits();
  std::vector<int> line;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int c = 0; c < channels; ++c)
        BoxLine(bits + static_cast<std::ptrdiff_t>(y) * stride + c, w, channels, half, edge, line);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c)
        BoxLine(bits + static_cast<std::ptrdiff_t>(x) * channels + c, h, stride, half, edge, line);
  }
}

QImage BlurredMask(const QImage& mask, qreal radius, int edge) {
  // A handful of masks, none larger than a full-screen glow, so that a style
  // of huge effects cannot make it grow; each is held twice, as the key too.
  static TImageMemo<TBlurKey> memo(8, 4 << 20);
  TBlurKey key{mask, radius, edge};
  if (const QImage* kept = memo.Find(key)) return *kept;
  QImage blurred = mask;
  Blur(blurred, 1, radius, edge);
  memo.Keep(std::move(key), blurred);
  return blurred;
}

}  // namespace fmx::platform
