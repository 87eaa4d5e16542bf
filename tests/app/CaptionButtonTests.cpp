// Minimize, maximize/restore and close, drawn as glyph labels.
#include "MainFormFixture.h"
#include "fmx/styles/StyleManager.h"
#include "support/FakeFormWindow.h"

using namespace fmx;

namespace {

// Drives the title bar's three glyph labels and checks their look, their hover glow and what they
// do to the window. The fixture styles the form during set-up, so each test built on it begins
// with the style handler already run. The labels share their click, enter, leave and style
// handlers, and a single glow effect moves between them, so the tests visit the buttons in turn to
// catch state carried from one to the next. Two tests do without the fixture: one clicks a frame
// that has no form, the other uses a fake window system that refuses to minimize or maximize.
class CaptionButtons : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->EnsureStyled();
  }
  void ExpectStyled(TLabel* b, const std::string& glyph) {
    SCOPED_TRACE(b->Name());
    // Family and Size are absent from the set, so the label's own Webdings at 16 holds, while the
    // font colour is left to the style.
    EXPECT_EQ(b->StyledSettings(),
              TStyledSettings::Of(TStyledSettings::Style | TStyledSettings::FontColor));
    EXPECT_EQ(b->TextSettings().Font().Family, "Webdings");
    EXPECT_EQ(b->TextSettings().Font().Size, 16);
    EXPECT_EQ(b->TextSettings().HorzAlign(), TTextAlign::Center);
    EXPECT_FALSE(b->AutoSize());
    EXPECT_EQ(b->Width(), b->Height());
    EXPECT_EQ(b->Width(), 32);
    EXPECT_EQ(b->Text(), glyph);
    // The same handler is expected on all three labels, so a click has to tell them apart by its
    // sender.
    EXPECT_EQ(b->OnClick, probe->CaptionClick());
    EXPECT_EQ(b->OnMouseEnter, probe->CaptionEnter());
    EXPECT_EQ(b->OnMouseLeave, probe->CaptionLeave());
    EXPECT_EQ(b->OnApplyStyleLookup, probe->CaptionStyle());
  }
};

TEST_F(CaptionButtons, StyleHandlerDressesTheButtonsAndRunsAgainOnEveryRestyle) {
  ExpectStyled(bar->lblMinBtn, "0");
  ExpectStyled(bar->lblMaxBtn, "1");
  ExpectStyled(bar->lblCloseBtn, "r");
  // The glyphs take the style's label colour, not the stored white.
  EXPECT_EQ(bar->lblMinBtn->ResultingTextSettings().FontColor(), 0xFFE0E0E0u);

  // Maximized through the button, then restyled: the window stays
  // maximized, the glyph goes back to "1" and lost handlers come back.
  Click(*bar->lblMaxBtn);
  ASSERT_EQ(form->WindowState(), TWindowState::wsMaximized);
  ASSERT_EQ(bar->lblMaxBtn->Text(), "2");
  // Cleared so that the check after the restyle can pass only if the handler has been assigned
  // again.
  bar->lblCloseBtn->OnClick = nullptr;
  // Every step of the handler shows: the buttons start the restyle far from
  // how it leaves them.
  for (TLabel* b : {bar->lblMinBtn, bar->lblMaxBtn, bar->lblCloseBtn}) {
    // Shares no flag with the set ExpectStyled wants, which is Style and FontColor.
    b->SetStyledSettings(TStyledSettings::Of(TStyledSettings::Family | TStyledSettings::Size));
    b->TextSettings().SetFamily("Sans");
    b->TextSettings().SetSize(9);
    b->TextSettings().SetHorzAlign(TTextAlign::Leading);
    b->SetAutoSize(true);
    b->SetWidth(50);
    b->SetText("x");
    b->OnMouseEnter = nullptr;
    b->OnMouseLeave = nullptr;
  }
  bar->lblMaxBtn->OnClick = nullptr;
  form->SetStyleBook(nullptr);
  form->EnsureStyled();
  EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
  ExpectStyled(bar->lblMinBtn, "0");
  ExpectStyled(bar->lblMaxBtn, "1");
  ExpectStyled(bar->lblCloseBtn, "r");
  // The next click restores and keeps "1".
  Click(*bar->lblMaxBtn);
  // The click follows the window's state, not the glyph: the label showed "1" while the window was
  // maximized, and the click still restored it.
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
}

