// What the real main window tells the window system about each point: the
// glyphs, the strip's caption, the controls on it and the resize band.
#include <string>

#include "MainFormFixture.h"

using namespace fmx;

namespace {

using WindowChrome = MainFormTest;

TEST_F(WindowChrome, MapOfTheStripAndTheEdges) {
  const float w = static_cast<float>(form->ClientWidth());
  const float h = static_cast<float>(form->ClientHeight());
  const float stripY = At(*bar->layTitleBar).Y;
  struct Case {
    const char* where;
    TPointF at;
    TChromePart part;
  };
  const Case cases[] = {
      {"minimize glyph", At(*bar->lblMinBtn), TChromePart::MinimizeButton},
      {"maximize glyph", At(*bar->lblMaxBtn), TChromePart::MaximizeButton},
      {"close glyph", At(*bar->lblCloseBtn), TChromePart::CloseButton},
      // The close glyph's top right pixel is on the window's corner: the
      // glyph keeps it.
      {"close glyph on the corner", At(*bar->lblCloseBtn, 0.99f, 0.01f), TChromePart::CloseButton},
      {"the strip's empty middle", {w / 2 + 100, stripY}, TChromePart::Caption},
      {"a menu label on the strip", At(*bar->lblFile), TChromePart::Client},
      {"the avatar", At(*bar->rectUserImage), TChromePart::Client},
      {"the sandbox", {w / 2, h / 2}, TChromePart::Client},
      // Over the caption the band is thin; elsewhere it is wider.
      {"top edge over the caption", {w / 2 + 100, 1}, TChromePart::Top},
      {"just below the thin band", {w / 2 + 100, 4}, TChromePart::Caption},
      {"left edge beside the sandbox", {2, h / 2}, TChromePart::Left},
      {"left edge, 5 px in", {5, h / 2}, TChromePart::Left},
      {"right edge", {w - 1, h / 2}, TChromePart::Right},
      {"bottom edge", {w / 2, h - 3}, TChromePart::Bottom},
      {"bottom left corner along the bottom", {12, h - 2}, TChromePart::BottomLeft},
      {"bottom right corner along the side", {w - 2, h - 12}, TChromePart::BottomRight},
      {"top left corner along the side", {1, 10}, TChromePart::TopLeft},
  };
  for (const Case& c : cases)
    EXPECT_EQ(form->ChromePartAt(c.at), c.part) << c.where << " at " << c.at.X << "," << c.at.Y;
  EXPECT_EQ(form->HostChromePartAt(2, h / 2), TChromePart::Left);
}

TEST_F(WindowChrome, NoResizeBandUnlessTheWindowIsNormal) {
  const float h = static_cast<float>(form->ClientHeight());
  form->SetWindowState(TWindowState::wsMaximized);
  EXPECT_EQ(form->ChromePartAt({2, h / 2}), TChromePart::Client);
  EXPECT_EQ(form->ChromePartAt(At(*bar->lblMaxBtn)), TChromePart::MaximizeButton);
  form->SetWindowState(TWindowState::wsNormal);
  EXPECT_EQ(form->ChromePartAt({2, h / 2}), TChromePart::Left);
}

TEST_F(WindowChrome, AnOpenMenuKeepsThePointerAtTheWindowsEdge) {
  // A window so low that the File panel reaches its bottom edge.
  form->SetClientSize(form->ClientWidth(), 150);
  const TPointF edge{At(*bar->lblFile).X, 148};
  EXPECT_EQ(form->ChromePartAt(edge), TChromePart::Bottom);
  Click(*bar->lblFile);
  ASSERT_TRUE(bar->rect_SMBG_File->Visible());
  ASSERT_TRUE(bar->rect_SMBG_File->AbsoluteRect().Contains(edge));
  EXPECT_EQ(form->ChromePartAt(edge), TChromePart::Client);
  MoveTo(edge);
  EXPECT_NE(form->GetHovered(), nullptr);
  Click(*bar->lblFile);
  ASSERT_FALSE(bar->rect_SMBG_File->Visible());

  // The window's menu of our own, opened from the strip, reaches the edge
  // too.
  const TPointF caption{300, 10};
  Press(caption, TMouseButton::mbRight);
  Release(caption, TMouseButton::mbRight);
  const TControl* panel = bar->WindowMenu().Panel();
  ASSERT_TRUE(panel && panel->Visible());
  const TPointF below{At(*panel).X, 148};
  ASSERT_TRUE(panel->AbsoluteRect().Contains(below));
  EXPECT_EQ(form->ChromePartAt(below), TChromePart::Client);
}

TEST_F(WindowChrome, AFormWithoutAStripHasNoFrameOfItsOwn) {
  TForm plain;
  plain.SetClientSize(300, 200);
  EXPECT_EQ(plain.ChromePartAt({1, 100}), TChromePart::Client);
  EXPECT_EQ(form->WindowChrome(), bar);
}

}  // namespace
