// The strip's side of the window's menu (WindowMenu.h): the panel takes the
// look of the other menus, the glyphs do its commands, and a window that
// loses the keyboard lets go of the Alt it saw pressed.
#include "titlebar/uTitleBar.h"

using namespace fmx;

void TfraTitleBar::SetUpWindowMenu() {
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  if (!form) return;
  TWindowMenu::TLook look;
  look.Panel = rect_SMBG_File;
  look.HighlightFill = f_子菜单高亮背景颜色.get();
  look.HighlightStroke = f_子菜单高亮边框颜色.get();
  look.StandardFill = f_子菜单标准背景颜色.get();
  look.StandardStroke = f_子菜单标准边框颜色.get();
  windowMenu_ = std::make_unique<TWindowMenu>(
      *form, *this, *layTitleBar, look, TWindowMenu::TGlyphs{lblMinBtn, lblMaxBtn, lblCloseBtn});
  form->AddActivationObserver(TNotifyEvent(this, &TfraTitleBar::WindowActivationChanged));
}

void TfraTitleBar::WindowActivationChanged(TObject* Sender) {
  auto* form = dynamic_cast<TCustomForm*>(Sender);
  if (!form || form->Active()) return;
  menus_->Handle({TMenuInput::TKind::Deactivated});
  windowMenu_->Close();
}
