/*
 * Shows a bitmap inside the control's rectangle less its margins, placed by the wrap mode.
 * PictureArea gives the space, PictureRect places one copy in it, and Paint clips to the area and
 * draws either that copy or repeated tiles. The rectangles are computed on demand, so a changed
 * setting only has to ask for a repaint.
 */
#include "fmx/shapes/Image.h"

#include <algorithm>
#include <cmath>

#include "fmx/Accessibility.h"
#include "fmx/Canvas.h"
#include "fmx/Numbers.h"
#include "fmx/Properties.h"

namespace fmx {
namespace {

// Beyond this many tiles the picture is repeated by one fill.
constexpr long long kMaxTilesDrawnOneByOne = 1024;

TRectF Centered(const TRectF& area, float w, float h) {
  // A picture larger than the area overhangs equally on both sides: a width of 140 in 100 starts
  // 20 left of the area.
  float x = area.Left + (area.Width() - w) / 2;
  float y = area.Top + (area.Height() - h) / 2;
  return TRectF::FromSize(x, y, w, h);
}

TRectF Fitted(const TRectF& area, float w, float h) {
  // The smaller ratio lets both dimensions fit: a 50 by 50 picture in 200 by 100 is scaled by 2,
  // not 4. Neither w nor h may be zero, which PictureRect ensures by returning early for an empty
  // bitmap.
  float s = std::min(area.Width() / w, area.Height() / h);
  return Centered(area, w * s, h * s);
}

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner) {
  // Callers change the margins in place through BitmapMargins(), bypassing the setters here, so
  // this callback is what requests the repaint.
  bitmapMargins_.OnChange = [this] { Repaint(); };
}

void TImage::SetBitmap(const TBitmap& bitmap) {
  bitmap_ = bitmap;
  Repaint();
}

void TImage::SetWrapMode(TImageWrapMode m) {
  if (m == wrapMode_) return;
  wrapMode_ = m;
  Repaint();
}

TRectF TImage::PictureArea() const {
  const TRectF& m = bitmapMargins_.Rect();
  return {m.Left, m.Top, Width() - m.Right, Height() - m.Bottom};
}

TRectF TImage::PictureRect() const {
  if (bitmap_.IsEmpty()) return {};
  const TRectF area = PictureArea();
  const float w = static_cast<float>(bitmap_.Width());
  const float h = static_cast<float>(bitmap_.Height());
  switch (wrapMode_) {
    case TImageWrapMode::Original:
    case TImageWrapMode::Tile:
      return TRectF::FromSize(area.Left, area.Top, w, h);
    case TImageWrapMode::Fit:
      return Fitted(area, w, h);
    case TImageWrapMode::Stretch:
      return area;
    case TImageWrapMode::Center:
      return Centered(area, w, h);
    case TImageWrapMode::Place:
      if (w <= area.Width() && h <= area.Height()) return Centered(area, w, h);
      return Fitted(area, w, h);
  }
  return {};
}

void TImage::Paint(TCanvas& canvas) {
  const TRectF area = PictureArea();
  if (bitmap_.IsEmpty() || area.IsEmpty()) return;
  const TRectF source{0, 0, static_cast<float>(bitmap_.Width()),
                      static_cast<float>(bitmap_.Height())};
  const float opacity = AbsoluteOpacity();
  // The clip must not outlast this method, so every path below has to reach Restore().
  canvas.Save();
  canvas.IntersectClipRect(area);
  if (wrapMode_ == TImageWrapMode::Tile) {
    // Only the tiles that meet the visible part of the area.
    const TRectF visible = area.Intersect(canvas.ClipBounds());
    const float w = source.Right;
    const float h = source.Bottom;
    if (!visible.IsEmpty()) {
      // The first tile is snapped to the grid that starts at the area's corner, so a partial
      // repaint lines up with what is already drawn. With the area at 0, tiles 30 wide and a
      // visible part from 70 to 130, startX is 60 and three columns are drawn.
      const float startX = area.Left + std::floor((visible.Left - area.Left) / w) * w;
      const float startY = area.Top + std::floor((visible.Top - area.Top) / h) * h;
      const int columns = SaturatedInt(std::ceil((visible.Right - startX) / w));
      const int rows = SaturatedInt(std::ceil((visible.Bottom - startY) / h));
      // The product is taken as long long because two large int counts could overflow int. A grid
      // of 32 by 32 is still drawn tile by tile.
      if (static_cast<long long>(columns) * rows <= kMaxTilesDrawnOneByOne) {
        for (int row = 0; row < rows; ++row)
          for (int column = 0; column < columns; ++column)
            canvas.DrawBitmap(bitmap_, source,
                              TRectF::FromSize(startX + column * w, startY + row * h, w, h),
                              opacity);
      } else {
        // Many small tiles: one fill repeats the picture from the area's corner.
        TBrush tiles(TBrushKind::Bitmap);
        tiles.SetBitmap(bitmap_);
        tiles.SetWrapMode(TWrapMode::Tile);
        // The whole area is passed, not just the visible part, so the pattern does not shift with
        // the clip.
        canvas.FillRect(area, 0, 0, TCorners{}, opacity, tiles);
      }
    }
  } else {
    canvas.DrawBitmap(bitmap_, source, PictureRect(), opacity);
  }
  canvas.Restore();
}

void TImage::DescribeAccessible(TAccessibleInfo& info) const {
  // The base class fills in the description first, so that the role set here is the one that
  // stays.
  TControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Graphic;
}

const TPropertyTable& TImage::Properties() {
  using W = TImageWrapMode;
  static const TPropertyTable table =
      TPropertyTable::Of<TImage>()
          .Picture("Bitmap", &TImage::Bitmap, &TImage::SetBitmap)
          .Alias("MultiResBitmap", "Bitmap")
          .Enum("WrapMode",
                TValueNames::Of<W>("image wrap mode", {{"Original", W::Original},
                                                       {"Fit", W::Fit},
                                                       {"Stretch", W::Stretch},
                                                       {"Tile", W::Tile},
                                                       {"Center", W::Center},
                                                       {"Place", W::Place}}),
                &TImage::WrapMode, &TImage::SetWrapMode)
          .Object("BitmapMargins", [](TImage& i) -> TBounds& { return i.BitmapMargins(); });
  return table;
}

}  // namespace fmx
