// A form's window on Qt: real input, sent through Qt's own event path,
// arrives at the form as the form expects it.
#include <gtest/gtest.h>

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fmx/Canvas.h"
#include "fmx/Keys.h"
#include "fmx/Platform.h"
#include "fmx/platform/QtWindow.h"
#include "fmx/platform/SystemMoveRelease.h"

namespace fmx {
namespace {

std::string At(float x, float y) {
  return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

class TRecordingHost : public platform::IFormWindowHost {
 public:
  std::vector<std::string> calls;
  std::vector<TShiftState> shifts;
  int paints = 0;
  bool allowClose = false;

  void HostPaint(TCanvas& canvas, const TRectF&) override {
    ++paints;
    TBrush fill(TBrushKind::Solid, TAlphaColors::Red);
    canvas.FillRect({0, 0, 10, 10}, 0, 0, {}, 1, fill);
  }
  void HostResized(int w, int h) override {
    calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h));
  }
  void HostMoved(int, int) override {}
  void HostWindowStateChanged(TWindowState s) override {
    calls.push_back("state " + std::to_string(static_cast<int>(s)));
  }
  void HostMouseMove(TShiftState shift, float x, float y) override {
    Record("move " + At(x, y), shift);
  }
  void HostMouseDown(TMouseButton, TShiftState shift, float x, float y, bool dbl) override {
    Record((dbl ? "dbl " : "down ") + At(x, y), shift);
  }
  void HostMouseUp(TMouseButton, TShiftState shift, float x, float y) override {
    Record("up " + At(x, y), shift);
  }
  void HostMouseLeave() override { calls.push_back("leave"); }
  void HostPointerAt(float x, float y) override { calls.push_back("at " + At(x, y)); }
  void HostMouseWheel(TShiftState, float, float, int delta) override {
    calls.push_back("wheel " + std::to_string(delta));
  }
  void HostKeyDown(int key, char32_t ch, TShiftState) override {
    calls.push_back("keydown " + std::to_string(key) + " " + std::to_string(static_cast<int>(ch)));
  }
  void HostKeyUp(int key, char32_t, TShiftState) override {
    calls.push_back("keyup " + std::to_string(key));
  }
  bool HostCloseQuery() override {
    calls.push_back("closequery");
    return allowClose;
  }
  void HostFocusChanged(bool) override {}
  TChromePart HostChromePartAt(float, float) override { return TChromePart::Client; }

 private:
  void Record(const std::string& call, TShiftState shift) {
    calls.push_back(call);
    shifts.push_back(shift);
  }
};

class FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = platform::CreateFormWindow(host_);
    window_->SetBorderless(true);
    window_->SetClientSize(300, 200);
    window_->Show();
    native_ = platform::NativeWindow(*window_);
    ASSERT_NE(native_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(native_));
    platform::ProcessEvents();
    host_.calls.clear();
    host_.shifts.clear();
  }

  TRecordingHost host_;
  std::unique_ptr<platform::IFormWindow> window_;
  QWindow* native_ = nullptr;
};

TEST_F(FormWindowTest, DoubleClickArrivesAsThePressItself) {
  QTest::mouseMove(native_, QPoint(10, 20));
  host_.calls.clear();
  QTest::mouseDClick(native_, Qt::LeftButton, {}, QPoint(10, 20));
  platform::ProcessEvents();
  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{"down 10,20", "up 10,20", "dbl 10,20", "up 10,20"}));

  // Later clicks are single again, and a lone press is not held back for long.
  host_.calls.clear();
  host_.shifts.clear();
  QTest::mouseMove(native_, QPoint(40, 30));
  QTest::mousePress(native_, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 30), 1000);
  platform::ProcessEvents();
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"move 40,30", "down 40,30"}));
  ASSERT_EQ(host_.shifts.size(), 2u);
  EXPECT_TRUE(host_.shifts[1].Has(TShiftState::ssShift));
  EXPECT_TRUE(host_.shifts[1].Has(TShiftState::ssLeft));
  EXPECT_FALSE(host_.shifts[1].Has(TShiftState::ssDouble));
  QTest::mouseRelease(native_, Qt::LeftButton, {}, QPoint(40, 30));
}

