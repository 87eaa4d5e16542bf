// What a person can see of a control where it stands: the part of it inside
// the form's client area (and inside every parent that clips it), unless a
// control drawn above it covers that part whole. Tab passes a control that
// cannot be seen, and screen readers hear it is not showing.
#pragma once

#include "fmx/Types.h"

namespace fmx {

class TControl;

// A control counts as seen when, in each direction, at least this much of
// it shows (or all of it, where it is smaller): a sliver at the window's
// edge is not something a person can make out.
inline constexpr float kSeenAtLeast = 16;

// The part of `control` inside its form's client area and its clipping
// parents, in form coordinates; empty when it is hidden or on no form.
TRectF VisiblePart(const TControl& control);

// Whether a person can see `control`: shown, enough of it inside the client
// area, and that part not covered whole by one control drawn above it that
// hides what is below it (TControl::HidesWhatIsBelow: an opaque rectangle;
// a layout, a frame or a selection's frame is see-through).
bool IsSeen(const TControl& control);

}  // namespace fmx
