// The strip as the window system sees it: the three glyphs are the caption
// buttons, the strip's own empty area is the caption, and whatever control
// stands on it (menu labels, the avatar) or opens from it (the menus'
// panels, the window's menu) keeps the pointer to itself.
#include "titlebar/uTitleBar.h"

using namespace fmx;

TChromePart TfraTitleBar::ChromePartAt(TPointF p) const {
  if (!AbsoluteVisible()) return TChromePart::Client;
  const std::pair<const TLabel*, TChromePart> buttons[] = {
      {lblMinBtn, TChromePart::MinimizeButton},
      {lblMaxBtn, TChromePart::MaximizeButton},
      {lblCloseBtn, TChromePart::CloseButton},
  };
  for (const auto& [button, part] : buttons)
    if (button->AbsoluteVisible() && button->AbsoluteRect().Contains(p)) return part;
  auto* form = dynamic_cast<const TCustomForm*>(Owner());
  const TControl* hit = form ? form->ObjectAtPoint(p) : nullptr;
  if (!layTitleBar->AbsoluteRect().Contains(p)) {
    // Below the strip only what opens from it is the frame's (the menus'
    // panels, the window's menu): it keeps the pointer even where it
    // reaches the window's edge.
    for (const TControl* c = hit; c; c = c->ParentControl())
      if (c == this) return TChromePart::CaptionControl;
    return TChromePart::Client;
  }
  if (!hit || hit == layTitleBar || hit == rectTitleBarBG) return TChromePart::Caption;
  return TChromePart::CaptionControl;
}

bool TfraTitleBar::GlyphActs(const TFmxObject& glyph) const {
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  if (!form) return true;
  if (&glyph == lblMinBtn) return form->Window().Honours(TWindowState::wsMinimized);
  if (&glyph == lblMaxBtn)
    return form->WindowState() != TWindowState::wsNormal ||
           form->Window().Honours(TWindowState::wsMaximized);
  return true;
}
