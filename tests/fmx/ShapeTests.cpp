// Shapes, text, pictures and effects, checked by painting them into a picture
// and probing the pixels that carry meaning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fmx/Bitmap.h"
#include "fmx/Canvas.h"
#include "fmx/Form.h"
#include "fmx/Platform.h"
#include "fmx/reader/Parser.h"
#include "fmx/reader/Reader.h"
#include "fmx/shapes/CalloutRectangle.h"
#include "fmx/shapes/Ellipse.h"
#include "fmx/shapes/GlowEffect.h"
#include "fmx/shapes/Image.h"
#include "fmx/shapes/InnerGlowEffect.h"
#include "fmx/shapes/Layout.h"
#include "fmx/shapes/Line.h"
#include "fmx/shapes/Path.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/shapes/ShadowEffect.h"
#include "fmx/shapes/Text.h"

namespace fmx {
namespace {

// Cuts one 8-bit part out of a colour stored as alpha, red, green, blue from the top byte down.
// For 0xFF6495ED the shifts 16, 8 and 0 give 100, 149 and 237.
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
  // The white ground is opaque, so translucent drawing blends against a known colour, and a pixel
  // that nothing touched can be compared with white exactly.
  picture.Fill(TAlphaColors::White);
  // The control needs no form or window for this: it paints into whatever canvas it is handed.
  // Drawing that falls outside the picture is lost, so a test has to choose a picture large enough
  // for what it wants to see.
  platform::PaintOnBitmap(picture, [&](TCanvas& canvas) { control.PaintTo(canvas); });
  return picture;
}

bool IsWhite(TAlphaColor c) {
  // Compares the whole value, alpha included, so even a faint trace of drawing makes a pixel not
  // white.
  return c == TAlphaColors::White;
}
bool IsDark(TAlphaColor c) {
  // There is a gap between the two predicates: a medium grey such as 0xFF808080 is neither dark
  // nor white, so a half-covered pixel fails a probe of either sort.
  return R(c) < 128 && G(c) < 128 && B(c) < 128;
}

std::string Hex(TAlphaColor c) {
  // Eight hexadecimal digits and the terminating zero fit with room to spare.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", c);
  return buf;
}

// A rectangle that only strokes its outline, in black, one pixel wide.
void OutlineOnly(TShape& s, float w, float h) {
  // The stroke is left untouched, so this helper depends on the default black stroke of thickness
  // 1, which DefaultsTest checks.
  s.SetSize(w, h);
  s.Fill().SetKind(TBrushKind::None);
}

struct TProbe {
  int x, y;
  // False does not mean "not dark"; it demands a pixel that is exactly white.
  bool dark;
};

void ExpectProbes(const TBitmap& picture, const std::vector<TProbe>& probes,
                  const std::string& what) {
  // The checks do not end the test, so one run reports each wrong probe with its position and
  // colour.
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
    // A combination of TSides bits; the four flags beside it say which edges are expected to be
    // drawn.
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
    // One probe in the middle of each edge, away from the corners, where a neighbouring side would
    // show as well. With 20 pixels the last row and column are number 19. The centre must be white
    // in each case, since there is no fill.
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
  // For the diagonal, the two white probes (15, 4) and (4, 15) lie on the opposite diagonal, so a
  // line drawn the wrong way fails although it would also pass through the middle.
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
  // A 20 x 20 picture: red on its left half, blue on its right.
  TBitmap tile(20, 20);
  tile.Fill(TAlphaColors::Red);
  platform::PaintOnBitmap(tile, [](TCanvas& canvas) {
    // Opaque blue. The fill leaves x from 0 to 9 red and covers x from 10 to 19.
    TBrush blue(TBrushKind::Solid, 0xFF0000FF);
    canvas.FillRect({10, 0, 20, 20}, 0, 0, {}, 1, blue);
  });
  TRectangle rect;
  // Twice the size of the tile, so stretching and repeating give different pictures.
  rect.SetSize(40, 40);
  // Without this the outline would cover the edge of the tile.
  rect.Stroke().SetKind(TBrushKind::None);
  rect.Fill().SetKind(TBrushKind::Bitmap);
  rect.Fill().SetBitmap(tile);
  rect.Fill().SetWrapMode(TWrapMode::TileStretch);
  // The probes at x = 12 and x = 28 are the telling ones. Repeated tiles would be blue at 12 and
  // red at 28, while one tile stretched to 40 pixels changes colour at 20 and gives the reverse.
  TBitmap picture = Render(rect, 40, 40);
  // Stretched, not repeated: the left half is red and the right half blue,
  // out to the corners.
  for (auto [x, y] : {std::pair{2, 2}, {12, 30}, {2, 37}})
    EXPECT_EQ(picture.Pixel(x, y), TAlphaColors::Red);
  for (auto [x, y] : {std::pair{37, 2}, {28, 30}, {37, 37}})
    EXPECT_EQ(picture.Pixel(x, y), 0xFF0000FFu);
}

TEST(ShapeFillTest, KindNonePaintsNothing) {
  TRectangle rect;
  // The radii make the rectangle use rounded corners, so that this form of it is covered too.
  rect.SetXRadius(5);
  rect.SetYRadius(5);
  TEllipse ellipse;
  TCalloutRectangle callout;
  TPath path;
  path.SetData("M 0 0 L 10 0 L 5 10 Z");
  // The shapes differ in how their outline is built but share the brushes of TShape, so one loop
  // can treat them alike.
  for (TShape* shape : std::vector<TShape*>{&rect, &ellipse, &callout, &path}) {
    shape->SetSize(30, 30);
    shape->Fill().SetKind(TBrushKind::None);
    shape->Stroke().SetKind(TBrushKind::None);
    TBitmap picture = Render(*shape, 30, 30);
    // Looks at all 900 pixels, not at a few probes. The first coloured one ends the test, which
    // avoids hundreds of equal messages.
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
  // Both pairs have the product 0.3: once from the child alone and once as 0.5 times 0.6 from both
  // levels. The same grey is expected from each.
  for (TCase c : {TCase{1, 0.3f}, TCase{0.5f, 0.6f}}) {
    TLayout parent;
    parent.SetSize(20, 20);
    parent.SetOpacity(c.parent);
    auto* rect = new TRectangle(&parent);
    // Passing the layout to the constructor makes it the owner; the rectangle joins the tree that
    // is painted, and takes its opacity from there, through its parent.
    rect->SetParent(&parent);
    rect->SetSize(20, 20);
    rect->SetOpacity(c.child);
    rect->Fill().SetColor(TAlphaColors::Black);
    rect->Stroke().SetKind(TBrushKind::None);
    TAlphaColor pixel = Render(parent, 20, 20).Pixel(10, 10);
    // The tolerance allows for rounding in the blending steps, so values from 177 to 180 pass.
    EXPECT_NEAR(R(pixel), 178.5, 1.5) << c.parent << " x " << c.child << ": " << Hex(pixel);
    // Equal channels show that the blend stayed a neutral grey.
    EXPECT_EQ(R(pixel), G(pixel));
    EXPECT_EQ(R(pixel), B(pixel));
  }
}

TEST(CalloutRectangleTest, PointerSticksOutOfTheBodyOnItsSide) {
  // 40 x 40 with a pointer 10 long: the body leaves a 10-pixel strip on the
  // pointer's side, filled only in the middle, where the pointer is.
  struct TCase {
    TCalloutPosition position;
    // `pointer` lies in the strip where the pointer is, `besidePointer` in the same strip away
    // from it, and `body` on the far side of the rectangle.
    TProbe pointer, besidePointer, body;
  };
  // A pointer 20 wide, centred on a side of 40, spans 10 to 30 at most. The probes at 20 hit it,
  // and those at 4 or 35 in the same strip miss it.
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
  // With the offset at 5 and a width of 10 the pointer spans x from 5 to 15, so the probe at 10 is
  // its middle. The white probe at x = 30 is where a centred pointer would be.
  callout.SetCalloutOffset(5);  // from the left
  ExpectProbes(Render(callout, 60, 40), {{10, 5, true}, {30, 5, false}}, "offset 5");
  // A negative offset counts from the other end: 60 - 5 - 10 = 45, so the pointer spans 45 to 55
  // with its middle at 50. The same control is used again, which also shows that a later change
  // takes effect.
  callout.SetCalloutOffset(-5);  // from the right
  ExpectProbes(Render(callout, 60, 40), {{50, 5, true}, {30, 5, false}}, "offset -5");
}

TEST(PathTest, WrapModePlacesThePath) {
  // A 10 x 10 square path in a 40 x 20 control.
  struct TCase {
    TPathWrapMode mode;
    std::vector<TProbe> probes;
  };
  // Stretch fills all 40 x 20. Fit scales by 2, the smaller of 4 and 2, and centres the 20 x 20
  // result at x from 10 to 30, which leaves 3 and 36 white. Original keeps 10 x 10 in the top left
  // corner.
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
  // The text is well formed up to the second command, so a setter that stored results while
  // parsing would leave half a path behind.
  EXPECT_THROW(path.SetData("M 0 0 L nonsense"), EFmxError);
  // The text and the parsed elements have to stay in step. The old path has three elements: the
  // move, the line and the closing.
  EXPECT_EQ(path.Data(), "M 0 0 L 10 0 Z");
  EXPECT_EQ(path.PathData().Elements.size(), 3u);
}

TEST(ImageTest, WrapModesPlaceThePictureInsideTheMargins) {
  // A 40 x 30 control with margins 5 (left), 5 (top), 5 (right), 5 (bottom):
  // the picture's area is (5, 5)-(35, 25), 30 x 20.
  struct TCase {
    TImageWrapMode mode;
    int picture;  // square picture's side
    // In the control's own coordinates, as left, top, right and bottom.
    TRectF expected;
  };
  // Fit scales 10 by 2, the smaller of 30/10 and 20/10, and 80 by 20/80; both give 20 x 20,
  // centred at x from 10 to 30. Center leaves 10 x 10 as it is in the middle. Place does the same
  // with a small picture but shrinks a large one as Fit does. For Tile the rectangle is that of
  // the first tile.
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
    // The picture is left blank, since nothing is painted here and its size is what decides the
    // rectangle.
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
    // Four different margins, so that two swapped sides cannot cancel out.
    image.BitmapMargins().Set({3, 4, 5, 6});
    image.SetBitmap(red);
    TBitmap picture = Render(image, 20, 20);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        // The area is 3 to 15 by 4 to 14, with the right and bottom ends excluded: 20 - 5 = 15 and
        // 20 - 6 = 14. Tiles of 4 fit three times across but two and a half times down, so the
        // last row has to be cut at the margin.
        bool inside = x >= 3 && x < 15 && y >= 4 && y < 14;
        // Exact equality also rules out a blended seam at the border of the area.
        ASSERT_EQ(picture.Pixel(x, y), inside ? TAlphaColors::Red : TAlphaColors::White)
            << "mode " << int(mode) << " at " << x << ", " << y;
      }
    }
  }
}

