// The resize band's geometry and what each part means to a resize.
#include <gtest/gtest.h>

#include "fmx/WindowChrome.h"

namespace fmx {
namespace {

TEST(ResizeBand, EdgesCornersAndOutside) {
  const TResizeBand band{4, 10};
  struct Case {
    TPointF at;
    TChromePart part;
  };
  // The window is 100 by 80, with edges 4 deep and corners reaching 10 along each side. So x = 3.9
  // is Left but 4 is already Client; along the top, 9 still counts as the corner and 11 does not,
  // while 91 is past 100 - 10 = 90. The far sides are exclusive: x = 100 and y = 80 are outside,
  // and outside reads as Client, as x = -1 does.
  const Case cases[] = {
      {{50, 50}, TChromePart::Client},    {{0, 50}, TChromePart::Left},
      {{3.9f, 50}, TChromePart::Left},    {{4, 50}, TChromePart::Client},
      {{99, 50}, TChromePart::Right},     {{50, 0}, TChromePart::Top},
      {{50, 79}, TChromePart::Bottom},    {{9, 1}, TChromePart::TopLeft},
      {{1, 9}, TChromePart::TopLeft},     {{11, 1}, TChromePart::Top},
      {{91, 1}, TChromePart::TopRight},   {{98, 75}, TChromePart::BottomRight},
      {{5, 78}, TChromePart::BottomLeft}, {{-1, 50}, TChromePart::Client},
      {{100, 50}, TChromePart::Client},   {{50, 80}, TChromePart::Client},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResizePartAt(c.at, 100, 80, band), c.part) << c.at.X << "," << c.at.Y;
  // A window smaller than two bands is all edge, and still one part a point.
  EXPECT_EQ(ResizePartAt({2, 2}, 6, 6, band), TChromePart::TopLeft);
}

TEST(ResizeBand, EachPartMovesItsEdgesWithItsCursor) {
  EXPECT_EQ(EdgesOf(TChromePart::TopLeft), unsigned(weTop | weLeft));
  EXPECT_EQ(EdgesOf(TChromePart::BottomRight), unsigned(weBottom | weRight));
  // A caption is a chrome part too, but it moves no edge.
  EXPECT_EQ(EdgesOf(TChromePart::Caption), unsigned(weNone));
  EXPECT_EQ(CursorOf(TChromePart::TopRight), crSizeNESW);
  EXPECT_EQ(CursorOf(TChromePart::Left), crSizeWE);
  EXPECT_EQ(CursorOf(TChromePart::Bottom), crSizeNS);
  EXPECT_EQ(CursorOf(TChromePart::BottomRight), crSizeNWSE);
  EXPECT_FALSE(IsResizePart(TChromePart::CloseButton));
  EXPECT_TRUE(IsCaptionButton(TChromePart::MaximizeButton));
}

}  // namespace
}  // namespace fmx
