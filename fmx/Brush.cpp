#include "fmx/Brush.h"

namespace fmx {

void TBrush::Assign(const TBrush& source) {
  if (&source == this) return;
  kind_ = source.kind_;
  color_ = source.color_;
  gradient_ = source.gradient_;
  bitmap_ = source.bitmap_;
  wrap_ = source.wrap_;
  Changed();
}

bool TBrush::PaintsNothing() const {
  switch (kind_) {
    case TBrushKind::None:
      return true;
    case TBrushKind::Solid:
      return AlphaOf(color_) == 0;
    case TBrushKind::Bitmap:
      return bitmap_.IsEmpty();
    default:
      return false;
  }
}

void TStrokeBrush::Assign(const TBrush& source) {
  if (auto* stroke = dynamic_cast<const TStrokeBrush*>(&source)) {
    thickness_ = stroke->thickness_;
    cap_ = stroke->cap_;
    join_ = stroke->join_;
    dash_ = stroke->dash_;
  }
  TBrush::Assign(source);
}

}  // namespace fmx
