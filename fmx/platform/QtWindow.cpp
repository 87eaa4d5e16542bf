#include "fmx/platform/QtWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>
#include <cmath>
#include <memory>

#include "fmx/platform/HeadlessWindow.h"
#include "fmx/platform/QtAccessibility.h"
#include "fmx/platform/QtBitmap.h"
#include "fmx/platform/QtCanvas.h"
#include "fmx/platform/QtRasterWindow.h"
#include "fmx/platform/QtServices.h"
#include "fmx/platform/QtWindowSystem.h"

namespace fmx::platform {

Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeAll:
      return Qt::SizeAllCursor;
    // The rest of the classic numbering, for stored layouts that use it.
    case -1:  // none
      return Qt::BlankCursor;
    case -10:  // up arrow
      return Qt::UpArrowCursor;
    case -11:  // hourglass
      return Qt::WaitCursor;
    case -12:  // drag
    case -16:  // multi-drag
      return Qt::DragMoveCursor;
    case -13:  // no drop
    case -18:  // no
      return Qt::ForbiddenCursor;
    case -14:  // horizontal split
      return Qt::SplitHCursor;
    case -15:  // vertical split
      return Qt::SplitVCursor;
    case -17:  // waiting on a query
    case -19:  // starting an application
      return Qt::BusyCursor;
    case -20:  // help
      return Qt::WhatsThisCursor;
    default:
      return Qt::ArrowCursor;
  }
}

namespace {

// What the form asks of its window, done on the Qt window beneath it.
class TQtFormWindow final : public IFormWindow {
 public:
  explicit TQtFormWindow(IFormWindowHost& host) : window_(new TRasterWindow(host)) {
    RegisterAccessibleWindow(*window_, host);
  }

  ~TQtFormWindow() override {
    UnregisterAccessibleWindow(*window_);
    window_->Detach();
    decoration_.Detach();
    window_->hide();
    // The form may be freed by a handler of this very window's event.
    if (window_->Busy())
      window_->deleteLater();
    else
      delete window_;
  }

  void SetCaption(const std::string& caption) override {
    window_->setTitle(QString::fromStdString(caption));
  }
  void SetBorderless(bool borderless) override {
    window_->setFlag(Qt::FramelessWindowHint, borderless);
  }
  void SetClientSize(int width, int height) override {
    window_->resize(std::max(1, width), std::max(1, height));
  }
  void SetPosition(int left, int top) override { window_->setPosition(left, top); }

  void SetWindowState(TWindowState state) override {
    if (!window_->isVisible()) {
      // Applied when the window is shown.
      window_->setWindowStates(state == TWindowState::wsMinimized   ? Qt::WindowMinimized
                               : state == TWindowState::wsMaximized ? Qt::WindowMaximized
                                                                    : Qt::WindowNoState);
      return;
    }
    switch (state) {
      case TWindowState::wsMinimized:
        Minimize();
        break;
      case TWindowState::wsMaximized:
        window_->showMaximized();
        break;
      case TWindowState::wsNormal:
        window_->showNormal();
        break;
    }
  }

  void SetCursor(TCursor cursor) override { window_->setCursor(QCursor(CursorShape(cursor))); }

  void SetMinimumClientSize(int width, int height) override {
    window_->setMinimumSize(QSize(std::max(0, width), std::max(0, height)));
  }

  void SetIcon(const std::string& resourcePath) override {
    if (!ResourceExists(resourcePath)) return;  // a missing icon is no reason to stop
    // Read as every other picture is (a PNG file without guessing its format).
    TBitmap picture;
    try {
      picture.LoadFromResource(resourcePath);
    } catch (const EFmxError&) {
      return;  // nor is one that is not a picture
    }
    window_->setIcon(QIcon(QPixmap::fromImage(TBitmapAccess::Image(picture))));
  }

