// What a change asks to repaint: the area of the controls that changed, with
// the reach of their effects, not the whole window. (The menus' own handlers
// repaint the whole window on purpose; the menu tests hold that.)
#include "MainFormFixture.h"
#include "fmx/shapes/InnerGlowEffect.h"

using namespace fmx;

namespace {

bool Covers(const TRectF& outer, const TRectF& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

::testing::AssertionResult Between(const TRectF& area, const TRectF& least, const TRectF& most) {
  if (Covers(area, least) && Covers(most, area)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "asked (" << area.Left << ", " << area.Top << ")-(" << area.Right << ", " << area.Bottom
         << ") should cover (" << least.Left << ", " << least.Top << ")-(" << least.Right << ", "
         << least.Bottom << ") and stay inside (" << most.Left << ", " << most.Top << ")-("
         << most.Right << ", " << most.Bottom << ")";
}

class RepaintArea : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    form->EnsureStyled();  // as after the first paint: the background is the first child
  }
};

TEST_F(RepaintArea, GlowMovingBetweenCaptionGlyphsRepaintsTheTwoButtonsWithItsReach) {
  MoveTo(*bar->lblMaxBtn);
  ASSERT_TRUE(bar->InnerGlowEffect->Enabled());
  form->TakeInvalidatedArea();

  MoveTo(*bar->lblMinBtn);

  const float reach = bar->InnerGlowEffect->Extent();
  const TRectF buttons =
      bar->lblMaxBtn->AbsoluteRect().Union(bar->lblMinBtn->AbsoluteRect()).Inflated(reach, reach);
  EXPECT_TRUE(Between(form->TakeInvalidatedArea(), buttons, buttons.Inflated(2, 2)));
}

// A next-level panel lies beside the panel that holds it, outside its
// rectangle: hiding the holder must clear both, and nothing more.
TEST_F(RepaintArea, HidingAPanelRepaintsItsNextLevelPanelToo) {
  Click(*bar->lblFile);
  MoveTo(*bar->rect_ITEM_FileOpen);
  MoveTo(*bar->rect_ITEM_OpenCopy);
  ASSERT_TRUE(bar->rect_SMBG_FileOpen->Visible());
  const TRectF panels =
      bar->rect_SMBG_File->AbsoluteRect().Union(bar->rect_SMBG_FileOpen->AbsoluteRect());
  Tick();
  form->TakeInvalidatedArea();

  bar->rect_SMBG_File->SetVisible(false);

  EXPECT_TRUE(Between(form->TakeInvalidatedArea(), panels, panels.Inflated(2, 2)));
}

// While the menus are open the timer ticks ten times a second; resting on
// the menu structure, a tick changes nothing and must ask for nothing.
TEST_F(RepaintArea, TicksThatCaptureNothingAskForNoRepaint) {
  Click(*bar->lblFile);
  for (TControl* rest :
       {static_cast<TControl*>(bar->lblFile), static_cast<TControl*>(bar->rect_ITEM_FileOpen)}) {
    MoveTo(*rest);
    // The focus follows the menus (the label, then the item): the label's
    // focus ring fades in or out first.
    test::Timers().Advance(500);
    const long long before = form->InvalidateCount();
    Tick();
    Tick();
    EXPECT_EQ(form->InvalidateCount(), before) << rest->Name();
    EXPECT_TRUE(bar->tmrMenu->Enabled()) << rest->Name();
  }
}

}  // namespace