TEST(TextTest, AutoSizeFollowsTheText) {
  TText text;
  // Switched on before the text is set, so each later change of text or font has to adjust the
  // size by itself.
  text.SetAutoSize(true);
  text.SetText("i");
  const TSizeF one{text.Width(), text.Height()};
  EXPECT_GT(one.Width, 0);
  EXPECT_GT(one.Height, 0);
  text.SetText("iiiiiiiiii");
  // Ten letters against one, but with a factor of just 3, so the test does not depend on the
  // spacing of a particular font.
  EXPECT_GT(text.Width(), one.Width * 3);
  // A longer text on a single line changes the width and leaves the height alone.
  EXPECT_FLOAT_EQ(text.Height(), one.Height);
  text.TextSettings().SetSize(24);
  EXPECT_GT(text.Height(), one.Height);

  // With word wrap the width stays and the lines stack up.
  TText wrapped;
  // Word wrap is set before AutoSize on purpose: without wrapping, AutoSize takes the width from
  // the text and would replace the 40 set here.
  wrapped.TextSettings().SetWordWrap(true);
  wrapped.SetWidth(40);
  wrapped.SetAutoSize(true);
  wrapped.SetText("word");
  const float oneLine = wrapped.Height();
  wrapped.SetText("word word word word word word");
  EXPECT_FLOAT_EQ(wrapped.Width(), 40);
  // Six words do not fit in two lines of this width, and more than twice the height shows that
  // lines were added.
  EXPECT_GT(wrapped.Height(), oneLine * 2);
}

