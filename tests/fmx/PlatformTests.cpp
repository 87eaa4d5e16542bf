// Painting, text, pictures, path data and user files, checked by painting
// into pictures and probing the pixels that carry the meaning.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <set>

#include "fmx/Canvas.h"
#include "fmx/platform/FileDialog.h"
#include "fmx/Platform.h"
#include "fmx/platform/QtBitmap.h"

namespace fmx {
namespace {

TBitmap Paint(int w, int h, const std::function<void(TCanvas&)>& paint) {
  TBitmap picture(w, h);
  platform::PaintOnBitmap(picture, paint);
  return picture;
}

bool Drawn(const TBitmap& b, int x, int y) {
  return AlphaOf(b.Pixel(x, y)) > 0x40;
}

std::string Hex(TAlphaColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", c);
  return text;
}

int Channel(TAlphaColor c, int shift) {
  return static_cast<int>((c >> shift) & 0xFF);
}

::testing::AssertionResult Near(TAlphaColor actual, TAlphaColor expected, int tolerance = 3) {
  for (int shift : {24, 16, 8, 0})
    if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
      return ::testing::AssertionFailure() << Hex(actual) << " is not near " << Hex(expected);
  return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- fills and strokes

TEST(CanvasTest, SolidFillAndOpacityMultiplyTheAlpha) {
  TBrush red(TBrushKind::Solid, TAlphaColors::Red);
  TBitmap full = Paint(20, 20, [&](TCanvas& c) { c.FillRect({0, 0, 20, 20}, 0, 0, {}, 1, red); });
  TBitmap half = Paint(20, 20, [&](TCanvas& c) {
    c.FillRect({0, 0, 20, 20}, 0, 0, {}, 0.5f, red);
  });
  EXPECT_TRUE(Near(full.Pixel(10, 10), 0xFFFF0000));
  EXPECT_TRUE(Near(half.Pixel(10, 10), 0x80FF0000));

  TBrush none(TBrushKind::None, TAlphaColors::Red);
  TBitmap nothing = Paint(20, 20, [&](TCanvas& c) {
    c.FillRect({0, 0, 20, 20}, 0, 0, {}, 1, none);
  });
  EXPECT_EQ(nothing.Pixel(10, 10), 0u);
}

TEST(CanvasTest, LinearGradientRunsFromStartToStop) {
  TBrush brush(TBrushKind::Gradient);
  TGradient g;  // black at the top, white at the bottom
  brush.SetGradient(g);
  TBitmap down = Paint(10, 100, [&](TCanvas& c) {
    c.FillRect({0, 0, 10, 100}, 0, 0, {}, 1, brush);
  });
  EXPECT_LT(Channel(down.Pixel(5, 2), 16), 20);
  EXPECT_NEAR(Channel(down.Pixel(5, 50), 16), 128, 8);
  EXPECT_GT(Channel(down.Pixel(5, 97), 16), 235);

  g.StartPosition = {1, 0};  // white on the left now
  g.StopPosition = {0, 0};
  brush.SetGradient(g);
  TBitmap across = Paint(100, 10, [&](TCanvas& c) {
    c.FillRect({0, 0, 100, 10}, 0, 0, {}, 1, brush);
  });
  EXPECT_GT(Channel(across.Pixel(2, 5), 16), 235);
  EXPECT_LT(Channel(across.Pixel(97, 5), 16), 20);
}

TEST(CanvasTest, BitmapFillFollowsTheWrapMode) {
  // A 2 x 2 picture: red, green / blue, white.
  TBitmap picture(2, 2);
  platform::PaintOnBitmap(picture, [](TCanvas& c) {
    const TAlphaColor colors[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int i = 0; i < 4; ++i) {
      TBrush b(TBrushKind::Solid, colors[i]);
      c.FillRect(TRectF::FromSize(static_cast<float>(i % 2), static_cast<float>(i / 2), 1, 1), 0, 0,
                 {}, 1, b);
    }
  });
  TBrush brush(TBrushKind::Bitmap);
  brush.SetBitmap(picture);
  auto fill = [&](TWrapMode mode) {
    brush.SetWrapMode(mode);
    return Paint(40, 40, [&](TCanvas& c) { c.FillRect({0, 0, 40, 40}, 0, 0, {}, 1, brush); });
  };

  TBitmap stretched = fill(TWrapMode::TileStretch);  // each quadrant one colour
  EXPECT_TRUE(Near(stretched.Pixel(5, 5), 0xFFFF0000, 40));
  EXPECT_TRUE(Near(stretched.Pixel(34, 5), 0xFF00FF00, 40));
  EXPECT_TRUE(Near(stretched.Pixel(5, 34), 0xFF0000FF, 40));
  EXPECT_TRUE(Near(stretched.Pixel(34, 34), 0xFFFFFFFF, 40));

  TBitmap original = fill(TWrapMode::TileOriginal);  // once, at the top-left
  EXPECT_TRUE(Near(original.Pixel(1, 1), 0xFFFFFFFF));
  EXPECT_EQ(original.Pixel(3, 3), 0u);

  TBitmap tiled = fill(TWrapMode::Tile);  // over and over
  EXPECT_TRUE(Near(tiled.Pixel(20, 20), 0xFFFF0000));
  EXPECT_TRUE(Near(tiled.Pixel(35, 35), 0xFFFFFFFF));
}

TEST(CanvasTest, DrawRectSidesDrawsOnlyTheListedSides) {
  struct Probe {
    TSides::Bit side;
    int x, y;
  };
  const Probe probes[] = {{TSides::Top, 30, 10},
                          {TSides::Left, 10, 30},
                          {TSides::Bottom, 30, 49},
                          {TSides::Right, 49, 30}};
  TStrokeBrush stroke(TBrushKind::Solid, TAlphaColors::Black);
  stroke.SetThickness(2);
  for (const Probe& only : probes) {
    TSides sides;
    sides.Bits = only.side;
    TBitmap b = Paint(60, 60, [&](TCanvas& c) {
      c.DrawRectSides({10, 10, 50, 50}, sides, 1, stroke);
    });
    for (const Probe& p : probes)
      EXPECT_EQ(Drawn(b, p.x, p.y), p.side == only.side)
          << "side " << only.side << ", probe " << p.side;
  }
}

TEST(CanvasTest, RoundsOnlyTheListedCorners) {
  TBrush brush(TBrushKind::Solid, TAlphaColors::Black);
  TCorners topLeft;
  topLeft.Bits = TCorners::TopLeft;
  TBitmap b = Paint(40, 40, [&](TCanvas& c) {
    c.FillRect({0, 0, 40, 40}, 10, 10, topLeft, 1, brush);
  });
  EXPECT_FALSE(Drawn(b, 1, 1));
  EXPECT_TRUE(Drawn(b, 38, 1));
  EXPECT_TRUE(Drawn(b, 1, 38));
  EXPECT_TRUE(Drawn(b, 38, 38));
}

// ---------------------------------------------------------------- text

int LeftmostDrawn(const TBitmap& b) {
  for (int x = 0; x < b.Width(); ++x)
    for (int y = 0; y < b.Height(); ++y)
      if (Drawn(b, x, y)) return x;
  return -1;
}

int RightmostDrawn(const TBitmap& b) {
  for (int x = b.Width() - 1; x >= 0; --x)
    for (int y = 0; y < b.Height(); ++y)
      if (Drawn(b, x, y)) return x;
  return -1;
}

TBitmap PaintText(const std::string& text, TTextSettings& s, int w = 200, int h = 40) {
  return Paint(w, h, [&](TCanvas& c) {
    c.FillText(TRectF::FromSize(0, 0, static_cast<float>(w), static_cast<float>(h)), text, s, 1);
  });
}

TEST(TextTest, ChineseCaptionsDrawAndAlign) {
  TTextSettings s;
  s.SetSize(16);
  s.SetHorzAlign(TTextAlign::Leading);
  TBitmap left = PaintText("文件", s);
  ASSERT_GE(LeftmostDrawn(left), 0) << "nothing drawn";
  EXPECT_LT(LeftmostDrawn(left), 5);
  EXPECT_LT(RightmostDrawn(left), 40);

  s.SetHorzAlign(TTextAlign::Trailing);
  EXPECT_GT(LeftmostDrawn(PaintText("文件", s)), 160);

  s.SetHorzAlign(TTextAlign::Center);
  TBitmap centred = PaintText("文件", s);
  EXPECT_NEAR(LeftmostDrawn(centred) + RightmostDrawn(centred), 200, 4);

  TSizeF size = MeasureText("文件", s);
  EXPECT_NEAR(size.Width, 32, 3);  // two square glyphs
  EXPECT_GE(size.Height, 16);
}

TEST(TextTest, WrapsAndTrimsToTheRectangle) {
  TTextSettings s;
  s.SetSize(14);
  const std::string text = "open a new style file";
  TSizeF line = MeasureText(text, s);
  TSizeF wrapped = MeasureText(text, s, 60);
  EXPECT_LE(wrapped.Width, 60);
  EXPECT_GT(wrapped.Height, 2 * line.Height);

  // Without trimming the text runs past a narrow rectangle; with it, it stops.
  auto paintNarrow = [&](TTextTrimming trimming) {
    s.SetTrimming(trimming);
    return Paint(200, 30, [&](TCanvas& c) { c.FillText({0, 0, 60, 30}, text, s, 1); });
  };
  EXPECT_GT(RightmostDrawn(paintNarrow(TTextTrimming::None)), 80);
  EXPECT_LT(RightmostDrawn(paintNarrow(TTextTrimming::Character)), 61);
  EXPECT_LT(RightmostDrawn(paintNarrow(TTextTrimming::Word)), 61);
}

// The symbol glyphs stand in for Webdings: size 16 centred in 32 x 32 puts
// the em box at (8, 8)-(24, 24).
TEST(TextTest, WebdingsGlyphsDrawTheirSymbols) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> on, off;
  };
  const Case cases[] = {
      {"0", {{15, 19}}, {{16, 12}, {16, 16}}},                      // a bar near the bottom
      {"1", {{16, 12}, {11, 16}, {20, 16}}, {{16, 16}}},            // a box, heavy top
      {"2", {{15, 15}, {20, 12}}, {{15, 18}}},                      // a box in front of another
      {"r", {{14, 14}, {17, 14}, {14, 17}}, {{16, 12}, {12, 16}}},  // a cross
      {"4", {{15, 16}}, {{20, 12}, {11, 16}}},                      // a triangle pointing right
  };
  TTextSettings s;
  s.SetFamily("Webdings");
  s.SetSize(16);
  s.SetFontColor(TAlphaColors::White);
  s.SetHorzAlign(TTextAlign::Center);
  std::vector<TBitmap> pictures;
  for (const Case& c : cases) {
    TBitmap b = PaintText(c.text, s, 32, 32);
    for (auto [x, y] : c.on) EXPECT_TRUE(Drawn(b, x, y)) << c.text << " at " << x << "," << y;
    for (auto [x, y] : c.off) EXPECT_FALSE(Drawn(b, x, y)) << c.text << " at " << x << "," << y;
    pictures.push_back(b);
  }
  // The bar stays in the lower part of the box.
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 32; ++x) EXPECT_FALSE(Drawn(pictures[0], x, y));
  // No two glyphs look alike.
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j) {
      int differing = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          differing += Drawn(pictures[i], x, y) != Drawn(pictures[j], x, y);
      EXPECT_GT(differing, 5) << cases[i].text << " and " << cases[j].text;
    }

  TSizeF size = MeasureText("r", s);
  EXPECT_FLOAT_EQ(size.Width, 16);
  EXPECT_FLOAT_EQ(size.Height, 16);
}