TEST_F(FormWindowTest, KeysWheelEnterAndLeaveReachTheHost) {
  QTest::keyClick(native_, Qt::Key_A);
  QTest::keyClick(native_, Qt::Key_Return);
  // An enter tells where the pointer rests, before any move.
  QEnterEvent enter(QPointF(12, 34), QPointF(12, 34), native_->mapToGlobal(QPointF(12, 34)));
  QCoreApplication::sendEvent(native_, &enter);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(native_, &leave);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"keydown 65 97", "keyup 65", "keydown 13 0",
                                                   "keyup 13", "at 12,34", "leave"}));
}

TEST_F(FormWindowTest, StateSizeCloseAndCursorGoThroughTheWindow) {
  // The suites run on a 1280 x 800 offscreen screen (tests/CMakeLists.txt).
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
  window_->SetWindowState(TWindowState::wsMaximized);
  platform::ProcessEvents();
  EXPECT_EQ(native_->size(), QSize(1280, 800));
  EXPECT_NE(std::find(host_.calls.begin(), host_.calls.end(), "resize 1280x800"),
            host_.calls.end());
  EXPECT_NE(std::find(host_.calls.begin(), host_.calls.end(), "state 2"), host_.calls.end());

  host_.calls.clear();
  window_->SetWindowState(TWindowState::wsNormal);
  platform::ProcessEvents();
  EXPECT_NE(std::find(host_.calls.begin(), host_.calls.end(), "resize 300x200"), host_.calls.end());
  EXPECT_NE(std::find(host_.calls.begin(), host_.calls.end(), "state 0"), host_.calls.end());

  host_.allowClose = false;
  native_->close();
  EXPECT_TRUE(window_->IsVisible());
  host_.allowClose = true;
  native_->close();
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_EQ(std::count(host_.calls.begin(), host_.calls.end(), "closequery"), 2);

  window_->SetCursor(crHandPoint);
  EXPECT_EQ(native_->cursor().shape(), Qt::PointingHandCursor);
  window_->SetCursor(crSizeWE);
  EXPECT_EQ(native_->cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(FormWindowTest, AMaximizedWindowMinimizedComesBackMaximized) {
  window_->SetWindowState(TWindowState::wsMaximized);
  platform::ProcessEvents();
  window_->SetWindowState(TWindowState::wsMinimized);
  platform::ProcessEvents();
  // Minimized on top of maximized (Windows' platform also calls a frameless
  // window that covers the screen full-screen).
  EXPECT_TRUE(native_->windowStates().testFlags(Qt::WindowMinimized | Qt::WindowMaximized))
      << native_->windowStates().toInt();
  EXPECT_EQ(host_.calls.back(), "state 1");
  // The window system maps it again (a task bar, a pager).
  native_->setWindowStates(native_->windowStates() & ~Qt::WindowMinimized);
  platform::ProcessEvents();
  EXPECT_EQ(host_.calls.back(), "state 2");
  EXPECT_EQ(native_->size(), QSize(1280, 800));
}

TEST_F(FormWindowTest, TheMinimumClientSizeGoesToTheWindowSystem) {
  window_->SetMinimumClientSize(250, 64);
  EXPECT_EQ(native_->minimumSize(), QSize(250, 64));
}

// At 1.5 a client 385 pixels high ends in the middle of the window's last
// device row (577.5 of 578). Repaints must leave that row as the one above
// it, not blend a little more into it each time.
TEST(WindowFringeTest, TheLastPartialRowTakesTheRowAboveOnEveryRepaint) {
  QImage device(1290, 578, QImage::Format_RGB32);
  device.fill(Qt::black);
  device.setDevicePixelRatio(1.5);
  const QSize client(860, 385);
  for (int round = 0; round < 3; ++round) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto paint = [&](const QRectF&) {
      painter.fillRect(QRectF(0, 0, 860, 385), QColor(0x50, 0x50, 0x50));
      painter.fillRect(QRectF(0, 0, 860, 385), QColor(0, 0, 0, 77));
    };
    paint({});
    platform::PaintFringe(painter, client, 1.5, QRect(QPoint(0, 0), client), paint);
    painter.end();
    SCOPED_TRACE(round);
    for (int x : {0, 600, 1289}) EXPECT_EQ(device.pixel(x, 577), device.pixel(x, 576)) << x;
  }
}

// A move the window system took over keeps the release of the button that
// started it: the form is given that release where the pointer last was,
// and not again when the window system sends it after the move. A new press
// ends the hand-over.
TEST(SystemMoveReleaseTest, TheFormGetsTheReleaseOnceWhereThePointerWas) {
  TRecordingHost recorder;
  platform::IFormWindowHost* host = &recorder;
  platform::TSystemMoveRelease release;
  const auto follow = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
    return release.Follow(QMouseEvent(type, at, at, button, held, Qt::ControlModifier));
  };
  EXPECT_FALSE(follow(QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton));
  EXPECT_FALSE(follow(QEvent::MouseMove, {7, 8}, Qt::NoButton, Qt::LeftButton));
  release.HandOver();
  release.Release(host);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"up 7,8"}));
  ASSERT_EQ(recorder.shifts.size(), 1u);
  EXPECT_TRUE(recorder.shifts[0].Has(TShiftState::ssLeft));
  EXPECT_TRUE(recorder.shifts[0].Has(TShiftState::ssCtrl));
  EXPECT_TRUE(follow(QEvent::MouseButtonRelease, {50, 60}, Qt::LeftButton, Qt::NoButton));

  EXPECT_FALSE(follow(QEvent::MouseButtonPress, {9, 9}, Qt::LeftButton, Qt::LeftButton));
  release.HandOver();
  EXPECT_FALSE(
      follow(QEvent::MouseButtonPress, {9, 9}, Qt::RightButton, Qt::LeftButton | Qt::RightButton));
  EXPECT_FALSE(follow(QEvent::MouseButtonRelease, {9, 9}, Qt::LeftButton, Qt::RightButton));
}

