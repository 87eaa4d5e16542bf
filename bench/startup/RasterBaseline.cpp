// The floor of our platform: a Qt raster window of the main window's size
// that paints its strip and body in one colour each, nothing else. With
// --tick-ms N it also keeps a repeating timer whose tick does nothing: the
// least any program pays for a timer of that period.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "BaselineHooks.h"

namespace {

class TPlainWindow final : public QRasterWindow {
 public:
  explicit TPlainWindow(bool exitAfterFirstFrame) : exit_(exitAfterFirstFrame) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), height()), baseline::kBody);
    painter.fillRect(QRect(0, 0, width(), 64), baseline::kStrip);
    if (exit_) baseline::ExitOnceFlushed();
  }

 private:
  bool exit_;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  TPlainWindow window(baseline::ExitAfterFirstFrameAsked(argc, argv));
  window.setTitle(QStringLiteral("baseline-raster"));
  window.setFlag(Qt::FramelessWindowHint);
  window.resize(860, 385);
  window.show();
  QTimer tick;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--tick-ms") == 0) tick.start(std::atoi(argv[i + 1]));
  QObject::connect(&tick, &QTimer::timeout, [] {});
  return app.exec();
}