// The box-shaped glyphs (minimize, maximize, restore) are made of straight
// edges: at any scale each of their device pixels is either fully covered
// or not at all, never a half-intensity edge. Their caption buttons sit at
// whole logical pixels, which a scale of 1.5 puts on half device pixels.
TEST(TextTest, BoxGlyphEdgesLandOnWholeDevicePixels) {
  TTextSettings s;
  s.SetFamily("Webdings");
  s.SetSize(16);
  s.SetFontColor(TAlphaColors::White);
  s.SetHorzAlign(TTextAlign::Center);
  for (float scale : {1.0f, 1.25f, 1.5f, 2.0f}) {
    for (const char* glyph : {"0", "1", "2"}) {
      SCOPED_TRACE(testing::Message() << glyph << " at " << scale);
      const int side = static_cast<int>(std::ceil(40 * scale));
      TBitmap b = Paint(side, side, [&](TCanvas& c) {
        c.Scale(scale, scale);
        c.FillText({3, 3, 35, 35}, glyph, s, 1);
      });
      int partial = 0, full = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
          const int a = AlphaOf(b.Pixel(x, y));
          partial += a > 8 && a < 247;
          full += a >= 247;
        }
      EXPECT_GT(full, 0);
      EXPECT_EQ(partial, 0);
    }
  }
}

