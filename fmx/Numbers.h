// Conversions of numbers a file may give, far outside any range the program
// draws in, to the integers that painting and layout count with.
#pragma once

#include <concepts>
#include <limits>

namespace fmx {

// `v` toward zero as an I, held at the ends of I's range; not a number
// gives 0.
template <std::integral I>
I Saturated(double v) {
  constexpr I lowest = std::numeric_limits<I>::lowest();
  constexpr I highest = std::numeric_limits<I>::max();
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(highest)) return highest;
  if (v <= static_cast<double>(lowest)) return lowest;
  return static_cast<I>(v);
}

// The int case, the one layout and painting count with.
inline int SaturatedInt(double v) {
  return Saturated<int>(v);
}

}  // namespace fmx
