// Bounds on what reading a stored layout, a style or a picture may cost,
// whatever the input. Each one, when exceeded, fails the read with an error
// that names it; none of them is near anything the program's own layouts,
// styles and pictures need. The reader keeps them, and so does the
// platform's picture reader (fmx/platform/QtBitmap.cpp).
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "fmx/StrUtils.h"

namespace fmx {

struct TLoadLimits {
  // A layout's text (a style entry counts as one).
  static constexpr std::size_t LayoutBytes = 64u << 20;
  // Blocks inside blocks, and collections inside collections.
  static constexpr int Depth = 256;
  // One string value, joined parts included.
  static constexpr std::size_t TextBytes = 1u << 20;
  // One { hex } value.
  static constexpr std::size_t BinaryBytes = 8u << 20;
  // A picture's width and height after decoding, and its pixels.
  static constexpr int PictureSide = 8192;
  static constexpr long long PicturePixels = 16ll << 20;
  // A style container: its entries, the objects of one look, the objects
  // of all looks together.
  static constexpr std::size_t Entries = 4096;
  static constexpr std::size_t ObjectsPerLook = 1000;
  static constexpr std::size_t Objects = 100000;
  // Looks inside looks: a control inside a look takes a look of its own,
  // which may hold controls in turn, this many looks deep at most. The
  // objects of one look count those of the looks inside it.
  static constexpr int LookNesting = 4;
  // A style file the user picks.
  static constexpr std::size_t StyleFileBytes = 32u << 20;
  // How long one load (a whole style file, or one layout) may run.
  static constexpr std::chrono::milliseconds LoadTime{10000};
};

// Bounds the time of the load it covers: while one is alive, CheckLoadTime
// fails once the load has run longer than the limit. Scopes nest; the
// outermost one's clock counts.
class TLoadTimeScope {
 public:
  explicit TLoadTimeScope(std::chrono::milliseconds limit = TLoadLimits::LoadTime);
  ~TLoadTimeScope();
  TLoadTimeScope(const TLoadTimeScope&) = delete;
  TLoadTimeScope& operator=(const TLoadTimeScope&) = delete;

 private:
  bool outermost_;
};

// Whether the current load has run past its time (false outside a load),
// and the error that says so: "loading took longer than the limit of N s".
bool LoadTimeExceeded();
std::string LoadTimeMessage();
// Throws EReadError with that message when the load is over its time.
void CheckLoadTime();

}  // namespace fmx
