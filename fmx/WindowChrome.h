// What each point of a window that draws its own frame is to the window
// system: the caption that drags it, the caption buttons, the edges that
// resize it, or the client area that the program handles itself.
//
// One map answers for every platform. The form puts it together
// (TCustomForm::ChromePartAt): the resize band along the window's edges is
// the form's, the caption strip and its buttons are told by whoever draws
// them (an IWindowChrome, such as a title bar frame). Windows reads the map
// for its hit-test; elsewhere the form itself shows the resize cursors and
// hands a press on an edge to the window system.
#pragma once

#include "fmx/Types.h"

namespace fmx {

enum class TChromePart {
  Client,          // the program's own: controls, or nothing of the frame
  Caption,         // the strip that moves the window: no control of its own there
  CaptionControl,  // a control on the strip that takes the pointer itself (menu labels)
  MinimizeButton,
  MaximizeButton,
  CloseButton,
  Left,
  Top,
  Right,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

// The edges a resize moves, as bits.
enum TWindowEdge : unsigned {
  weNone = 0,
  weLeft = 1,
  weTop = 2,
  weRight = 4,
  weBottom = 8,
};

// The edges that a resize part moves (weNone for every other part).
unsigned EdgesOf(TChromePart part);
bool IsResizePart(TChromePart part);
bool IsCaptionButton(TChromePart part);
// The resize cursor of an edge part (crDefault for every other part).
TCursor CursorOf(TChromePart part);

// The resize band inside a window's edges, in device-independent pixels:
// `band` wide along each edge, and a corner wherever the point is in one
// edge's band within `corner` of the edge across it.
struct TResizeBand {
  float Band = 6;
  float Corner = 16;
};

// The part of the band of a width x height client area at `p`, or Client
// when `p` lies inside it.
TChromePart ResizePartAt(TPointF p, float width, float height, const TResizeBand& band);

// Whoever draws a form's caption strip tells what lies where on it. Points
// are the form's client coordinates. Anything that is not on the strip is
// Client.
class IWindowChrome {
 public:
  virtual ~IWindowChrome() = default;
  virtual TChromePart ChromePartAt(TPointF p) const = 0;
};

}  // namespace fmx
