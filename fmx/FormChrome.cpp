// The form's side of a window that draws its own frame: what each point is
// to the window system (fmx/WindowChrome.h).
#include "fmx/Form.h"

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

}  // namespace fmx