TEST(TextTest, PaintsWithItsOpacityAndPassesThePointer) {
  TText text;
  // A text does not catch the mouse by default, so clicks go to what lies beneath it.
  EXPECT_FALSE(text.HitTest());
  text.SetSize(60, 30);
  text.SetText("WWW");
  text.TextSettings().SetSize(20);
  text.TextSettings().SetFontColor(TAlphaColors::Black);
  // Finds the smallest red value in the picture. For black text on white, red stands for the
  // brightness, and the minimum finds the inside of a stroke without knowing where the letters
  // lie.
  auto darkest = [&] {
    int best = 255;
    TBitmap picture = Render(text, 60, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 60; ++x) best = std::min(best, R(picture.Pixel(x, y)));
    return best;
  };
  // The limit is not 0 because smoothed edges may keep thin strokes from reaching full black.
  EXPECT_LT(darkest(), 64);
  text.SetOpacity(0.5f);
  // Black at half opacity over white gives about 128; the tolerance of 16 covers the smoothing
  // again.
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
  // The outline is centred on this rectangle, so it is set in by half of the thickness of 1. The
  // stroke then fills the outermost row of pixels exactly, which the side and line probes at 0 and
  // 19 rely on.
  EXPECT_EQ(rect.ShapeRect(), TRectF(0.5f, 0.5f, 9.5f, 9.5f));
}

