// Placing the parts of a control's look that the control positions itself
// (a track bar's thumb, a scroll bar's arrows). Rectangles are given in the
// control's own coordinates; a part nested inside another part of the look
// is placed relative to its parent part.
#pragma once

#include "fmx/Control.h"

namespace fmx {

// The offset of `part`'s parent from `control`'s origin.
inline TPointF PartParentOffset(const TControl& control, const TControl& part) {
  TPointF offset;
  for (const TControl* c = part.ParentControl(); c && c != &control; c = c->ParentControl())
    offset = offset + c->Position().Point();
  return offset;
}

inline void PlacePart(const TControl& control, TControl* part, const TRectF& r) {
  if (!part) return;
  TPointF offset = PartParentOffset(control, *part);
  part->SetAlign(TAlignLayout::None);
  part->SetBounds(r.Left - offset.X, r.Top - offset.Y, r.Width(), r.Height());
}

}  // namespace fmx

namespace fmx {

// A part's rectangle in `control`'s coordinates.
inline TRectF PartRect(const TControl& control, const TControl& part) {
  TPointF offset = PartParentOffset(control, part);
  return part.BoundsRect().Offset(offset.X, offset.Y);
}

}  // namespace fmx
