// Shapes, text, pictures and effects, checked by painting them into a picture
// and probing the pixels that carry meaning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fmx/Bitmap.h"
#include "fmx/Canvas.h"
#include "fmx/platform/Platform.h"
#include "fmx/shapes/CalloutRectangle.h"
#include "fmx/shapes/Ellipse.h"
#include "fmx/shapes/GlowEffect.h"
#include "fmx/shapes/Image.h"
#include "fmx/shapes/Layout.h"
#include "fmx/shapes/Line.h"
#include "fmx/shapes/Path.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/shapes/Text.h"

namespace fmx {
namespace {

int Channel(TAlphaColor c, int shift) {
  return static_cast<int>((c >> shift) & 0xFF);
}
int R(TAlphaColor c) {
  return Channel(c, 16);
}
int G(TAlphaColor c) {
  return Channel(c, 8);
}
int B(TAlphaColor c) {
  return Channel(c, 0);
}

// Paints `control` (at its position) onto a white picture.
TBitmap Render(TControl& control, int w, int h) {
  TBitmap picture(w, h);
  picture.Fill(TAlphaColors::White);
  platform::PaintOnBitmap(picture, [&](TCanvas& canvas) { control.PaintTo(canvas); });
  return picture;
}

bool IsWhite(TAlphaColor c) {
  return c == TAlphaColors::White;
}
bool IsDark(TAlphaColor c) {
  return R(c) < 128 && G(c) < 128 && B(c) < 128;
}

std::string Hex(TAlphaColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", c);
  return buf;
}

// A rectangle that only strokes its outline, in black, one pixel wide.
void OutlineOnly(TShape& s, float w, float h) {
  s.SetSize(w, h);
  s.Fill().SetKind(TBrushKind::None);
}

struct TProbe {
  int x, y;
  bool dark;
};

void ExpectProbes(const TBitmap& picture, const std::vector<TProbe>& probes,
                  const std::string& what) {
  for (const TProbe& p : probes) {
    TAlphaColor c = picture.Pixel(p.x, p.y);
    if (p.dark)
      EXPECT_TRUE(IsDark(c)) << what << ": (" << p.x << ", " << p.y << ") is " << Hex(c);
    else
      EXPECT_TRUE(IsWhite(c)) << what << ": (" << p.x << ", " << p.y << ") is " << Hex(c);
  }
}

TEST(RectangleTest, StrokesOnlyTheListedSides) {
  struct TCase {
    unsigned sides;
    bool top, left, bottom, right;
  };
  const TCase cases[] = {
      {TSides::Bottom, false, false, true, false},
      {TSides::Top | TSides::Right, true, false, false, true},
      {TSides::Top | TSides::Left | TSides::Bottom | TSides::Right, true, true, true, true},
      {0, false, false, false, false},
  };
  for (const TCase& c : cases) {
    TRectangle rect;
    OutlineOnly(rect, 20, 20);
    rect.SetSides({c.sides});
    TBitmap picture = Render(rect, 20, 20);
    ExpectProbes(
        picture,
        {{10, 0, c.top}, {0, 10, c.left}, {10, 19, c.bottom}, {19, 10, c.right}, {10, 10, false}},
        "sides " + std::to_string(c.sides));
  }
}

TEST(LineTest, DrawsAlongTheChosenEdge) {
  struct TCase {
    TLineType type;
    std::vector<TProbe> probes;
  };
  const TCase cases[] = {
      {TLineType::Top, {{10, 0, true}, {10, 19, false}, {10, 10, false}}},
      {TLineType::Bottom, {{10, 19, true}, {10, 0, false}}},
      {TLineType::Left, {{0, 10, true}, {19, 10, false}}},
      {TLineType::Right, {{19, 10, true}, {0, 10, false}}},
      {TLineType::Diagonal, {{10, 10, true}, {15, 4, false}, {4, 15, false}}},
  };
  for (const TCase& c : cases) {
    TLine line;
    line.SetSize(20, 20);
    line.SetLineType(c.type);
    ExpectProbes(Render(line, 20, 20), c.probes, "line type " + std::to_string(int(c.type)));
  }
}

TEST(ShapeFillTest, BitmapFillTileStretchCoversTheArea) {
  // A 2 x 2 picture: red on its left column, blue on its right.
  TBitmap tile(2, 2);
  tile.Fill(TAlphaColors::Red);
  platform::PaintOnBitmap(tile, [](TCanvas& canvas) {
    TBrush blue(TBrushKind::Solid, 0xFF0000FF);
    canvas.FillRect({1, 0, 2, 2}, 0, 0, {}, 1, blue);
  });
  TRectangle rect;
  rect.SetSize(40, 40);
  rect.Stroke().SetKind(TBrushKind::None);
  rect.Fill().SetKind(TBrushKind::Bitmap);
  rect.Fill().SetBitmap(tile);
  rect.Fill().SetWrapMode(TWrapMode::TileStretch);
  TBitmap picture = Render(rect, 40, 40);
  // Stretched, not repeated: the left half is red and the right half blue,
  // out to the corners.
  for (auto [x, y] : {std::pair{1, 1}, {8, 30}, {1, 38}})
    EXPECT_EQ(picture.Pixel(x, y), TAlphaColors::Red);
  for (auto [x, y] : {std::pair{38, 1}, {31, 30}, {38, 38}})
    EXPECT_EQ(picture.Pixel(x, y), 0xFF0000FFu);
}

TEST(ShapeFillTest, KindNonePaintsNothing) {
  TRectangle rect;
  rect.SetXRadius(5);
  rect.SetYRadius(5);
  TEllipse ellipse;
  TCalloutRectangle callout;
  TPath path;
  path.SetData("M 0 0 L 10 0 L 5 10 Z");
  for (TShape* shape : std::vector<TShape*>{&rect, &ellipse, &callout, &path}) {
    shape->SetSize(30, 30);
    shape->Fill().SetKind(TBrushKind::None);
    shape->Stroke().SetKind(TBrushKind::None);
    TBitmap picture = Render(*shape, 30, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_TRUE(IsWhite(picture.Pixel(x, y))) << shape->ClassName() << " at " << x << ", " << y;
  }
}

TEST(ShapeOpacityTest, OpacityMultipliesDownTheTree) {
  // Black at 0.3 over white leaves 70 % of the white: 178.5.
  struct TCase {
    float parent, child;
  };
  for (TCase c : {TCase{1, 0.3f}, TCase{0.5f, 0.6f}}) {
    TLayout parent;
    parent.SetSize(20, 20);
    parent.SetOpacity(c.parent);
    auto* rect = new TRectangle(&parent);
    rect->SetParent(&parent);
    rect->SetSize(20, 20);
    rect->SetOpacity(c.child);
    rect->Fill().SetColor(TAlphaColors::Black);
    rect->Stroke().SetKind(TBrushKind::None);
    TAlphaColor pixel = Render(parent, 20, 20).Pixel(10, 10);
    EXPECT_NEAR(R(pixel), 178.5, 1.5) << c.parent << " x " << c.child << ": " << Hex(pixel);
    EXPECT_EQ(R(pixel), G(pixel));
    EXPECT_EQ(R(pixel), B(pixel));
  }
}

TEST(CalloutRectangleTest, PointerSticksOutOfTheBodyOnItsSide) {
  // 40 x 40 with a pointer 10 long: the body leaves a 10-pixel strip on the
  // pointer's side, filled only in the middle, where the pointer is.
  struct TCase {
    TCalloutPosition position;
    TProbe pointer, besidePointer, body;
  };
  const TCase cases[] = {
      {TCalloutPosition::Top, {20, 4, true}, {4, 4, false}, {20, 30, true}},
      {TCalloutPosition::Bottom, {20, 35, true}, {4, 35, false}, {20, 10, true}},
      {TCalloutPosition::Left, {4, 20, true}, {4, 4, false}, {30, 20, true}},
      {TCalloutPosition::Right, {35, 20, true}, {35, 35, false}, {10, 20, true}},
  };
  for (const TCase& c : cases) {
    TCalloutRectangle callout;
    callout.SetSize(40, 40);
    callout.Fill().SetColor(TAlphaColors::Black);
    callout.SetCalloutLength(10);
    callout.SetCalloutWidth(20);
    callout.SetCalloutPosition(c.position);
    ExpectProbes(Render(callout, 40, 40), {c.pointer, c.besidePointer, c.body},
                 "callout position " + std::to_string(int(c.position)));
  }
}

TEST(CalloutRectangleTest, OffsetMovesThePointerAlongItsSide) {
  TCalloutRectangle callout;
  callout.SetSize(60, 40);
  callout.Fill().SetColor(TAlphaColors::Black);
  callout.SetCalloutLength(10);
  callout.SetCalloutWidth(10);
  callout.SetCalloutOffset(5);  // from the left
  ExpectProbes(Render(callout, 60, 40), {{10, 5, true}, {30, 5, false}}, "offset 5");
  callout.SetCalloutOffset(-5);  // from the right
  ExpectProbes(Render(callout, 60, 40), {{50, 5, true}, {30, 5, false}}, "offset -5");
}

TEST(PathTest, WrapModePlacesThePath) {
  // A 10 x 10 square path in a 40 x 20 control.
  struct TCase {
    TPathWrapMode mode;
    std::vector<TProbe> probes;
  };
  const TCase cases[] = {
      {TPathWrapMode::Stretch, {{3, 10, true}, {36, 10, true}}},
      {TPathWrapMode::Fit, {{3, 10, false}, {20, 10, true}, {36, 10, false}}},
      {TPathWrapMode::Original, {{5, 5, true}, {15, 5, false}, {5, 15, false}}},
  };
  for (const TCase& c : cases) {
    TPath path;
    path.SetSize(40, 20);
    path.Fill().SetColor(TAlphaColors::Black);
    path.Stroke().SetKind(TBrushKind::None);
    path.SetData("M 0 0 L 10 0 L 10 10 L 0 10 Z");
    path.SetWrapMode(c.mode);
    ExpectProbes(Render(path, 40, 20), c.probes, "path wrap mode " + std::to_string(int(c.mode)));
  }
}

TEST(PathTest, BadDataKeepsThePreviousPath) {
  TPath path;
  path.SetData("M 0 0 L 10 0 Z");
  EXPECT_THROW(path.SetData("M 0 0 L nonsense"), EFmxError);
  EXPECT_EQ(path.Data(), "M 0 0 L 10 0 Z");
  EXPECT_EQ(path.PathData().Elements.size(), 3u);
}

TEST(ImageTest, WrapModesPlaceThePictureInsideTheMargins) {
  // A 40 x 30 control with margins 5 (left), 5 (top), 5 (right), 5 (bottom):
  // the picture's area is (5, 5)-(35, 25), 30 x 20.
  struct TCase {
    TImageWrapMode mode;
    int picture;  // square picture's side
    TRectF expected;
  };
  const TCase cases[] = {
      {TImageWrapMode::Original, 10, {5, 5, 15, 15}},
      {TImageWrapMode::Tile, 10, {5, 5, 15, 15}},
      {TImageWrapMode::Stretch, 10, {5, 5, 35, 25}},
      {TImageWrapMode::Fit, 10, {10, 5, 30, 25}},
      {TImageWrapMode::Fit, 80, {10, 5, 30, 25}},
      {TImageWrapMode::Center, 10, {15, 10, 25, 20}},
      {TImageWrapMode::Place, 10, {15, 10, 25, 20}},
      {TImageWrapMode::Place, 80, {10, 5, 30, 25}},
  };
  for (const TCase& c : cases) {
    TImage image;
    image.SetSize(40, 30);
    image.BitmapMargins().SetAll(5);
    image.SetWrapMode(c.mode);
    image.SetBitmap(TBitmap(c.picture, c.picture));
    EXPECT_EQ(image.PictureRect(), c.expected)
        << "mode " << int(c.mode) << ", picture " << c.picture;
  }
}

TEST(ImageTest, BitmapMarginsStayEmpty) {
  TBitmap red(4, 4);
  red.Fill(TAlphaColors::Red);
  for (TImageWrapMode mode : {TImageWrapMode::Stretch, TImageWrapMode::Tile}) {
    TImage image;
    image.SetSize(20, 20);
    image.SetWrapMode(mode);
    image.BitmapMargins().Set({3, 4, 5, 6});
    image.SetBitmap(red);
    TBitmap picture = Render(image, 20, 20);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        bool inside = x >= 3 && x < 15 && y >= 4 && y < 14;
        ASSERT_EQ(picture.Pixel(x, y), inside ? TAlphaColors::Red : TAlphaColors::White)
            << "mode " << int(mode) << " at " << x << ", " << y;
      }
    }
  }
}

TEST(TextTest, AutoSizeFollowsTheText) {
  TText text;
  text.SetAutoSize(true);
  text.SetText("i");
  const TSizeF one{text.Width(), text.Height()};
  EXPECT_GT(one.Width, 0);
  EXPECT_GT(one.Height, 0);
  text.SetText("iiiiiiiiii");
  EXPECT_GT(text.Width(), one.Width * 3);
  EXPECT_FLOAT_EQ(text.Height(), one.Height);
  text.TextSettings().SetSize(24);
  EXPECT_GT(text.Height(), one.Height);

  // With word wrap the width stays and the lines stack up.
  TText wrapped;
  wrapped.TextSettings().SetWordWrap(true);
  wrapped.SetWidth(40);
  wrapped.SetAutoSize(true);
  wrapped.SetText("word");
  const float oneLine = wrapped.Height();
  wrapped.SetText("word word word word word word");
  EXPECT_FLOAT_EQ(wrapped.Width(), 40);
  EXPECT_GT(wrapped.Height(), oneLine * 2);
}

TEST(TextTest, PaintsWithItsOpacityAndPassesThePointer) {
  TText text;
  EXPECT_FALSE(text.HitTest());
  text.SetSize(60, 30);
  text.SetText("WWW");
  text.TextSettings().SetSize(20);
  text.TextSettings().SetFontColor(TAlphaColors::Black);
  auto darkest = [&] {
    int best = 255;
    TBitmap picture = Render(text, 60, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 60; ++x) best = std::min(best, R(picture.Pixel(x, y)));
    return best;
  };
  EXPECT_LT(darkest(), 64);
  text.SetOpacity(0.5f);
  EXPECT_NEAR(darkest(), 128, 16);
}

TEST(DefaultsTest, HitTestAndBrushes) {
  TLayout layout;
  TRectangle rect;
  TImage image;
  EXPECT_FALSE(layout.HitTest());
  EXPECT_TRUE(rect.HitTest());
  EXPECT_TRUE(image.HitTest());
  EXPECT_EQ(image.WrapMode(), TImageWrapMode::Fit);
  EXPECT_EQ(rect.Fill().Kind(), TBrushKind::Solid);
  EXPECT_EQ(rect.Fill().Color(), TAlphaColors::White);
  EXPECT_EQ(rect.Stroke().Color(), TAlphaColors::Black);
  EXPECT_EQ(rect.Stroke().Thickness(), 1);
  rect.SetSize(10, 10);
  EXPECT_EQ(rect.ShapeRect(), TRectF(0.5f, 0.5f, 9.5f, 9.5f));
}

// ---------------------------------------------------------------- effects

struct GlowFixture : ::testing::Test {
  // A blue square at (20, 20), 20 x 20, with a red glow.
  GlowFixture() {
    rect.SetBounds(20, 20, 20, 20);
    rect.Fill().SetColor(0xFF0000FF);
    rect.Stroke().SetKind(TBrushKind::None);
    glow->SetParent(&rect);
    glow->SetGlowColor(TAlphaColors::Red);
    glow->SetOpacity(1);
  }
  // The glow shows as reddish pixels just outside the square.
  bool GlowVisible() {
    TBitmap picture = Render(rect, 60, 60);
    bool all = true;
    for (auto [x, y] : {std::pair{17, 30}, {42, 30}, {30, 17}, {30, 42}}) {
      TAlphaColor c = picture.Pixel(x, y);
      all = all && R(c) > G(c) + 20 && R(c) > B(c) + 20;
    }
    EXPECT_EQ(picture.Pixel(30, 30), 0xFF0000FFu) << "the square itself";
    EXPECT_EQ(picture.Pixel(2, 2), TAlphaColors::White) << "far away";
    return all;
  }
  TRectangle rect;
  TGlowEffect* glow = new TGlowEffect(&rect);
};

TEST_F(GlowFixture, DrawsAroundItsParentOnlyWhileEnabled) {
  EXPECT_GT(glow->Extent(), 3);
  EXPECT_TRUE(GlowVisible());
  glow->SetEnabled(false);
  TBitmap picture = Render(rect, 60, 60);
  for (auto [x, y] : {std::pair{17, 30}, {42, 30}, {30, 17}, {30, 42}})
    EXPECT_EQ(picture.Pixel(x, y), TAlphaColors::White);
}

TEST_F(GlowFixture, TriggerFollowsTheParentsMouseOver) {
  glow->SetEnabled(false);
  glow->SetTrigger("IsMouseOver=true");
  rect.SetIsMouseOver(true);
  EXPECT_TRUE(glow->Enabled());
  EXPECT_TRUE(GlowVisible());
  rect.SetIsMouseOver(false);
  EXPECT_FALSE(glow->Enabled());
  // An unrelated state leaves it alone.
  rect.SetIsPressed(true);
  EXPECT_FALSE(glow->Enabled());
}

}  // namespace
}  // namespace fmx