// ---------------------------------------------------------------- effects

struct GlowFixture : ::testing::Test {
  // A blue square at (20, 20), 20 x 20, with a red glow.
  GlowFixture() {
    // The square covers pixels 20 to 39 in both directions, and a picture of 60 x 60 leaves 20
    // pixels on each side for the glow.
    rect.SetBounds(20, 20, 20, 20);
    rect.Fill().SetColor(0xFF0000FF);
    rect.Stroke().SetKind(TBrushKind::None);
    glow->SetParent(&rect);
    glow->SetGlowColor(TAlphaColors::Red);
    // Full strength, so that the red close to the edge stands out clearly from the white ground.
    glow->SetOpacity(1);
  }
  // The glow shows as reddish pixels just outside the square.
  bool GlowVisible() {
    TBitmap picture = Render(rect, 60, 60);
    bool all = true;
    // One probe on each side, two pixels away from the square: 18 and 41 beside the covered range
    // 20 to 39.
    for (auto [x, y] : {std::pair{18, 30}, {41, 30}, {30, 18}, {30, 41}}) {
      TAlphaColor c = picture.Pixel(x, y);
      // Red has to exceed both other channels by more than 20. White fails this because its
      // channels are equal, and so does the blue of the square.
      all = all && R(c) > G(c) + 20 && R(c) > B(c) + 20;
    }
    // The glow must not cover its parent, and it must have faded out before the corner of the
    // picture. Both are checked on each call, whatever the function returns.
    EXPECT_EQ(picture.Pixel(30, 30), 0xFF0000FFu) << "the square itself";
    EXPECT_EQ(picture.Pixel(2, 2), TAlphaColors::White) << "far away";
    return all;
  }
  // The order of these two members matters: they are initialised as declared, and the glow takes
  // the address of the rectangle as its owner. The rectangle then takes care of deleting it.
  TRectangle rect;
  TGlowEffect* glow = new TGlowEffect(&rect);
};

TEST_F(GlowFixture, DrawsAroundItsParentOnlyWhileEnabled) {
  // The extent has to reach beyond the probes, which lie two pixels outside the square.
  EXPECT_GT(glow->Extent(), 3);
  EXPECT_TRUE(GlowVisible());
  glow->SetEnabled(false);
  // With the effect off, the same four places must be exactly white, so nothing of the glow may be
  // left in the painting.
  TBitmap picture = Render(rect, 60, 60);
  for (auto [x, y] : {std::pair{18, 30}, {41, 30}, {30, 18}, {30, 41}})
    EXPECT_EQ(picture.Pixel(x, y), TAlphaColors::White);
}

TEST_F(GlowFixture, TriggerFollowsTheParentsMouseOver) {
  // Starts from the opposite of what the trigger will set, so the change to enabled can come from
  // the trigger alone.
  glow->SetEnabled(false);
  glow->SetTrigger("IsMouseOver=true");
  rect.SetIsMouseOver(true);
  // The state change has already switched the effect when SetIsMouseOver returns; no painting is
  // needed in between.
  EXPECT_TRUE(glow->Enabled());
  EXPECT_TRUE(GlowVisible());
  rect.SetIsMouseOver(false);
  EXPECT_FALSE(glow->Enabled());
  // An unrelated state leaves it alone.
  rect.SetIsPressed(true);
  EXPECT_FALSE(glow->Enabled());
}

