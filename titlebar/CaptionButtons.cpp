// The caption buttons: their look once the style applies, the glow under the
// pointer, what a click does to the window, and the keys (Tab to reach them,
// Return or Space to press). The double-click on the strip is the maximize
// button's click.
#include "fmx/Keys.h"
#include "titlebar/uTitleBar.h"

using namespace fmx;

void TfraTitleBar::__KF_Label_MinMaxClose_OnApplyStyleLookup(TObject* Sender) {
  auto* button = dynamic_cast<TLabel*>(Sender);
  if (!button) return;
  button->SetStyledSettings(
      TStyledSettings::Of(TStyledSettings::Style | TStyledSettings::FontColor));
  button->TextSettings().SetFamily(c_主题条控制按钮和标题字体名称);
  button->TextSettings().SetSize(c_主题条控制按钮和标题字体大小);
  button->TextSettings().SetHorzAlign(TTextAlign::Center);
  button->SetAutoSize(false);
  button->SetWidth(button->Height());
  f_StyleN = RoleTag(*button);
  if (const std::optional<TCaptionButton> which = CaptionButtonOf(*button))
    button->SetText(FactsOf(*which).Glyph);
  button->OnMouseEnter =
      TNotifyEvent(this, &TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseEnter);
  button->OnMouseLeave =
      TNotifyEvent(this, &TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseLeave);
  button->OnClick = TNotifyEvent(this, &TfraTitleBar::__KF_Label_MinMaxClose_OnClick);
}

void TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseEnter(TObject* Sender) {
  auto* button = dynamic_cast<TFmxObject*>(Sender);
  if (!button || !GlyphActs(*button)) return;
  f_StyleN = RoleTag(*button);
  if (const std::optional<TCaptionButton> which = CaptionButtonOf(*button))
    InnerGlowEffect->SetGlowColor(FactsOf(*which).Glow);
  InnerGlowEffect->SetParent(button);
  InnerGlowEffect->SetEnabled(true);
}

void TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseLeave(TObject* /*Sender*/) {
  InnerGlowEffect->SetEnabled(false);
}

void TfraTitleBar::__KF_Label_MinMaxClose_OnClick(TObject* Sender) {
  auto* button = dynamic_cast<TFmxObject*>(Sender);
  if (button && !GlyphActs(*button)) return;
  f_StyleN = button ? RoleTag(*button) : std::string();
  auto* form = dynamic_cast<TForm*>(Owner());
  const std::optional<TCaptionButton> which = button ? CaptionButtonOf(*button) : std::nullopt;
  if (!form || !which) return;
  switch (*which) {
    case TCaptionButton::Close:
      // Closing may take the whole window (and this frame) with it.
      form->Close();
      return;
    case TCaptionButton::Minimize:
      form->SetWindowState(TWindowState::wsMinimized);
      lblMaxBtn->SetText(kMaximizeGlyph);
      return;
    case TCaptionButton::Maximize:
      if (form->WindowState() == TWindowState::wsNormal) {
        form->SetWindowState(TWindowState::wsMaximized);
        lblMaxBtn->SetText(kRestoreGlyph);
      } else {
        form->SetWindowState(TWindowState::wsNormal);
        lblMaxBtn->SetText(kMaximizeGlyph);
      }
      return;
  }
}

void TfraTitleBar::layTitleBarDblClick(TObject* /*Sender*/) {
  const TNotifyEvent click = lblMaxBtn->OnClick;
  click(lblMaxBtn);
}

// ---------------------------------------------------------------- keys

void TfraTitleBar::SetUpCaptionButtonKeys() {
  // The caption buttons take the focus from Tab, left to right; a press of
  // the pointer leaves the focus alone, as it always has.
  int order = 0;
  for (TLabel* button : {lblMinBtn, lblMaxBtn, lblCloseBtn}) {
    button->SetCanFocus(true);
    button->SetPressFocus(false);
    button->SetTabOrder(order++);
    button->OnKeyDown = TKeyEvent(this, &TfraTitleBar::CaptionButtonKeyDown);
  }
}

void TfraTitleBar::CaptionButtonKeyDown(TObject* Sender, int& Key, char32_t& KeyChar,
                                        TShiftState Shift) {
  auto* button = dynamic_cast<TControl*>(Sender);
  if (!button || !Shift.NoModifiers() || (Key != vkReturn && Key != vkSpace)) return;
  Key = 0;
  KeyChar = 0;
  // Whatever OnClick holds now, as a click of the pointer would find it.
  button->PerformClick();
}