TEST_F(CaptionButtons, HoverGlowsGoldOrRedInsideTheHoveredButton) {
  TInnerGlowEffect* glow = bar->InnerGlowEffect;
  const struct {
    TLabel* button;
    TAlphaColor colour;
  } path[] = {{bar->lblMinBtn, TAlphaColors::Gold},
              {bar->lblCloseBtn, TAlphaColors::Red},
              {bar->lblMaxBtn, TAlphaColors::Gold}};
  // The order matters: gold, red, then gold again shows that the colour is set on each entry and
  // that red does not linger after the close button.
  for (const auto& step : path) {
    // Straight from one button to the next.
    MoveTo(*step.button);
    EXPECT_EQ(glow->Parent(), step.button);
    EXPECT_EQ(glow->GlowColor(), step.colour);
    EXPECT_TRUE(glow->Enabled());
  }
  MoveTo({400, 10});
  EXPECT_FALSE(glow->Enabled());
  // Leaving only disables the effect; its parent and colour stay as the last hovered button set
  // them.
  EXPECT_EQ(glow->Parent(), bar->lblMaxBtn);
  EXPECT_EQ(glow->GlowColor(), TAlphaColors::Gold);
}

TEST_F(CaptionButtons, WindowStateTable) {
  using W = TWindowState;
  enum class Act { Min, Max, DblClick };
  const struct {
    W from;
    Act act;
    W to;
    const char* glyph;
  } cases[] = {
      {W::wsNormal, Act::Min, W::wsMinimized, "1"},
      {W::wsNormal, Act::Max, W::wsMaximized, "2"},
      {W::wsNormal, Act::DblClick, W::wsMaximized, "2"},
      {W::wsMaximized, Act::Min, W::wsMinimized, "1"},
      {W::wsMaximized, Act::Max, W::wsNormal, "1"},
      {W::wsMaximized, Act::DblClick, W::wsNormal, "1"},
      {W::wsMinimized, Act::Min, W::wsMinimized, "1"},
      {W::wsMinimized, Act::Max, W::wsNormal, "1"},
      {W::wsMinimized, Act::DblClick, W::wsNormal, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.from) << " act " << int(c.act));
    // The rows share one form, so each first forces its own starting state, whatever the row
    // before it left behind.
    form->SetWindowState(c.from);
    // No row expects this glyph, and it is written after the state is set. A pass therefore proves
    // that the action wrote the label, even where the state does not change, as when minimizing a
    // minimized window.
    bar->lblMaxBtn->SetText("?");
    switch (c.act) {
      case Act::Min:
        // The handlers are called directly with their control as sender, so no pointer position or
        // hit test is involved, even for a minimized window.
        bar->lblMinBtn->OnClick(bar->lblMinBtn);
        break;
      case Act::Max:
        bar->lblMaxBtn->OnClick(bar->lblMaxBtn);
        break;
      case Act::DblClick:
        bar->layTitleBar->OnDblClick(bar->layTitleBar);
        break;
    }
    EXPECT_EQ(form->WindowState(), c.to);
    EXPECT_EQ(bar->lblMaxBtn->Text(), c.glyph);
    // The close button shares the click handler, so taking its branch by mistake would show here.
    EXPECT_FALSE(form->IsClosed());
  }
}

TEST_F(CaptionButtons, DoubleClickOnTheStripTogglesLikeTheButton) {
  const TPointF strip{300, 10};  // the title text lets the pointer through
  form->MouseMove({}, strip.X, strip.Y);
  form->MouseDown(TMouseButton::mbLeft, {}, strip.X, strip.Y);
  form->MouseUp(TMouseButton::mbLeft, {}, strip.X, strip.Y);
  form->MouseDown(TMouseButton::mbLeft, {}, strip.X, strip.Y, /*doubleClick=*/true);
  form->MouseUp(TMouseButton::mbLeft, {}, strip.X, strip.Y);
  EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "2");
  bar->layTitleBar->OnDblClick(bar->layTitleBar);
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "1");

  // Without the button's click handler the double-click does nothing.
  bar->lblMaxBtn->OnClick = nullptr;
  // The window is normal at this point, so a toggle that bypassed the button's handler would leave
  // it maximized.
  bar->layTitleBar->OnDblClick(bar->layTitleBar);
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
}