// A trigger text holds conditions separated by ';', each "Name=value" with
// blanks allowed around both; it holds when every condition does. Pieces
// without '=' are ignored.
TEST(TriggerTextTest, ReadsEveryCondition) {
  TRectangle rect;
  // Sets the state all cases are judged against: mouse over is true and pressed is false.
  rect.SetIsMouseOver(true);
  struct Case {
    const char* trigger;
    // Whether the text mentions IsPressed at all, regardless of the value it asks for. `matches`
    // is the separate question of whether all conditions hold.
    bool namesPressed;
    bool matches;
  };
  // Names are compared whole, so IsPressedNot does not count as IsPressed, and a condition on it
  // does not hold. Values ignore case. A text without conditions matches, as there is nothing that
  // could fail.
  for (const Case& c : {Case{"IsMouseOver=true", false, true},
                        Case{"IsMouseOver=true;IsPressed=false", true, true},
                        Case{" IsMouseOver = TRUE ; IsPressed=true", true, false},
                        Case{"IsPressed=false;", true, true},
                        Case{";;IsMouseOver=true;junk;", false, true},
                        Case{"IsMouseOver=false", false, false},
                        Case{"IsPressedNot=false", false, false},
                        Case{"", false, true}}) {
    SCOPED_TRACE(c.trigger);
    EXPECT_EQ(TriggerNames(c.trigger, "IsPressed"), c.namesPressed);
    EXPECT_EQ(TriggerMatches(c.trigger, rect), c.matches);
  }
}

// Values a file may hold far beyond what can be drawn are drawn at the
// drawing's bounds, never converted out of range: the picture (and the
// area a repaint asks for) is the same as at the bound itself.
TEST(ExtremeValuesTest, AreDrawnAtTheirBounds) {
  struct Case {
    const char* what;
    std::string extreme;  // the look's objects, stored, with the extreme value
    std::string bound;    // ... with the value drawn instead
  };
  // Builds a blue square at (60, 60) with room for one nested effect. In a picture of 140 x 140 it
  // has 60 free pixels on each side in which an effect can show.
  auto square = [](const std::string& inner) {
    return "object : TRectangle\n  Position.X = 60\n  Position.Y = 60\n  Size.Width = 20\n"
           "  Size.Height = 20\n  Fill.Color = xFF0000FF\n  Stroke.Kind = None\n" +
           inner + "end\n";
  };
  // Indented as a nested object and closed by its own 'end'; `props` brings its line breaks with
  // it.
  auto effect = [](const std::string& cls, const std::string& props) {
    return "  object : " + cls + "\n" + props + "  end\n";
  };
  auto text = [](const std::string& size) {
    return "object : TText\n  Size.Width = 140\n  Size.Height = 140\n  Text = 'W'\n"
           "  TextSettings.Font.Size = " + size + "\nend\n";
  };
  // The pairs show the bounds: softness 10, shadow distance 100 in either direction and font size
  // 1024. 2147483648 is one more than a 32-bit signed integer can hold, and 3.4E38 is close to the
  // largest float, so a careless conversion or sum would overflow.
  const std::vector<Case> cases = {
      {"glow softness", square(effect("TGlowEffect", "    Softness = 1E30\n")),
       square(effect("TGlowEffect", "    Softness = 10\n"))},
      {"inner glow softness", square(effect("TInnerGlowEffect", "    Softness = 1E6\n")),
       square(effect("TInnerGlowEffect", "    Softness = 10\n"))},
      {"shadow distance",
       square(effect("TShadowEffect", "    Distance = 1E38\n    Softness = 3.4E38\n")),
       square(effect("TShadowEffect", "    Distance = 100\n    Softness = 10\n"))},
      {"shadow distance backwards", square(effect("TShadowEffect", "    Distance = -3.4E38\n")),
       square(effect("TShadowEffect", "    Distance = -100\n"))},
      {"font size", text("2147483648"), text("1024")},
  };
  auto make = [](const std::string& stored) {
    // Without an owner the top object owns its effect, so releasing the pointer releases the whole
    // look.
    return std::unique_ptr<TComponent>(
        CreateFromStored(ParseLayout(stored, "look"), nullptr, nullptr, nullptr, "look"));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto extreme = make(c.extreme);
    auto bound = make(c.bound);
    // A cast to a reference throws if the stored look is not a control, so a wrong look cannot go
    // on to be painted.
    auto& a = dynamic_cast<TControl&>(*extreme);
    auto& b = dynamic_cast<TControl&>(*bound);
    // The repaint area is compared separately from the pixels, because a reach that is too large
    // would not be visible in the picture.
    EXPECT_EQ(a.PaintReach(), b.PaintReach());
    TBitmap pa = Render(a, 140, 140);
    TBitmap pb = Render(b, 140, 140);
    // Each comparison adds 0 or 1, so a failure tells how many of the 19600 pixels differ.
    int differ = 0;
    for (int y = 0; y < 140; ++y)
      for (int x = 0; x < 140; ++x) differ += pa.Pixel(x, y) != pb.Pixel(x, y);
    EXPECT_EQ(differ, 0);
  }
}