// ---------------------------------------------------------------- effects

TBitmap PaintWithEffect(TEffectSpec::Kind kind, TAlphaColor color) {
  TEffectSpec spec;
  spec.kind = kind;
  spec.color = color;
  spec.distance = 5;
  TBrush blue(TBrushKind::Solid, 0xFF0000FF);
  return Paint(80, 80, [&](TCanvas& c) {
    c.PushEffect(spec, {20, 20, 60, 60});
    c.FillRect({20, 20, 60, 60}, 0, 0, {}, 1, blue);
    c.PopEffect();
  });
}

TEST(EffectTest, GlowShadowAndInnerGlowDrawWhereTheyShould) {
  TBitmap glow = PaintWithEffect(TEffectSpec::Kind::Glow, TAlphaColors::Gold);
  TAlphaColor outside = glow.Pixel(18, 40);
  EXPECT_GT(AlphaOf(outside), 0x20);
  EXPECT_GT(Channel(outside, 16), 200);  // gold, not the shape's blue
  EXPECT_LT(Channel(outside, 0), 60);
  EXPECT_TRUE(Near(glow.Pixel(40, 40), 0xFF0000FF));
  EXPECT_EQ(glow.Pixel(2, 2), 0u);

  TBitmap inner = PaintWithEffect(TEffectSpec::Kind::InnerGlow, TAlphaColors::Red);
  EXPECT_GT(Channel(inner.Pixel(20, 40), 16), Channel(inner.Pixel(20, 40), 0));  // red at the edge
  EXPECT_TRUE(Near(inner.Pixel(40, 40), 0xFF0000FF));  // blue in the middle
  EXPECT_EQ(inner.Pixel(18, 40), 0u);                  // nothing outside

  TBitmap shadow = PaintWithEffect(TEffectSpec::Kind::Shadow, TAlphaColors::Black);
  EXPECT_GT(AlphaOf(shadow.Pixel(62, 62)), 0x20);  // below and right, toward 45 degrees
  EXPECT_EQ(AlphaOf(shadow.Pixel(17, 17)), 0);
  EXPECT_TRUE(Near(shadow.Pixel(40, 40), 0xFF0000FF));
}

