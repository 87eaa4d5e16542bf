// The Qt window under a form's window: it turns Qt's events into the form's
// calls and paints the form through a backing store of its own.
#pragma once

#include <QBackingStore>
#include <QWindow>
#include <cstdint>
#include <memory>

#include "fmx/Platform.h"
#include "fmx/platform/PendingPress.h"
#include "fmx/platform/SystemFrame.h"
#include "fmx/platform/SystemMoveRelease.h"

namespace fmx::platform {

// What changed is painted and put on the screen, and when the window system
// asks for pixels the store already holds (X11 exposes a new window twice;
// other windows uncover it) they are put there again without painting them
// again.
class TRasterWindow final : public QWindow {
 public:
  explicit TRasterWindow(IFormWindowHost& host);
  // The store needs its window while it goes.
  ~TRasterWindow() override;

  // Asks for `area` to be painted again with the next frame.
  void Update(const QRect& area);

  // The form is going away: no more calls reach it.
  void Detach() { host_ = nullptr; }

  // The form's controls, for screen readers (QtAccessibility.h).
  QAccessibleInterface* accessibleRoot() const override;
  // Inside one of its events, which may be what frees the form.
  bool Busy() const { return depth_ > 0; }

  bool BeginSystemMove();
  bool BeginSystemResize(unsigned edges);

  // The serial of the latest press or key (Wayland), which the compositor's
  // window menu asks for.
  std::uint32_t InputSerial() const { return inputSerial_; }

  // A frameless window tells the system what its frame would (SystemFrame.h).
  void AdoptSystemFrame();

  // The window menu keeps the pointer, and with it the release of a button
  // held when it opened.
  bool ShowSystemMenu(TPointF at);

 protected:
  bool event(QEvent* e) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // A move or resize the window system took over (`started`) keeps the
  // pointer, and with it the release, until it ends; the form gets that
  // release once this event is done.
  bool HandToWindowSystem(bool started);
  // The event given to the form; false for one it does not take.
  bool Dispatch(QEvent* e);
  // Paints what has changed since the last frame and puts it, with `shown`,
  // on the screen.
  void Present(QRegion shown);
  void Paint(const QRegion& region);
  void ReportOrigin();
  void ReportRestingPointer();

  IFormWindowHost* host_;
  std::unique_ptr<QBackingStore> store_;
  std::unique_ptr<ISystemFrame> frame_;
  qreal storeRatio_ = 0;
  // What must be painted before the next frame goes on the screen.
  QRegion dirty_;
  TPendingPress pending_;
  TSystemMoveRelease systemMove_;
  QPoint reportedOrigin_;
  bool wasExposed_ = false;
  bool painted_ = false;
  int depth_ = 0;
  std::uint32_t inputSerial_ = 0;
};

}  // namespace fmx::platform
