// The form's side of a window that draws its own frame: what each point is
// to the window system (fmx/WindowChrome.h).
#include "fmx/Form.h"
#include "fmx/InputTrace.h"

namespace fmx {

TChromePart TCustomForm::ChromePartAt(TPointF p) const {
  if (!chrome_) return TChromePart::Client;
  const TChromePart part = chrome_->ChromePartAt(p);
  // The caption's buttons and controls keep the pointer, even on the edge.
  if (IsCaptionButton(part)) return part;
  if (part == TChromePart::CaptionControl) return TChromePart::Client;
  if (windowState_ == TWindowState::wsNormal) {
    const TResizeBand& band = part == TChromePart::Caption ? kCaptionResizeBand : kResizeBand;
    const TChromePart edge =
        ResizePartAt(p, static_cast<float>(clientWidth_), static_cast<float>(clientHeight_), band);
    if (edge != TChromePart::Client) return edge;
  }
  return part;
}

TChromePart TCustomForm::HostChromePartAt(float x, float y) {
  return ChromePartAt({x, y});
}

// ---- the band in dispatch
//
// Where the window system hit-tests the window itself (Windows), presses on
// the band never reach the form; elsewhere the form plays the frame's part:
// the resize cursor over the band, and a left press there handed to the
// window system, which resizes with its own snapping and edge resistance.

TChromePart TCustomForm::FrameEdgeAt(TPointF p) const {
  // A drag that started inside keeps its hover across the band.
  if (buttonHeld_ || frameResizing_) return TChromePart::Client;
  // Most points are nowhere near an edge: the caption's map is asked only
  // inside the widest band.
  const float w = static_cast<float>(clientWidth_);
  const float h = static_cast<float>(clientHeight_);
  if (ResizePartAt(p, w, h, kResizeBand) == TChromePart::Client) return TChromePart::Client;
  const TChromePart part = ChromePartAt(p);
  return IsResizePart(part) ? part : TChromePart::Client;
}

bool TCustomForm::PressOnFrame(TMouseButton button, TPointF p) {
  if (button != TMouseButton::mbLeft || captured_) return false;
  const TChromePart edge = FrameEdgeAt(p);
  if (edge == TChromePart::Client) return false;
  // Settled on the frame first, as any press settles the hover at its point
  // (over the band: no control hovered, the edge's part kept).
  SettlePointer(p);
  if (!window_->BeginSystemResize(EdgesOf(edge))) return false;
  frameResizing_ = true;
  buttonHeld_ = true;
  TraceInput("resize", p, nullptr);
  RefreshCursor();
  return true;
}

bool TCustomForm::ReleaseOnFrame(TMouseButton button, TPointF p) {
  if (!frameResizing_ || button != TMouseButton::mbLeft) return false;
  frameResizing_ = false;
  buttonHeld_ = false;
  TraceInput("up", p, nullptr);
  // The window has its new size; the pointer is wherever the resize left it.
  SettlePointer(p);
  RefreshCursor();
  return true;
}

}  // namespace fmx