// Glows are blurred and tinted once and handed out again for the same
// shape and colour: a changed shape in the same place, or another colour,
// must get its own glow, and the first shape painted again the very pixels
// it had.
TEST(EffectTest, AGlowFollowsItsShapeFromOnePaintToTheNext) {
  TEffectSpec spec;
  spec.kind = TEffectSpec::Kind::Glow;
  spec.color = TAlphaColors::Gold;
  TBrush blue(TBrushKind::Solid, 0xFF0000FF);
  auto glowAround = [&](const TRectF& shape) {
    return Paint(80, 80, [&](TCanvas& c) {
      c.PushEffect(spec, {20, 20, 60, 60});
      c.FillRect(shape, 0, 0, {}, 1, blue);
      c.PopEffect();
    });
  };
  const TBitmap whole = glowAround({20, 20, 60, 60});
  const TBitmap half = glowAround({20, 20, 40, 60});
  EXPECT_GT(AlphaOf(whole.Pixel(61, 40)), 0x20);
  EXPECT_EQ(AlphaOf(half.Pixel(61, 40)), 0);  // no glow where the shape no longer is
  EXPECT_GT(AlphaOf(half.Pixel(41, 40)), 0x20);
  const TBitmap again = glowAround({20, 20, 60, 60});
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(again.Pixel(x, y), whole.Pixel(x, y)) << x << ", " << y;
  // The same shape in another colour.
  spec.color = TAlphaColors::Red;
  const TAlphaColor red = glowAround({20, 20, 60, 60}).Pixel(18, 40);
  EXPECT_GT(Channel(red, 16), 200);
  EXPECT_LT(Channel(red, 8), 60);
}

// ---------------------------------------------------------------- pictures

