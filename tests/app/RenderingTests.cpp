// What the main window paints, probed at pixels that carry meaning.
#include <cmath>
#include <cstdlib>
#include <string>

#include "MainFormFixture.h"
#include "fmx/Canvas.h"
#include "fmx/Platform.h"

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

// The main window painted at the scales of HiDPI screens.
class RenderingScaled : public Rendering {
 protected:
  TBitmap ShotAt(float scale) {
    form->EnsureStyled();
    TBitmap shot(static_cast<int>(std::ceil(form->ClientWidth() * scale)),
                 static_cast<int>(std::ceil(form->ClientHeight() * scale)));
    platform::PaintOnBitmap(shot, [&](TCanvas& c) {
      c.Scale(scale, scale);
      form->PaintTo(c);
    });
    return shot;
  }
  static bool Orange(TAlphaColor c) { return ((c >> 16) & 0xFF) > (c & 0xFF) + 40; }
};

// The avatar starts at 7 pixels, 10.5 device pixels at 1.5: the device row
// it half covers shows the top of the picture (orange), not its bottom
// (dark purple) wrapped round.
TEST_F(RenderingScaled, TheAvatarsTopRowShowsTheTopOfThePicture) {
  for (float scale : {1.0f, 1.5f, 2.0f}) {
    SCOPED_TRACE(scale);
    TBitmap shot = ShotAt(scale);
    const TRectF avatar = bar->rectUserImage->AbsoluteRect();
    const int x = static_cast<int>((avatar.Left + avatar.Right) / 2 * scale);
    const int top = static_cast<int>(std::floor(avatar.Top * scale));
    EXPECT_TRUE(Orange(shot.Pixel(x, top))) << std::hex << shot.Pixel(x, top);
    EXPECT_FALSE(Orange(shot.Pixel(x, top - 1))) << std::hex << shot.Pixel(x, top - 1);
  }
}

// Menu icons are drawn from the picture made for the density: at 2x their
// 56-pixel drawing pixel for pixel, not the 28-pixel one stretched.
TEST(PictureDensity, IconsUseTheirDoubleDensityDrawingAtTwiceTheScale) {
  TBitmap icon, dense, plain;
  icon.LoadFromResource("icons/28/folder-new.png");
  plain.LoadFromResource("icons/28/folder-new.png");
  dense.LoadFromResource("icons/28/folder-new@2x.png");
  ASSERT_EQ(dense.Width(), 56);
  const struct {
    float scale;
    const TBitmap& expected;
  } cases[] = {{1, plain}, {2, dense}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const int side = static_cast<int>(28 * c.scale);
    TBitmap shot(side, side);
    platform::PaintOnBitmap(shot, [&](TCanvas& canvas) {
      canvas.Scale(c.scale, c.scale);
      canvas.DrawBitmap(icon, {}, {0, 0, 28, 28}, 1);
    });
    int differing = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const TAlphaColor a = shot.Pixel(x, y), b = c.expected.Pixel(x, y);
        for (int shift : {0, 8, 16, 24})
          differing += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3;
      }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
