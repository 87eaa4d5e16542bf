#include "ManualTimers.h"

namespace test {

int TManualTimers::Start(int intervalMs, std::function<void()> onTick) {
  int id = nextId_++;
  timers_[id] = {intervalMs < 1 ? 1 : intervalMs, now_ + (intervalMs < 1 ? 1 : intervalMs), std::move(onTick)};
  return id;
}

void TManualTimers::Stop(int id) { timers_.erase(id); }

void TManualTimers::Advance(int ms) {
  long long end = now_ + ms;
  for (;;) {
    // The earliest timer due before the end; ties go by id (start order).
    int next = 0;
    long long due = end + 1;
    for (auto& [id, t] : timers_)
      if (t.due < due) {
        due = t.due;
        next = id;
      }
    if (!next) break;
    now_ = due;
    Timer& t = timers_[next];
    t.due += t.interval;
    auto tick = t.onTick;  // the callback may stop (erase) its own timer
    tick();
  }
  now_ = end;
}

void TManualTimers::Reset() { timers_.clear(); }

}  // namespace test