TEST(BitmapTest, CopiesShareUntilWrittenAndPngRoundTrips) {
  TBitmap a(4, 3);
  a.Fill(0x80FF8000);
  TBitmap b = a;
  b.Fill(TAlphaColors::Black);
  EXPECT_TRUE(Near(a.Pixel(0, 0), 0x80FF8000, 2));
  EXPECT_EQ(b.Pixel(3, 2), TAlphaColors::Black);
  EXPECT_EQ(a.Pixel(4, 0), 0u);  // outside

  auto path = std::filesystem::temp_directory_path() /
              ("velmora-bitmap-" + std::to_string(::getpid()) + ".png");
  a.SaveToFile(path.string());
  TBitmap loaded;
  loaded.LoadFromFile(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(loaded.Width(), 4);
  EXPECT_EQ(loaded.Height(), 3);
  EXPECT_TRUE(Near(loaded.Pixel(2, 1), 0x80FF8000, 2));

  try {
    loaded.LoadFromBytes({1, 2, 3}, "of the avatar");
    FAIL() << "no error";
  } catch (const EFmxError& e) {
    EXPECT_NE(std::string(e.what()).find("of the avatar"), std::string::npos) << e.what();
  }
  EXPECT_EQ(loaded.Width(), 4);  // unchanged by the failed load
  EXPECT_THROW(loaded.LoadFromFile("/no/such/picture.png"), EFmxError);
  EXPECT_THROW(loaded.LoadFromResource("no/such/picture.png"), EFmxError);
}

TEST(BitmapTest, ResourcePicturesAreDecodedWhenFirstDrawnAtTheirOwnSize) {
  // A picture in the test program's resources.
  TBitmap logo;
  logo.LoadFromResource("fmx-tests/icons/app/velmora-64.png");
  EXPECT_EQ(logo.Width(), 64);
  EXPECT_EQ(logo.Height(), 64);
  EXPECT_FALSE(logo.IsEmpty());
  EXPECT_FALSE(logo.Data()->Decoded());

  // Drawn smaller, by a stretched fill and as a picture, it is decoded to be
  // scaled and its own pixels are not kept.
  TBrush brush(TBrushKind::Bitmap);
  brush.SetBitmap(logo);
  brush.SetWrapMode(TWrapMode::TileStretch);
  auto paintSmall = [&] {
    return Paint(64, 64, [&](TCanvas& c) {
      c.FillRect({0, 0, 16, 16}, 0, 0, {}, 1, brush);
      c.DrawBitmap(logo, {0, 0, 64, 64}, {32, 32, 48, 48}, 1, false);
    });
  };
  const TBitmap small = paintSmall();
  EXPECT_FALSE(logo.Data()->Decoded());
  EXPECT_TRUE(Drawn(small, 8, 8));
  EXPECT_EQ(small.Pixel(8, 8), small.Pixel(40, 40));

  TBitmap canvas = Paint(64, 64, [&](TCanvas& c) {
    c.DrawBitmap(logo, {0, 0, 64, 64}, {0, 0, 64, 64}, 1, false);
  });
  EXPECT_TRUE(logo.Data()->Decoded());
  EXPECT_TRUE(Drawn(canvas, 32, 32));
  EXPECT_TRUE(Near(canvas.Pixel(32, 32), logo.Pixel(32, 32), 2));
  // Decoded or not, the smaller picture is the same.
  const TBitmap again = paintSmall();
  for (int at : {4, 8, 12}) EXPECT_EQ(again.Pixel(at, at), small.Pixel(at, at)) << at;
}

TEST(ResourceTest, NamesWithAndWithoutTheResourcePrefix) {
  // A picture in the test program's resources.
  const std::string name = "fmx-tests/icons/app/velmora-64.png";
  ASSERT_TRUE(platform::ResourceExists(name));
  EXPECT_TRUE(platform::ResourceExists(":/" + name));
  EXPECT_EQ(platform::ReadResource(name), platform::ReadResource(":/" + name));
  // Read where it lies, not copied for each reader.
  EXPECT_EQ(platform::ReadResource(name).data(), platform::ReadResource(":/" + name).data());

  TBitmap logo;
  logo.LoadFromResource(name);
  EXPECT_EQ(logo.Width(), 64);
  EXPECT_EQ(logo.Source(), name);
  TBitmap copy = logo;
  copy.Fill(TAlphaColors::Black);
  EXPECT_EQ(copy.Source(), "");  // changed pixels no longer come from there
  EXPECT_EQ(logo.Source(), name);

  for (const char* missing : {"fmx-tests", "no/such/file.png", ""}) {
    EXPECT_FALSE(platform::ResourceExists(missing)) << missing;
    EXPECT_THROW(platform::ReadResource(missing), EFmxError) << missing;
  }
}

// ---------------------------------------------------------------- path data

TEST(PathDataTest, ParsesCommandsAbsoluteAndRelative) {
  struct Case {
    const char* text;
    std::vector<TPathData::Op> ops;
    TRectF bounds;
  };
  using Op = TPathData::Op;
  const Case cases[] = {
      {"M 0 0 L 10 0 L 10 10 Z", {Op::MoveTo, Op::LineTo, Op::LineTo, Op::Close}, {0, 0, 10, 10}},
      {"m10,10 l5,0 0,5 z", {Op::MoveTo, Op::LineTo, Op::LineTo, Op::Close}, {10, 10, 15, 15}},
      {"M0 0H20V5h-5v5",
       {Op::MoveTo, Op::LineTo, Op::LineTo, Op::LineTo, Op::LineTo},
       {0, 0, 20, 10}},
      {"M0,0C0,10 10,10 10,0", {Op::MoveTo, Op::CurveTo}, {0, 0, 10, 10}},
      {"M0 0q3 6 6 0", {Op::MoveTo, Op::CurveTo}, {0, 0, 6, 4}},
      {"M1-2.5.5.5", {Op::MoveTo, Op::LineTo}, {0.5f, -2.5f, 1, 0.5f}},
      {"  ", {}, {}},
  };
  for (const Case& c : cases) {
    TPathData path = TPathData::Parse(c.text);
    std::vector<Op> ops;
    for (const auto& e : path.Elements) ops.push_back(e.op);
    EXPECT_EQ(ops, c.ops) << c.text;
    EXPECT_EQ(path.Bounds(), c.bounds) << c.text;
  }

  // An arc ends exactly where it was told to.
  TPathData arc = TPathData::Parse("M0 0 A5 5 0 0 1 10 0");
  ASSERT_FALSE(arc.Elements.empty());
  EXPECT_EQ(arc.Elements.back().p[2], (TPointF{10, 0}));
  EXPECT_NEAR(arc.Bounds().Height(), 5, 0.01);  // two quarter turns of radius 5
}

TEST(PathDataTest, RejectsBadData) {
  for (const char* bad :
       {"L", "M 0", "10 10", "M 0 0 X 5", "M 0 0 L 1e999 0", "M0 0 Z 5", "M 0 0 L 5 5 5"}) {
    EXPECT_THROW(TPathData::Parse(bad), EFmxError) << bad;
  }
}

// ---------------------------------------------------------------- user files

class UserFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("velmora-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return (dir_ / name).string();
  }
  static std::string ErrorOf(const std::string& path, std::size_t limit) {
    try {
      platform::ReadUserFile(path, limit);
    } catch (const EFmxError& e) {
      return e.what();
    }
    return "no error";
  }
  std::filesystem::path dir_;
};

