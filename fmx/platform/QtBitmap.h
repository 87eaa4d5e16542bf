// The pixels behind a TBitmap, and the platform's way in to them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>
#include <string>

#include "fmx/Bitmap.h"

namespace fmx::platform {

// Who a picture is, for keeping what painting makes of it: the same as long
// as its pixels are.
struct TPictureId {
  qint64 value = 0;
  bool encoded = false;  // a picture not decoded yet, by its serial; else its pixels' cache key
  bool operator==(const TPictureId&) const = default;
};

// Pixels are kept premultiplied: that is what QPainter draws fastest.
class TImageData {
 public:
  TImageData() = default;
  explicit TImageData(QImage image) : image_(std::move(image)) {}
  // A picture decoded when its pixels are first needed (most pictures of a
  // layout, the menu icons among them, are not shown at start); `size` comes
  // from its header.
  TImageData(QByteArray encoded, QSize size);
  QImage& Image() {
    Decode();
    return image_;
  }
  const QImage& Image() const {
    Decode();
    return image_;
  }
  QSize Size() const { return Decoded() ? image_.size() : size_; }
  bool Decoded() const { return encoded_.isEmpty(); }
  TPictureId Id() const {
    return Decoded() ? TPictureId{image_.cacheKey(), false} : TPictureId{serial_, true};
  }
  // The picture smoothly scaled to `size`. One not decoded yet is decoded
  // for this and not kept: a picture only ever drawn at another size than
  // its own (an avatar far larger than its place) holds no pixels of its own.
  QImage ScaledTo(QSize size) const;
  // The same picture at twice the density (for scales above 1), or null:
  // the resource "name@2x.ext" beside the "name.ext" this picture came
  // from, looked up when first asked (a window at scale 1 never asks).
  const TImageData* DenseData() const;
  void SetDenseSource(std::string resourcePath) { denseSource_ = std::move(resourcePath); }
  void DropDense() {
    denseSource_.clear();
    dense_.reset();
  }

 private:
  void Decode() const;

  mutable QImage image_;
  mutable QByteArray encoded_;
  QSize size_;
  qint64 serial_ = 0;                // of an encoded picture
  mutable std::string denseSource_;  // not looked up yet
  mutable std::shared_ptr<const TImageData> dense_;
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
  // The bitmap's pixels and where they came from, as they are kept.
  static std::shared_ptr<platform::TImageData>& Data(TBitmap& bitmap) { return bitmap.data_; }
  static std::string& Source(TBitmap& bitmap) { return bitmap.source_; }
};

}  // namespace fmx
