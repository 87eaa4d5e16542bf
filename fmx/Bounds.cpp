/*
 * Publishes the coordinates of a position and the four edges of a bounds object as named float
 * properties, bound to the ordinary getters and setters so that a write by name also runs the
 * change callbacks.
 */
#include "fmx/Bounds.h"

#include "fmx/Properties.h"

namespace fmx {

const TPropertyTable& TPosition::Properties() {
  // Built on the first call, then shared by all later ones.
  static const TPropertyTable table = TPropertyTable::Of<TPosition>()
                                          .Float("X", &TPosition::X, &TPosition::SetX)
                                          .Float("Y", &TPosition::Y, &TPosition::SetY);
  return table;
}

const TPropertyTable& TBounds::Properties() {
  static const TPropertyTable table = TPropertyTable::Of<TBounds>()
                                          .Float("Left", &TBounds::Left, &TBounds::SetLeft)
                                          .Float("Top", &TBounds::Top, &TBounds::SetTop)
                                          .Float("Right", &TBounds::Right, &TBounds::SetRight)
                                          .Float("Bottom", &TBounds::Bottom, &TBounds::SetBottom);
  return table;
}

}  // namespace fmx