TEST_F(UserFileTest, ReadsUpToTheLimitAndNamesWhatStopsIt) {
  std::string file = Write("a.style", "FMX_STYLE 2.5");
  auto bytes = platform::ReadUserFile(file, 13);  // exactly the limit
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "FMX_STYLE 2.5");

  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {(dir_ / "missing.style").string(), "does not exist"},
      {dir_.string(), "is a folder"},
      {file, "larger than the limit of 12 bytes"},
      {"", "no file name"},
  };
  for (const Case& c : cases) {
    std::string error = ErrorOf(c.path, 12);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    if (!c.path.empty()) {
      EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
  }
}

#ifndef _WIN32
// Pipes and devices are refused on the opened descriptor, and opening one
// does not wait for a writer that never comes.
TEST_F(UserFileTest, PipesAndDevicesAreRefusedWithoutBlocking) {
  const std::string fifo = (dir_ / "pipe.style").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ErrorOf(path, 100), "Cannot read file " + path + ": it is not a regular file");
  }
  try {
    platform::ReadUserFile((dir_ / "missing.style").string(), 100);
    ADD_FAILURE() << "no error";
  } catch (const platform::EFileError& e) {
    EXPECT_EQ(e.Reason(), "it does not exist");  // for messages that named the file already
  }
}
#else
// Windows' devices answer to reserved names in every folder, and pipes and
// devices live in the \\.\ namespace: all are refused before anything is
// opened, so a pipe with a server that never writes does not hold the read.
TEST_F(UserFileTest, PipesAndDevicesAreRefusedWithoutBlocking) {
  const std::string pipe = "\\\\.\\pipe\\velmora-test-" + std::to_string(::GetCurrentProcessId());
  HANDLE server = ::CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 4, 0, 0, 0,
                                     nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const std::string inFolder = (dir_ / "nul.style").string();
  for (const std::string& path : {pipe, std::string("NUL"), std::string("CON"), std::string("COM1"),
                                  std::string("lpt1.style"), inFolder, std::string("\\\\.\\COM1"),
                                  std::string("//./pipe/velmora-none")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ErrorOf(path, 100), "Cannot read file " + path + ": it is not a regular file");
  }
  ::CloseHandle(server);
  // Names that only look like devices, and the long-path form of a file.
  const std::string console = Write("console.style", "FMX_STYLE 2.5");
  EXPECT_EQ(platform::ReadUserFile(console, 100).size(), 13u);
  const std::string longForm = "\\\\?\\" + std::filesystem::absolute(console).string();
  EXPECT_EQ(platform::ReadUserFile(longForm, 100).size(), 13u);
  try {
    platform::ReadUserFile((dir_ / "missing.style").string(), 100);
    ADD_FAILURE() << "no error";
  } catch (const platform::EFileError& e) {
    EXPECT_EQ(e.Reason(), "it does not exist");  // for messages that named the file already
  }
}
#endif

