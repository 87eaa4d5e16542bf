// The pixels behind a TBitmap, and the platform's way in to them.
#pragma once

#include <QImage>

#include "fmx/Bitmap.h"

namespace fmx::platform {

// Pixels are kept premultiplied: that is what QPainter draws fastest.
class TImageData {
 public:
  TImageData() = default;
  explicit TImageData(QImage image) : image_(std::move(image)) {}
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  // The same picture at twice the density (for scales above 1), or null.
  const QImage& Dense() const { return dense_; }
  void SetDense(QImage dense) { dense_ = std::move(dense); }

 private:
  QImage image_;
  QImage dense_;
};

inline constexpr QImage::Format kBitmapFormat = QImage::Format_ARGB32_Premultiplied;

}  // namespace fmx::platform

namespace fmx {

// Reaches a bitmap's pixels from the platform layer.
class TBitmapAccess {
 public:
  // The picture; a null image when the bitmap is empty.
  static const QImage& Image(const TBitmap& bitmap);
  // The picture for writing: unshared from any copies of the bitmap first
  // (and no longer tied to the resource it was loaded from).
  static QImage& MutableImage(TBitmap& bitmap);
  // Replaces the pixels (converted to the bitmap format); keeps the source.
  static void SetImage(TBitmap& bitmap, QImage image);
  // The picture at twice the density, loaded with it from a resource
  // "name@2x.ext" beside "name.ext"; a null image when there is none.
  static const QImage& DenseImage(const TBitmap& bitmap);
};

}  // namespace fmx