// ---------------------------------------------------------------- stored layouts

TEST(ShapeLayoutTest, StoredPropertiesReachTheObjects) {
  // One object for each kind of shape and effect, with values chosen to differ from the defaults
  // where a default is known, so that a property that was silently dropped shows up.
  const char* text = R"(object root: TLayout
  object rect: TRectangle
    Fill.Kind = Gradient
    Fill.Gradient.Style = Radial
    Fill.Gradient.StartPosition.X = 0.25
    Fill.Gradient.StopPosition.Y = 0.5
    Fill.Gradient.Points = <
      item
        Color = xFF505050
        Offset = 0
      end
      item
        Color = claBlack
        Offset = 1.000000000000000000
      end>
    Stroke.Color = claAliceblue
    Stroke.Thickness = 2
    Stroke.Dash = Dot
    Sides = [Bottom]
    Corners = [TopLeft, BottomRight]
    XRadius = 9
    YRadius = 9
    object glow: TGlowEffect
      GlowColor = claGold
      Softness = 0.4
      Opacity = 0.4
      Trigger = 'IsMouseOver=true'
      Enabled = False
    end
  end
  object callout: TCalloutRectangle
    CalloutWidth = 23
    CalloutLength = 11
    CalloutPosition = Left
  end
  object line: TLine
    LineType = Top
  end
  object path: TPath
    Data = 'M 0 0 L 4 0 L 2 3 Z'
    WrapMode = Fit
  end
  object txt: TText
    Text = #25991#20214
    TextSettings.Font.Family = 'Webdings'
    TextSettings.Font.Size = 16
    TextSettings.Font.StyleExt = [fsBold]
    TextSettings.FontColor = xFFFFFFFF
    TextSettings.HorzAlign = Trailing
    TextSettings.WordWrap = True
    TextSettings.Trimming = Word
  end
  object img: TImage
    Bitmap = ''
    WrapMode = Stretch
    BitmapMargins.Left = 1
    BitmapMargins.Top = 2
    BitmapMargins.Right = 1
  end
  object inner: TInnerGlowEffect
    GlowColor = claDarkred
    Softness = 1
  end
  object shadow: TShadowEffect
    Distance = 5
    Direction = 90
    TriggerInverse = 'IsPressed=true'
  end
end
)";
  TLayout root;
  // The root already exists and is filled by the read; the nested objects are created and owned by
  // it, which is why they can all be found through root.
  ReadComponent(root, ParseLayout(text, "shapes.fmx"), "shapes.fmx");
  // A lambda with a template parameter that cannot be deduced from its arguments, hence the
  // spelled-out operator() in the calls. The cast gives null both for a missing name and for a
  // component of another class.
  auto find = [&]<class T>(const char* name) {
    T* c = dynamic_cast<T*>(root.FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  };

  auto* rect = find.operator()<TRectangle>("rect");
  EXPECT_EQ(rect->Fill().Kind(), TBrushKind::Gradient);
  const TGradient& g = rect->Fill().Gradient();
  EXPECT_EQ(g.Style, TGradientStyle::Radial);
  // The layout writes X of the start and Y of the stop position. The other coordinates stay 0, so
  // setting one part must not disturb its neighbour.
  EXPECT_EQ(g.StartPosition, TPointF(0.25f, 0));
  EXPECT_EQ(g.StopPosition, TPointF(0, 0.5f));
  // The two stored items are the entire list: they replace the points the gradient had before and
  // are not added to them.
  EXPECT_EQ(g.Points, (std::vector<TGradientPoint>{{0xFF505050, 0}, {TAlphaColors::Black, 1}}));
  EXPECT_EQ(rect->Stroke().Color(), TAlphaColors::Aliceblue);
  EXPECT_EQ(rect->Stroke().Thickness(), 2);
  EXPECT_EQ(rect->Stroke().Dash(), TStrokeDash::Dot);
  // A stored set replaces the earlier value as well, so just the one bit is left.
  EXPECT_EQ(rect->Sides().Bits, unsigned(TSides::Bottom));
  EXPECT_EQ(rect->Corners().Bits, unsigned(TCorners::TopLeft | TCorners::BottomRight));
  EXPECT_EQ(rect->XRadius(), 9);

  auto* glow = find.operator()<TGlowEffect>("glow");
  // The glow is nested in the rectangle and has it as parent, while root, the object being read,
  // owns it.
  EXPECT_EQ(glow->Parent(), rect);
  EXPECT_EQ(glow->GlowColor(), TAlphaColors::Gold);
  EXPECT_FLOAT_EQ(glow->Opacity(), 0.4f);
  EXPECT_EQ(glow->Trigger(), "IsMouseOver=true");
  EXPECT_FALSE(glow->Enabled());

  auto* callout = find.operator()<TCalloutRectangle>("callout");
  EXPECT_EQ(callout->CalloutPosition(), TCalloutPosition::Left);
  EXPECT_EQ(callout->CalloutWidth(), 23);
  EXPECT_EQ(find.operator()<TLine>("line")->LineType(), TLineType::Top);
  auto* path = find.operator()<TPath>("path");
  EXPECT_EQ(path->WrapMode(), TPathWrapMode::Fit);
  // Four elements: the move, two lines and the closing.
  EXPECT_EQ(path->PathData().Elements.size(), 4u);

  auto* txt = find.operator()<TText>("txt");
  EXPECT_EQ(txt->Text(), "文件");
  const TTextSettings& ts = txt->TextSettings();
  EXPECT_EQ(ts.Font().Family, "Webdings");
  EXPECT_EQ(ts.Font().Size, 16);
  // The style is stored as a set with the older "fs" prefix and arrives as separate flags.
  EXPECT_TRUE(ts.Font().Style.Bold);
  EXPECT_FALSE(ts.Font().Style.Italic);
  EXPECT_EQ(ts.FontColor(), TAlphaColors::White);
  EXPECT_EQ(ts.HorzAlign(), TTextAlign::Trailing);
  EXPECT_TRUE(ts.WordWrap());
  EXPECT_EQ(ts.Trimming(), TTextTrimming::Word);

  auto* img = find.operator()<TImage>("img");
  EXPECT_TRUE(img->Bitmap().IsEmpty());
  EXPECT_EQ(img->WrapMode(), TImageWrapMode::Stretch);
  // The rectangle serves as four margins here, not as an area. The bottom margin is not in the
  // layout and stays 0.
  EXPECT_EQ(img->BitmapMargins().Rect(), TRectF(1, 2, 1, 0));

  EXPECT_EQ(find.operator()<TInnerGlowEffect>("inner")->GlowColor(), TAlphaColors::Darkred);
  auto* shadow = find.operator()<TShadowEffect>("shadow");
  EXPECT_EQ(shadow->Distance(), 5);
  EXPECT_EQ(shadow->Direction(), 90);
  EXPECT_EQ(shadow->TriggerInverse(), "IsPressed=true");
}

