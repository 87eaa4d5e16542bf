// The real main window in a real (offscreen) window: what the pointer finds
// after the window changes under it, and a frame destroyed mid-capture.
#include "MainFormFixture.h"
#include "fmx/Platform.h"

using namespace fmx;

namespace {

class PointerAtRest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->Show();
    platform::ProcessEvents();
    // Where the system put the window does not matter here; at the top left
    // a maximize keeps the resting pointer on the strip.
    form->SetLeft(0);
    form->SetTop(0);
    platform::ProcessEvents();
  }
  void TearDown() override {
    form->Hide();
    MainFormTest::TearDown();
  }
};

TEST_F(PointerAtRest, MaximizeByTheGlyphThenDoubleClickTheStripWithoutMoving) {
  const TPointF p = At(*bar->lblMaxBtn);
  MoveTo(p);
  ASSERT_TRUE(bar->InnerGlowEffect->Enabled());  // gold on the maximize glyph
  Click(p);
  platform::ProcessEvents();
  ASSERT_EQ(form->WindowState(), TWindowState::wsMaximized);
  ASSERT_EQ(form->ClientWidth(), 1280);
  ASSERT_GT(bar->lblMaxBtn->AbsoluteRect().Left, p.X);  // the glyph went right

  // The hover followed the window without a pointer move: the restore
  // glyph does not glow, and the strip is the hovered control.
  EXPECT_EQ(form->MousePos(), p);
  EXPECT_EQ(form->GetHovered(), bar->layTitleBar);
  EXPECT_FALSE(bar->lblMaxBtn->IsMouseOver());
  EXPECT_FALSE(bar->InnerGlowEffect->Enabled());

  // A double-click on the same spot reaches the strip and restores.
  form->MouseDown(TMouseButton::mbLeft, {}, p.X, p.Y);
  form->MouseUp(TMouseButton::mbLeft, {}, p.X, p.Y);
  form->MouseDown(TMouseButton::mbLeft, {}, p.X, p.Y, /*doubleClick=*/true);
  form->MouseUp(TMouseButton::mbLeft, {}, p.X, p.Y);
  platform::ProcessEvents();
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(bar->lblMaxBtn->Text(), "1");
}

TEST_F(MainFormTest, DestroyingTheFrameMidCaptureGivesTheHostButtonItsOwnSlotsBack) {
  form->EnsureStyled();
  const TNotifyEvent ownClick = form->btn1->OnClick;
  const TNotifyEvent ownLeave = form->btn1->OnMouseLeave;
  ASSERT_TRUE(ownClick);
  Click(*bar->lblFile);
  MoveTo(*form->btn1);
  Tick();
  ASSERT_EQ(form->btn1->OnClick, probe->HookedClick());

  probe.reset();
  delete bar;
  bar = nullptr;
  EXPECT_EQ(form->btn1->OnClick, ownClick);
  EXPECT_EQ(form->btn1->OnMouseLeave, ownLeave);
  Click(*form->btn1);
  EXPECT_EQ(test::Dialogs().requests.size(), 1u);  // its own click: the style dialog
}

}  // namespace