TEST_F(FormWindowTest, InvalidatingRepaintsThroughTheHost) {
  host_.paints = 0;
  window_->Invalidate({0, 0, 50, 50});
  for (int i = 0; i < 50 && host_.paints == 0; ++i) {
    platform::ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(host_.paints, 0);
}

// The window system asking for the window again (X11 exposes a new window
// twice) gets the frame the window holds, unpainted; what changed since is
// painted first.
TEST_F(FormWindowTest, ExposedAgainItShowsItsFrameWithoutPaintingIt) {
  auto askAgain = [&] {
    QPaintEvent asked(QRect(0, 0, 300, 200));
    QCoreApplication::sendEvent(native_, &asked);
  };
  auto shownAt = [&](int x, int y) {
    return native_->screen()->grabWindow(native_->winId()).toImage().pixelColor(x, y);
  };
  host_.paints = 0;
  askAgain();
  EXPECT_EQ(host_.paints, 0);
  EXPECT_EQ(shownAt(5, 5), QColor(Qt::red));

  window_->Invalidate({0, 0, 50, 50});
  askAgain();
  EXPECT_EQ(host_.paints, 1);
  platform::ProcessEvents();  // the update asked for finds nothing left to paint
  EXPECT_EQ(host_.paints, 1);
}

TEST(TimerServiceTest, QtTimersTickAndStopFromTheirOwnTick) {
  platform::ITimerService* installed = &platform::TimerService();
  platform::SetTimerService(nullptr);
  platform::ITimerService& timers = platform::TimerService();
  int ticks = 0;
  int id = 0;
  id = timers.Start(5, [&] {
    if (++ticks == 2) timers.Stop(id);
  });
  EXPECT_NE(id, 0);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (ticks < 2 && std::chrono::steady_clock::now() < deadline) {
    platform::ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Stopped on its second tick: no third one comes.
  for (int i = 0; i < 10; ++i) {
    platform::ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  platform::SetTimerService(installed);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace fmx