TEST_F(UserFileTest, UnreadableFileIsReported) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps no permission bits: a file without rights needs an access list";
#else
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
#endif
  std::string file = Write("locked", "x");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  EXPECT_NE(ErrorOf(file, 100).find("permission denied"), std::string::npos);
}

// The running program's own file, named in UTF-8 whatever the system's
// code page.
TEST(ProcessTest, ProgramFileIsThisTestProgram) {
  const std::string program = platform::ProgramFile();
  const std::filesystem::path path(std::u8string(program.begin(), program.end()));
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << program;
  EXPECT_EQ(path.stem().string(), "fmx_tests") << program;
}

// ---------------------------------------------------------------- dialogs

TEST(FileDialogTest, FilterPairsAndMissingFolders) {
  EXPECT_EQ(platform::FileDialogFilter("Style Files|*.style"), "Style Files (*.style)");
  EXPECT_EQ(platform::FileDialogFilter("Styles|*.style|Pictures|*.png;*.jpg"),
            "Styles (*.style);;Pictures (*.png *.jpg)");
#ifdef _WIN32
  const char* home = std::getenv("USERPROFILE");  // where Windows keeps the user's files
#else
  const char* home = std::getenv("HOME");
#endif
  ASSERT_NE(home, nullptr);
  if (std::filesystem::is_directory("C:\\styles\\Fmx")) GTEST_SKIP() << "C:\\styles\\Fmx exists here";
  // The same folder, however the system spells it (separators, a last one).
  auto same = [](const std::string& folder, const std::filesystem::path& expected) {
    auto normal = [](const std::filesystem::path& p) {
      std::filesystem::path n = std::filesystem::weakly_canonical(p).lexically_normal();
      return n.has_filename() ? n : n.parent_path();
    };
    return normal(folder) == normal(expected);
  };
  EXPECT_PRED2(same, platform::FileDialogFolder("C:\\styles\\Fmx"), home);
  auto temp = std::filesystem::temp_directory_path();
  EXPECT_PRED2(same, platform::FileDialogFolder(temp.string()), temp);
  // A folder that exists wins over the fallback; a missing one gives way to it.
  EXPECT_PRED2(same, platform::FileDialogFolder(temp.string(), home), temp);
  EXPECT_PRED2(same, platform::FileDialogFolder("C:\\styles\\Fmx", temp.string()), temp);
  EXPECT_PRED2(same, platform::FileDialogFolder("C:\\styles\\Fmx", "/no/such/dir"), home);
}

}  // namespace
}  // namespace fmx
