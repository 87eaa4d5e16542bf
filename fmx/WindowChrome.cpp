/*
 * Sorts the parts of a self-drawn window frame and finds which resize part a point falls on.
 * ResizePartAt turns a point into an edge, a corner or Client; EdgesOf and CursorOf turn such a
 * part into the edges to move and the cursor to show. Results depend on the arguments alone.
 */
#include "fmx/WindowChrome.h"

namespace fmx {

unsigned EdgesOf(TChromePart part) {
  switch (part) {
    case TChromePart::Left:
      return weLeft;
    case TChromePart::Top:
      return weTop;
    case TChromePart::Right:
      return weRight;
    case TChromePart::Bottom:
      return weBottom;
    case TChromePart::TopLeft:
      return weTop | weLeft;
    case TChromePart::TopRight:
      return weTop | weRight;
    case TChromePart::BottomLeft:
      return weBottom | weLeft;
    case TChromePart::BottomRight:
      return weBottom | weRight;
    default:
      return weNone;
  }
}

bool IsResizePart(TChromePart part) {
  return EdgesOf(part) != weNone;
}

bool IsCaptionButton(TChromePart part) {
  return part == TChromePart::MinimizeButton || part == TChromePart::MaximizeButton ||
         part == TChromePart::CloseButton;
}

TCursor CursorOf(TChromePart part) {
  switch (part) {
    case TChromePart::Left:
    case TChromePart::Right:
      return crSizeWE;
    case TChromePart::Top:
    case TChromePart::Bottom:
      return crSizeNS;
    case TChromePart::TopLeft:
    case TChromePart::BottomRight:
      return crSizeNWSE;
    case TChromePart::TopRight:
    case TChromePart::BottomLeft:
      return crSizeNESW;
    default:
      return crDefault;
  }
}

TChromePart ResizePartAt(TPointF p, float width, float height, const TResizeBand& band) {
  // Negated as a whole, the test also sends a NaN coordinate to Client.
  if (!(p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height)) return TChromePart::Client;
  const bool left = p.X < band.Band;
  const bool right = p.X >= width - band.Band;
  const bool top = p.Y < band.Band;
  const bool bottom = p.Y >= height - band.Band;
  if (!left && !right && !top && !bottom) return TChromePart::Client;
  // Near a corner the band of either edge resizes both.
  const bool nearLeft = p.X < band.Corner;
  const bool nearRight = p.X >= width - band.Corner;
  const bool nearTop = p.Y < band.Corner;
  const bool nearBottom = p.Y >= height - band.Corner;
  // With the default band in a 300 x 200 window, (10, 3) lies in the top band only, but 10 < 16
  // makes it westward as well, giving TopLeft; (50, 3) gives Top.
  const bool westward = left || ((top || bottom) && nearLeft);
  // In a window narrower than two bands a point can be in both; left wins here, as top does below.
  const bool eastward = !westward && (right || ((top || bottom) && nearRight));
  const bool northward = top || ((left || right) && nearTop);
  const bool southward = !northward && (bottom || ((left || right) && nearBottom));
  if (northward && westward) return TChromePart::TopLeft;
  if (northward && eastward) return TChromePart::TopRight;
  if (southward && westward) return TChromePart::BottomLeft;
  if (southward && eastward) return TChromePart::BottomRight;
  if (northward) return TChromePart::Top;
  if (southward) return TChromePart::Bottom;
  if (westward) return TChromePart::Left;
  // Only eastward is left, since a point in no band has already returned.
  return TChromePart::Right;
}

}  // namespace fmx
