// What the main window paints, probed at pixels that carry meaning.
#include <cstdlib>
#include <string>

#include "MainFormFixture.h"

using namespace fmx;

namespace {

class Rendering : public MainFormTest {
 protected:
  TBitmap Shot(const char* name) {
    TBitmap shot = form->MakeScreenshot();
    // VELMORA_SHOTS=<dir> keeps the pictures for a look by eye.
    if (const char* dir = std::getenv("VELMORA_SHOTS"))
      shot.SaveToFile(std::string(dir) + "/" + name + ".png");
    return shot;
  }
  static int Brightness(TAlphaColor c) {
    return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
  }
  static TAlphaColor Opaque(TAlphaColor c) { return c | 0xFF000000u; }
};

TEST_F(Rendering, OnlyTheStripIsDarkened) {
  TBitmap shot = Shot("start");
  const TAlphaColor background = shot.Pixel(600, 300);
  EXPECT_EQ(Opaque(background), 0xFF505050u);  // the dark style's backgroundstyle
  EXPECT_LT(Brightness(shot.Pixel(600, 20)), Brightness(background));
  EXPECT_EQ(shot.Pixel(600, 100), background);
}

TEST_F(Rendering, AnOpenMenuShowsItsPanelsAndHighlight) {
  Click(*bar->lblFile);
  MoveTo(*bar->rect_ITEM_FileOpen);
  TBitmap shot = Shot("menu");
  TRectangle* panel = bar->rect_SMBG_File;
  const TRectF r = panel->AbsoluteRect();
  // The panel's black fill over the grey background, in its bottom padding.
  EXPECT_LT(Brightness(shot.Pixel(int(r.Right) - 40, int(r.Bottom) - 2)), 30);
  // Its translucent light steel blue border on the left edge.
  const TAlphaColor edge = shot.Pixel(int(r.Left), int(r.Top + r.Height() / 2));
  EXPECT_GT(edge & 0xFF, (edge >> 16) & 0xFF) << std::hex << edge;  // bluish
  // The next-level panel beside the hovered item.
  const TRectF sub = bar->rect_SMBG_FileOpen->AbsoluteRect();
  EXPECT_LT(Brightness(shot.Pixel(int(sub.Right) - 40, int(sub.Bottom) - 2)), 30);
  // The hovered item is lighter than the panel around it.
  const TRectF item = bar->rect_ITEM_FileOpen->AbsoluteRect();
  EXPECT_GT(Brightness(shot.Pixel(int(item.Left) + 60, int(item.Top) + 3)),
            Brightness(shot.Pixel(int(r.Left) + 60, int(r.Bottom) - 3)));
}

}  // namespace
