// TImage: a control that shows a picture.
#pragma once

#include "fmx/Bitmap.h"
#include "fmx/Bounds.h"
#include "fmx/Control.h"

namespace fmx {

// How the picture is placed in its area (the control less BitmapMargins):
// Original at its own size at the top-left; Fit scaled up or down to fit,
// keeping its aspect ratio, centred; Stretch over the whole area; Tile
// repeated from the top-left; Center at its own size, centred; Place at its
// own size, centred, unless too large, then as Fit. Whatever falls outside
// the area is cut off.
enum class TImageWrapMode { Original, Fit, Stretch, Tile, Center, Place };

class TImage : public TControl {
  FMX_CLASS(TImage, TControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TImage(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  const TBitmap& Bitmap() const { return bitmap_; }
  void SetBitmap(const TBitmap& bitmap);
  TImageWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(TImageWrapMode m);
  // Space kept free inside the control's rectangle around the picture.
  TBounds& BitmapMargins() { return bitmapMargins_; }
  const TBounds& BitmapMargins() const { return bitmapMargins_; }

  // The control's rectangle less the bitmap margins.
  TRectF PictureArea() const;
  // Where one copy of the picture lands in local coordinates (for Tile, the
  // first tile); empty without a picture.
  TRectF PictureRect() const;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  TBitmap bitmap_;
  TImageWrapMode wrapMode_ = TImageWrapMode::Fit;
  TBounds bitmapMargins_;
};

}  // namespace fmx
