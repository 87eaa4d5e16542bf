// Resizing the main window by its edges and corners: the band takes the
// press from whatever lies beneath, and the strip next to it drags,
// double-clicks and glows as before.
#include <optional>
#include <vector>

#include "MainFormFixture.h"
#include "support/FakeFormWindow.h"

using namespace fmx;

namespace {

class Resizing : public MainFormOnFakeWindowTest<true> {
 protected:
  void MoveHeld(TPointF p) { form->MouseMove({TShiftState::ssLeft}, p.X, p.Y); }
};

TEST_F(Resizing, TheLayoutAndTheBandFollowTheNewSize) {
  // The steps a resize by the window system reports, up to where the list
  // box of the sandbox reaches the right edge.
  for (int w = 860, h = 385; w <= 1280; w += 140, h += 139) form->HostResized(w, h);
  ASSERT_EQ(form->ClientWidth(), 1280);
  EXPECT_EQ(bar->Width(), 1280);
  EXPECT_EQ(bar->lblCloseBtn->AbsoluteRect().Right, 1280);
  // Sandbox controls stand where the layout puts them, as when maximized.
  EXPECT_EQ(form->lb1->AbsoluteRect().Left, 1092);

  Click({1278, 400});
  EXPECT_EQ(log().systemResizes, std::vector<unsigned>{weRight});
  EXPECT_NE(form->Focused(), form->lb1) << "the press reached the list box beneath the band";
  EXPECT_EQ(log().cursor, crSizeWE);
  Click({1270, 400});
  EXPECT_EQ(form->Focused(), form->lb1);
  EXPECT_EQ(log().systemResizes.size(), 1u);
}

TEST_F(Resizing, TheStripBesideTheBandDragsDoubleClicksAndGlows) {
  const TPointF strip{530, 4};  // just below the caption's thin band
  Press(strip);
  MoveHeld({570, 30});
  Release({570, 30});
  EXPECT_EQ(form->Left(), 140);
  EXPECT_EQ(form->Top(), 76);
  for (TWindowState expected : {TWindowState::wsMaximized, TWindowState::wsNormal}) {
    Click(strip);
    form->MouseDown(TMouseButton::mbLeft, {}, strip.X, strip.Y, true);
    Release(strip);
    EXPECT_EQ(form->WindowState(), expected);
  }
  EXPECT_TRUE(log().systemResizes.empty());

  // Above it, the top edge.
  Click({530, 1});
  EXPECT_EQ(log().systemResizes, std::vector<unsigned>{weTop});
  EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);

  // The close glyph's corner pixel is the glyph's.
  MoveTo({859, 0});
  EXPECT_EQ(form->GetHovered(), bar->lblCloseBtn);
  EXPECT_EQ(log().cursor, crDefault);
}

}  // namespace
