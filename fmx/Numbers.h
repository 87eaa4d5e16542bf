// Conversions of numbers a file may give, far outside any range the program
// draws in, to the integers that painting and layout count with.
#pragma once

#include <climits>

namespace fmx {

// `v` toward zero as an int, held at the ends of the int range; not a
// number gives 0.
inline int SaturatedInt(double v) {
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace fmx