  void Show() override {
    if (!window_->isVisible()) {
      if (window_->flags() & Qt::FramelessWindowHint) window_->AdoptSystemFrame();
      FitScreen();
    }
    // A dialog opens over the middle of the window it belongs to.
    if (QWindow* owner = window_->transientParent();
        owner && !window_->isVisible() && CanSetPosition()) {
      const QPoint centre = owner->geometry().center();
      window_->setPosition(centre.x() - window_->width() / 2, centre.y() - window_->height() / 2);
    }
    window_->show();
    if (window_->flags() & Qt::FramelessWindowHint) decoration_.Attach(*window_);
    AnnounceShownWindow(*window_);
  }
  void Hide() override {
    decoration_.Detach();
    window_->hide();
  }
  bool IsVisible() const override { return window_->isVisible(); }

  void Invalidate(const TRectF& rect) override {
    // A window not shown yet is painted whole when it is.
    if (rect.IsEmpty() || !window_->isVisible()) return;
    window_->Update(DirtyArea(rect));
  }

  float DevicePixelRatio() const override {
    return static_cast<float>(window_->devicePixelRatio());
  }

  bool CanSetPosition() const override {
    // Wayland compositors place windows themselves and ignore positions
    // set by clients.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  }
  bool BeginSystemMove() override { return window_->BeginSystemMove(); }
  bool BeginSystemResize(unsigned edges) override { return window_->BeginSystemResize(edges); }
  bool Honours(TWindowState state) const override { return WindowSystemHonours(state); }
  bool ShowSystemMenu(TPointF at) override {
    const QPointF p(at.X, at.Y);
    return window_->ShowSystemMenu(at) || ShowX11WindowMenu(*window_, p) ||
           ShowWaylandWindowMenu(*window_, p, window_->InputSerial());
  }

  void SetModal(IFormWindow* owner) override {
    QWindow* parent = owner ? NativeWindow(*owner) : nullptr;
    window_->setTransientParent(parent);
    window_->setModality(Qt::ApplicationModal);
  }

  QWindow* Native() { return window_; }

 private:
  // The window pixels to repaint for a rectangle of the client area. At a
  // fractional scale a whole logical pixel may end in the middle of a device
  // pixel; the window system and the painter round such a pixel their own
  // ways, so one more logical pixel all round keeps the partly covered
  // device pixels inside the repaint.
  QRect DirtyArea(const TRectF& rect) const {
    QRect area = PixelsOf(QRectF(rect.Left, rect.Top, rect.Width(), rect.Height()));
    const qreal dpr = window_->devicePixelRatio();
    if (dpr != std::floor(dpr)) area.adjust(-1, -1, 1, 1);
    return area;
  }

  // A window opens inside the work area of its screen, however large its
  // client area is in the screen's pixels (860 wide at 150 % is more than a
  // 1280-pixel screen holds): larger, it is made to fit and centred there.
  void FitScreen() {
    const QScreen* screen = window_->screen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    const QSize size = window_->size().boundedTo(work.size());
    if (size == window_->size()) return;
    window_->resize(size);
    if (CanSetPosition())
      window_->setPosition(work.x() + (work.width() - size.width()) / 2,
                           work.y() + (work.height() - size.height()) / 2);
  }

  // Minimizing adds to the state rather than replacing it (as showMinimized
  // does), so a maximized window comes back maximized.
  void Minimize() { window_->setWindowStates(window_->windowStates() | Qt::WindowMinimized); }

  TRasterWindow* window_;
  TClientSideDecoration decoration_;
};

}  // namespace

int qt::StartDragDistance() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 10;
  return QGuiApplication::styleHints()->startDragDistance();
}

QWindow* DialogParentWindow() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  QWindow* focused = QGuiApplication::focusWindow();
  if (dynamic_cast<TRasterWindow*>(focused)) return focused;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (dynamic_cast<TRasterWindow*>(window) && window->isVisible()) return window;
  return nullptr;
}

std::unique_ptr<IFormWindow> qt::CreateFormWindow(IFormWindowHost& host) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return CreateHeadlessWindow();
  return std::make_unique<TQtFormWindow>(host);
}

QWindow* NativeWindow(IFormWindow& window) {
  auto* qt = dynamic_cast<TQtFormWindow*>(&window);
  return qt ? qt->Native() : nullptr;
}

}  // namespace fmx::platform
