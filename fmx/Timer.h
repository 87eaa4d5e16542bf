// TTimer: raises OnTimer every Interval milliseconds while Enabled.
#pragma once

#include "fmx/Component.h"

namespace fmx::platform {
class ITimerService;
}

namespace fmx {

class TTimer : public TComponent {
  FMX_CLASS(TTimer, TComponent)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TTimer(TComponent* owner = nullptr);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  int Interval() const { return interval_; }
  void SetInterval(int ms);

  TNotifyEvent OnTimer;

  // Raises OnTimer once (the platform calls it; tests may too).
  void Tick();

 protected:
  void Loaded() override;

 private:
  void Update();
  bool enabled_ = true;
  int interval_ = 1000;
  int timerId_ = 0;
  platform::ITimerService* service_ = nullptr;  // the service the running timer lives on
};

}  // namespace fmx
