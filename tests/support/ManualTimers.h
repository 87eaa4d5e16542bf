// A timer service whose clock the test advances by hand.
#pragma once

#include <functional>
#include <map>

#include "fmx/Platform.h"

namespace test {

class TManualTimers : public fmx::platform::ITimerService {
 public:
  int Start(int intervalMs, std::function<void()> onTick) override;
  void Stop(int id) override;

  // Moves the clock forward, firing every tick that falls due, in time order.
  void Advance(int ms);
  int Running() const { return static_cast<int>(timers_.size()); }
  long long Now() const { return now_; }
  // Drops every timer (between tests).
  void Reset();

 private:
  struct Timer {
    int interval;
    long long due;
    std::function<void()> onTick;
  };
  std::map<int, Timer> timers_;
  int nextId_ = 1;
  long long now_ = 0;
};

}  // namespace test