TEST(ShapeLayoutTest, BadValuesAreReadErrors) {
  // Covers an unknown name in a set and in an enumeration, an unknown field in a collection item,
  // and values whose own setter or loader refuses them, such as path data and a picture file.
  const char* cases[] = {
      "object r: TRectangle\n  Sides = [Top, Middle]\nend\n",
      "object r: TRectangle\n  Fill.Kind = Plaid\nend\n",
      "object r: TRectangle\n  Fill.Gradient.Points = <item Colour = claBlack end>\nend\n",
      "object p: TPath\n  Data = 'M 0 0 L x'\nend\n",
      "object i: TImage\n  Bitmap = 'no/such/picture.png'\nend\n",
      "object t: TText\n  TextSettings.HorzAlign = Middle\nend\n",
  };
  for (const char* text : cases) {
    TLayout root;
    std::string layout = std::string("object root: TLayout\n") + text + "end\n";
    try {
      ReadComponent(root, ParseLayout(layout, "bad.fmx"), "bad.fmx");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EReadError& e) {
      // The check stops after the line number, as the column is not the subject here. It also
      // shows that an error raised by a setter, such as the one TPath throws for its data, arrives
      // with the place in the layout attached.
      EXPECT_NE(std::string(e.what()).find("bad.fmx:3:"), std::string::npos) << e.what();
    }
    EXPECT_EQ(root.ComponentCount(), 0) << text;
  }
}

