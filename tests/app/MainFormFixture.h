// The real main window, read from its real layouts, driven through the
// form's own pointer dispatch and the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/uMain.h"
#include "fmx/Application.h"
#include "support/FakeFormWindow.h"
#include "support/TestEnvironment.h"
#include "titlebar/uTitleBar.h"

// Reads the title bar's private fields (the class names it as a friend) and
// the menus' state (the controller's own readers); events go in as the
// pointer and the keys raise them.
class TTitleBarProbe {
 public:
  explicit TTitleBarProbe(TfraTitleBar& frame) : f(frame) {}

  // The menus' controller, to hand it events through its entry point.
  TMenuController& Menus() { return *f.menus_; }
  const std::string& StyleN() const { return f.f_StyleN; }
  bool MenuShown() const { return f.Menus().Shown(); }
  bool MouseLeft() const { return f.Menus().PointerLeft(); }
  bool MouseDowned() const { return f.f_MouseDowned; }
  fmx::TPointF MouseDownPosition() const { return f.f_MouseDownPosition; }
  fmx::TControl* Captured() const { return f.Menus().Captured(); }
  bool Capturing() const { return f.Menus().Capturing(); }
  bool BarHasKeys() const { return f.Menus().BarHasKeys(); }
  const fmx::TNotifyEvent& SavedClick() const { return f.Menus().SavedClick(); }
  const fmx::TNotifyEvent& SavedLeave() const { return f.Menus().SavedLeave(); }
  fmx::TRectangle* Bar() const { return f.f_主菜单高亮显示条.get(); }
  const fmx::TBrush& HighlightFill() const { return *f.f_子菜单高亮背景颜色; }
  const fmx::TStrokeBrush& HighlightStroke() const { return *f.f_子菜单高亮边框颜色; }
  const fmx::TBrush& StandardFill() const { return *f.f_子菜单标准背景颜色; }
  const fmx::TStrokeBrush& StandardStroke() const { return *f.f_子菜单标准边框颜色; }

  fmx::TAlphaColor ChangeAlpha(fmx::TAlphaColor c, float o) const {
    return f.__KF_更改颜色透明度(c, o);
  }
  void HideAll() { f.__KF_隐藏全部子菜单(); }
  void RepaintHost() { f.__KF_重画窗体清除多级菜单的残影(); }

  // The handlers the frame attaches in code, as slots to compare with.
  fmx::TNotifyEvent ItemClick() const { return {&f, &TfraTitleBar::__KF_子菜单_OnClick}; }
  fmx::TNotifyEvent MenuEnter() const { return {&f, &TfraTitleBar::__KF_菜单_OnMouseEnter}; }
  fmx::TNotifyEvent MenuLeave() const { return {&f, &TfraTitleBar::__KF_菜单_OnMouseLeave}; }
  fmx::TMouseEvent MenuDown() const { return {&f, &TfraTitleBar::__KF_主菜单_OnMouseDown}; }
  fmx::TNotifyEvent HookedClick() const {
    return {&f, &TfraTitleBar::__KF_HoveredControlCustomer_Click};
  }
  fmx::TNotifyEvent HookedLeave() const {
    return {&f, &TfraTitleBar::__KF_HoveredControlCustomer_MouseLeave};
  }
  fmx::TNotifyEvent CaptionStyle() const {
    return {&f, &TfraTitleBar::__KF_Label_MinMaxClose_OnApplyStyleLookup};
  }
  fmx::TNotifyEvent CaptionClick() const {
    return {&f, &TfraTitleBar::__KF_Label_MinMaxClose_OnClick};
  }
  fmx::TNotifyEvent CaptionEnter() const {
    return {&f, &TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseEnter};
  }
  fmx::TNotifyEvent CaptionLeave() const {
    return {&f, &TfraTitleBar::__KF_Label_MinMaxClose_FontColor_OnMouseLeave};
  }

 private:
  TfraTitleBar& f;
};

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMainForm();
    form = new TfrmMain(&fmx::Application());
    bar = form->fraTitleBar;
    ASSERT_NE(bar, nullptr);
    probe = std::make_unique<TTitleBarProbe>(*bar);
  }
  void TearDown() override {
    probe.reset();
    delete form;
  }

  // Form coordinates of a control's centre (or of a point inside it).
  static fmx::TPointF At(const fmx::TControl& c, float fx = 0.5f, float fy = 0.5f) {
    return c.LocalToAbsolute({c.Width() * fx, c.Height() * fy});
  }

  void MoveTo(fmx::TPointF p) { form->MouseMove({}, p.X, p.Y); }
  void MoveTo(const fmx::TControl& c) { MoveTo(At(c)); }
  void Press(fmx::TPointF p, fmx::TMouseButton b = fmx::TMouseButton::mbLeft) {
    form->MouseMove({}, p.X, p.Y);
    form->MouseDown(b, {}, p.X, p.Y);
  }
  void Release(fmx::TPointF p, fmx::TMouseButton b = fmx::TMouseButton::mbLeft) {
    form->MouseUp(b, {}, p.X, p.Y);
  }
  void Click(fmx::TPointF p) {
    Press(p);
    Release(p);
  }
  void Click(const fmx::TControl& c) { Click(At(c)); }
  // A press and release where the pointer already rests: no move first.
  void ClickStill() {
    const fmx::TPointF p = form->MousePos();
    form->MouseDown(fmx::TMouseButton::mbLeft, {}, p.X, p.Y);
    form->MouseUp(fmx::TMouseButton::mbLeft, {}, p.X, p.Y);
  }
  // Whether the latest repaint request covers the whole client area.
  bool LastRepaintCoversTheWindow() const {
    const fmx::TRectF r = form->LastInvalidatedRect();
    return r.Left <= 0 && r.Top <= 0 && r.Right >= form->ClientWidth() &&
           r.Bottom >= form->ClientHeight();
  }
  void Press(const fmx::TControl& c) { Press(At(c)); }
  // One period of the menu timer.
  static void Tick() { test::Timers().Advance(100); }

  TfrmMain* form = nullptr;
  TfraTitleBar* bar = nullptr;
  std::unique_ptr<TTitleBarProbe> probe;
};

// The main window in a fake window that records what the form asks of the
// window system, placed at (100, 50); `canSetPosition` false stands for a
// window system that places windows itself (Wayland).
template <bool canSetPosition>
class MainFormOnFakeWindowTest : public MainFormTest {
 protected:
  void SetUp() override {
    windows.emplace(canSetPosition);
    MainFormTest::SetUp();
    form->EnsureStyled();  // the caption buttons get their handlers
    form->SetLeft(100);
    form->SetTop(50);
    log().positionsSet = 0;
  }
  void TearDown() override {
    MainFormTest::TearDown();
    windows.reset();
  }
  test::TFakeWindowLog& log() { return windows->Log(); }

  std::optional<test::TFakeWindowScope> windows;
};
