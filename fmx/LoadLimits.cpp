/*
 * Times loads per thread: the outermost scope starts and stops the clock, and a load must poll
 * CheckLoadTime, since nothing here interrupts it.
 */
#include "fmx/LoadLimits.h"

#include "fmx/Types.h"

namespace fmx {
namespace {

struct TLoadClock {
  bool active = false;
  std::chrono::steady_clock::time_point start;
  std::chrono::milliseconds limit{0};
};
thread_local TLoadClock tlsClock;

}  // namespace

// A nested scope's limit is ignored, even a shorter one.
TLoadTimeScope::TLoadTimeScope(std::chrono::milliseconds limit) : outermost_(!tlsClock.active) {
  if (outermost_) tlsClock = {true, std::chrono::steady_clock::now(), limit};
}

TLoadTimeScope::~TLoadTimeScope() {
  if (outermost_) tlsClock.active = false;
}

bool LoadTimeExceeded() {
  return tlsClock.active && std::chrono::steady_clock::now() - tlsClock.start >= tlsClock.limit;
}

std::string LoadTimeMessage() {
  const auto ms = tlsClock.active ? tlsClock.limit.count() : TLoadLimits::LoadTime.count();
  // Whole seconds print as s, the rest as ms: 10000 gives "10 s", 1500 gives "1500 ms".
  std::string limit =
      ms >= 1000 && ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
  return "loading took longer than the limit of " + limit;
}

void CheckLoadTime() {
  if (LoadTimeExceeded()) throw EReadError(LoadTimeMessage());
}

}  // namespace fmx
