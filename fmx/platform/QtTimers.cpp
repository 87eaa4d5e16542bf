// Timers on QTimer.
#include <QCoreApplication>
#include <QTimer>
#include <map>

#include "fmx/Platform.h"
#include "fmx/platform/QtServices.h"

namespace fmx::platform::qt {

namespace {

class TQtTimerService final : public ITimerService {
 public:
  int Start(int intervalMs, std::function<void()> onTick) override {
    Initialize();  // QTimer needs the application's event loop
    if (++lastId_ <= 0) lastId_ = 1;
    int id = lastId_;
    auto* timer = new QTimer;
    timer->setInterval(std::max(0, intervalMs));
    QObject::connect(timer, &QTimer::timeout, timer, [tick = std::move(onTick)] { tick(); });
    timers_[id] = timer;
    timer->start();
    return id;
  }

  void Stop(int id) override {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    QTimer* timer = it->second;
    timers_.erase(it);
    timer->stop();
    // A tick may be stopping its own timer: free it once the tick is over.
    timer->deleteLater();
  }

 private:
  std::map<int, QTimer*> timers_;
  int lastId_ = 0;
};

}  // namespace

ITimerService& TimerService() {
  static TQtTimerService own;
  return own;
}

}  // namespace fmx::platform::qt