TEST_F(CaptionButtons, CloseButtonClosesTheWindow) {
  Click(*bar->lblCloseBtn);
  // The form is read after the click, so closing must not destroy it at once.
  EXPECT_TRUE(form->IsClosed());
  EXPECT_EQ(probe->StyleN(), "closestyle");
}

TEST(CaptionButtonsWithoutForm, ClicksChangeNothingButTheScratchTag) {
  RegisterMainForm();
  TComponent owner;
  // Owned by the component on the stack, the frame is freed with it at the end of the test, after
  // the probe, which is declared later, has gone.
  auto* frame = new TfraTitleBar(&owner);
  TTitleBarProbe probe(*frame);
  frame->lblMaxBtn->SetText("1");
  probe.CaptionClick()(frame->lblMaxBtn);
  EXPECT_EQ(probe.StyleN(), "maxstyle");
  EXPECT_EQ(frame->lblMaxBtn->Text(), "1");
  probe.CaptionClick()(frame->lblCloseBtn);
  EXPECT_EQ(probe.StyleN(), "closestyle");
  // Hiding still works; there is no window to repaint.
  frame->rect_SMBG_File->SetVisible(true);
  probe.HideAll();
  EXPECT_FALSE(frame->rect_SMBG_File->Visible());
}

// A window system that keeps its windows as it tiles them (sway): the
// minimize and maximize glyphs neither glow nor act, the strip's
// double-click and the window menu's items do nothing either, and the glyph
// keeps showing "maximize". Close and the rest act as everywhere.
TEST(CaptionButtonsWithoutStates, GlyphsTheWindowSystemRefusesNeitherGlowNorAct) {
  // Declared before the form is created and still alive when the form is deleted, so the form's
  // whole life is spent on the fake window system.
  test::TFakeWindowScope windows(/*canSetPosition=*/false);
  windows.Log().refused = {TWindowState::wsMinimized, TWindowState::wsMaximized};
  RegisterMainForm();
  auto* form = new TfrmMain(&Application());
  form->EnsureStyled();
  TfraTitleBar* bar = form->fraTitleBar;
  // Gives the control's centre in the coordinates the form's mouse calls take: a 32 by 32 glyph
  // yields its local point {16, 16}, then converted.
  const auto at = [](const TControl& c) {
    return c.LocalToAbsolute({c.Width() / 2, c.Height() / 2});
  };
  for (TLabel* glyph : {bar->lblMinBtn, bar->lblMaxBtn}) {
    SCOPED_TRACE(glyph->Name());
    const TPointF p = at(*glyph);
    form->MouseMove({}, p.X, p.Y);
    EXPECT_FALSE(bar->InnerGlowEffect->Enabled());
    form->MouseDown(TMouseButton::mbLeft, {}, p.X, p.Y);
    form->MouseUp(TMouseButton::mbLeft, {}, p.X, p.Y);
    EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
    EXPECT_TRUE(AccessibleInfo(*glyph).State.Disabled);
  }
  EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
  form->MouseDown(TMouseButton::mbLeft, {}, 300, 10);
  form->MouseUp(TMouseButton::mbLeft, {}, 300, 10);
  form->MouseDown(TMouseButton::mbLeft, {}, 300, 10, true);
  form->MouseUp(TMouseButton::mbLeft, {}, 300, 10);
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  bar->WindowMenu().Open({40, 40}, false);
  EXPECT_FALSE(bar->WindowMenu().Item(TWindowMenu::TCommand::Minimize)->Enabled());
  EXPECT_FALSE(bar->WindowMenu().Item(TWindowMenu::TCommand::Maximize)->Enabled());
  // The close glyph still glows and acts.
  const TPointF close = at(*bar->lblCloseBtn);
  form->MouseMove({}, close.X, close.Y);
  // This also shows that the effect works on this form, so the two earlier checks failed to find a
  // glow because of the refusal.
  EXPECT_TRUE(bar->InnerGlowEffect->Enabled());
  form->MouseDown(TMouseButton::mbLeft, {}, close.X, close.Y);
  form->MouseUp(TMouseButton::mbLeft, {}, close.X, close.Y);
  EXPECT_TRUE(form->IsClosed());
  // The application owns the form and would keep it beyond this test, so it is deleted by hand
  // while the fake windows are still in place.
  delete form;
}

}  // namespace
