/*
 * Keeps a platform timer in step with the component's state. The setters and Loaded lead to
 * Update, which starts or stops the timer, and the platform's callback comes back through Tick to
 * OnTimer. A nonzero timerId_ marks a running timer and means service_ is set.
 */
#include "fmx/Timer.h"

#include "fmx/Application.h"
#include "fmx/Properties.h"
#include "fmx/Platform.h"

namespace fmx {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  if (timerId_) service_->Stop(timerId_);
}

void TTimer::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Update();
}

void TTimer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  // Update leaves a running timer alone, so it must be stopped here for the new interval to take
  // effect.
  if (timerId_) {
    service_->Stop(timerId_);
    timerId_ = 0;
  }
  Update();
}

void TTimer::Loaded() { Update(); }

void TTimer::Update() {
  bool run = enabled_ && interval_ > 0 && !IsLoading();
  if (run && !timerId_) {
    // Held weakly, so a callback that outlives the component does nothing.
    TWeak<TTimer> self(this);
    service_ = &platform::TimerService();
    timerId_ = service_->Start(interval_, [self] {
      if (TTimer* t = self.Get()) t->Tick();
    });
  } else if (!run && timerId_) {
    service_->Stop(timerId_);
    timerId_ = 0;
  }
}

void TTimer::Tick() {
  if (!enabled_) return;
  Guarded([&] { OnTimer(this); });
}

const TPropertyTable& TTimer::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TTimer>()
          .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval)
          .Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled);
  return table;
}

}  // namespace fmx
