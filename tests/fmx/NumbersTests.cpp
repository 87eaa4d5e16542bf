// Numbers a file may give, held to the integers the program counts with.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "fmx/Numbers.h"

namespace fmx {
namespace {

// Runs one table of doubles through Saturated<int>, SaturatedInt and Saturated<std::size_t>,
// checking the signed and unsigned results row by row.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::size_t kSizeMax = std::numeric_limits<std::size_t>::max();

TEST(Saturated, TruncatesTowardZeroAndHoldsAtTheEndsOfTheRange) {
  struct Case {
    double v;
    int asInt;
    std::size_t asSize;
  };
  // A double holds both .5 values exactly: 2147483647.5 drops its fraction to kIntMax, while
  // -2147483648.5 gives kIntMin, or 0 as a size. NaN belongs to neither end and gives 0.
  const Case cases[] = {
      {2.9, 2, 2},
      {-2.9, -2, 0},
      {-0.5, 0, 0},
      {2147483647.5, kIntMax, 2147483647},
      {-2147483648.5, kIntMin, 0},
      {1e38, kIntMax, kSizeMax},
      {-1e38, kIntMin, 0},
      {kInf, kIntMax, kSizeMax},
      {-kInf, kIntMin, 0},
      {kNaN, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(Saturated<int>(c.v), c.asInt);
    // Shares the asInt column, so it must agree with Saturated<int> on each row.
    EXPECT_EQ(SaturatedInt(c.v), c.asInt);
    EXPECT_EQ(Saturated<std::size_t>(c.v), c.asSize);
  }
}

}  // namespace
}  // namespace fmx
