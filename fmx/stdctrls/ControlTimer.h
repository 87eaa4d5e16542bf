// TControlTimer: a repeating platform timer that a control keeps as a member
// (a switch's slide, a scroll bar's auto-repeat, an edit's caret blink).
//
// Destroying it stops the timer, so a tick never reaches a destroyed control.
// A running timer stays on the service it was started on.
#pragma once

#include <functional>

#include "fmx/Platform.h"

namespace fmx {

class TControlTimer {
 public:
  TControlTimer() = default;
  TControlTimer(const TControlTimer&) = delete;
  TControlTimer& operator=(const TControlTimer&) = delete;
  ~TControlTimer() { Stop(); }

  // (Re)starts the timer; `onTick` runs every `intervalMs` until Stop.
  void Start(int intervalMs, std::function<void()> onTick) {
    Stop();
    service_ = &platform::TimerService();
    id_ = service_->Start(intervalMs, std::move(onTick));
  }
  void Stop() {
    if (id_ != 0 && service_) service_->Stop(id_);
    id_ = 0;
    service_ = nullptr;
  }
  bool Running() const { return id_ != 0; }

 private:
  platform::ITimerService* service_ = nullptr;
  int id_ = 0;
};

}  // namespace fmx