TEST(ShapeRepaintTest, EveryVisibleChangeAsksForARepaint) {
  TForm form(nullptr);
  form.SetClientSize(200, 200);
  // Creates a control of the requested class on the form with a fixed size. The form is the owner,
  // and the parent is set separately so that changes of the control reach the form.
  auto add = [&]<class T>() {
    auto* c = new T(&form);
    c->SetParent(&form);
    c->SetBounds(10, 10, 50, 50);
    return c;
  };
  auto* rect = add.operator()<TRectangle>();
  auto* callout = add.operator()<TCalloutRectangle>();
  auto* line = add.operator()<TLine>();
  auto* path = add.operator()<TPath>();
  auto* text = add.operator()<TText>();
  auto* image = add.operator()<TImage>();
  auto* glow = new TGlowEffect(&form);
  // The effects hang below a shape, so their requests have to travel through the shape to reach
  // the form's counter.
  glow->SetParent(rect);
  auto* shadow = new TShadowEffect(&form);
  shadow->SetParent(callout);

  // The changes run in this order on the same objects, so each one has to set a value that differs
  // from the current one. A new entry that repeats a value may ask for nothing.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"fill colour", [&] { rect->Fill().SetColor(TAlphaColors::Red); }},
      {"fill assigned", [&] { rect->SetFill(TBrush(TBrushKind::None)); }},
      {"stroke thickness", [&] { rect->Stroke().SetThickness(3); }},
      {"radius", [&] { rect->SetXRadius(4); }},
      {"sides", [&] { rect->SetSides({TSides::Top}); }},
      {"callout length", [&] { callout->SetCalloutLength(4); }},
      {"line type", [&] { line->SetLineType(TLineType::Left); }},
      {"path data", [&] { path->SetData("M 0 0 L 1 1"); }},
      {"text", [&] { text->SetText("x"); }},
      {"font colour", [&] { text->TextSettings().SetFontColor(TAlphaColors::Red); }},
      {"picture", [&] { image->SetBitmap(TBitmap(2, 2)); }},
      {"wrap mode", [&] { image->SetWrapMode(TImageWrapMode::Tile); }},
      {"bitmap margins", [&] { image->BitmapMargins().SetLeft(2); }},
      {"glow colour", [&] { glow->SetGlowColor(TAlphaColors::Red); }},
      {"glow softness", [&] { glow->SetSoftness(1); }},
      {"shadow distance", [&] { shadow->SetDistance(8); }},
  };
  for (const auto& [what, change] : changes) {
    const long long before = form.InvalidateCount();
    change();
    // More than before, not exactly one more: a single change may ask for a repaint several times.
    EXPECT_GT(form.InvalidateCount(), before) << what;
  }
}

// A control that moves or scales leaves its old place to be painted over as
// well as its new one, however it is moved.
TEST(ShapeRepaintTest, AMoveRepaintsTheOldPlaceAndTheNewOne) {
  TForm form(nullptr);
  form.SetClientSize(300, 300);
  auto* rect = new TRectangle(&form);
  rect->SetParent(&form);
  rect->SetBounds(10, 10, 50, 50);
  // Each way ends somewhere else than it began: both coordinates for the first two, X alone for
  // the third, and half the size at the same position for the last.
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"bounds", [&] { rect->SetBounds(200, 200, 50, 50); }},
      {"position", [&] { rect->Position().SetPoint({200, 200}); }},
      {"position x", [&] { rect->Position().SetX(200); }},
      {"scale", [&] { rect->Scale().SetPoint({0.5f, 0.5f}); }},
  };
  for (const auto& [how, move] : moves) {
    // Undoes the previous move, scale included, so that each entry starts from the same place.
    rect->SetBounds(10, 10, 50, 50);
    rect->Scale().SetPoint({1, 1});
    const TRectF before = rect->AbsoluteRect();
    // Taking the area also empties it. The result is dropped here because it holds the requests
    // caused by the reset above, which would otherwise cover the old place and hide a missing
    // request.
    form.TakeInvalidatedArea();
    move();
    const TRectF asked = form.TakeInvalidatedArea();
    const TRectF after = rect->AbsoluteRect();
    // The requested area has to contain both rectangles completely. If the old one were missing, a
    // ghost of the control would remain there on the screen.
    for (const TRectF& place : {before, after})
      EXPECT_TRUE(asked.Left <= place.Left && asked.Top <= place.Top && asked.Right >= place.Right &&
                  asked.Bottom >= place.Bottom)
          << how << ": asked (" << asked.Left << ", " << asked.Top << ")-(" << asked.Right << ", "
          << asked.Bottom << ")";
  }
}

}  // namespace
}  // namespace fmx
