// The strip as the window system sees it: the three glyphs are the caption
// buttons, the strip's own empty area is the caption, and whatever control
// stands on it (menu labels, the avatar) or opens from it (the menus'
// panels) keeps the pointer to itself.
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
    // Below the strip only the open menus are the frame's: they keep the
    // pointer even where they reach the window's edge.
    return hit && hit->Owner() == this ? TChromePart::CaptionControl : TChromePart::Client;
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
