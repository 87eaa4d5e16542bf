#include "fmx/platform/QtWindow.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "fmx/Keys.h"
#include "fmx/platform/QtAccessibility.h"
#include "fmx/platform/QtBitmap.h"
#include "fmx/platform/QtCanvas.h"
#include "fmx/platform/QtServices.h"
#include "fmx/platform/QtWindowSystem.h"
#include "fmx/platform/SystemFrame.h"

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

int VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // same codes as ASCII
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vkF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return vkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Shift:
      return vkShift;
    case Qt::Key_Control:
      return vkControl;
    case Qt::Key_Alt:
      return vkMenu;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Space:
      return vkSpace;
    case Qt::Key_PageUp:
      return vkPrior;
    case Qt::Key_PageDown:
      return vkNext;
    case Qt::Key_End:
      return vkEnd;
    case Qt::Key_Home:
      return vkHome;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Down:
      return vkDown;
    case Qt::Key_Insert:
      return vkInsert;
    case Qt::Key_Delete:
      return vkDelete;
    default:
      return 0;
  }
}

namespace {

TShiftState Shift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton) {
  TShiftState s;
  if (modifiers & Qt::ShiftModifier) s.Bits |= TShiftState::ssShift;
  if (modifiers & Qt::AltModifier) s.Bits |= TShiftState::ssAlt;
  if (modifiers & Qt::ControlModifier) s.Bits |= TShiftState::ssCtrl;
  if (buttons & Qt::LeftButton) s.Bits |= TShiftState::ssLeft;
  if (buttons & Qt::RightButton) s.Bits |= TShiftState::ssRight;
  if (buttons & Qt::MiddleButton) s.Bits |= TShiftState::ssMiddle;
  return s;
}

std::optional<TMouseButton> Button(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

TWindowState StateOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return TWindowState::wsMinimized;
  if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

char32_t KeyChar(const QKeyEvent& e) {
  const QList<uint> chars = e.text().toUcs4();
  if (chars.isEmpty() || chars.front() < 32 || chars.front() == 127) return 0;
  return chars.front();
}

}  // namespace

void PaintFringe(QPainter& painter, QSize client, qreal dpr, const QRect& dirty,
                 const std::function<void(const QRectF&)>& paint) {
  const qreal w = client.width() * dpr;
  const qreal h = client.height() * dpr;
  const auto shifted = [&](const QRectF& fringe, qreal dx, qreal dy) {
    painter.save();
    painter.setClipRect(fringe, Qt::ReplaceClip);
    painter.translate(dx, dy);
    paint(fringe);
    painter.restore();
  };
  if (h != std::floor(h) && dirty.bottom() >= client.height() - 1)
    shifted(QRectF(0, std::floor(h) / dpr, client.width() + 1, 1), 0, 1 / dpr);
  if (w != std::floor(w) && dirty.right() >= client.width() - 1)
    shifted(QRectF(std::floor(w) / dpr, 0, 1, client.height() + 1), 1 / dpr, 0);
}

namespace {

bool exitAfterFirstFrame = false;
int inputBlocks = 0;
// A screen reader meets the program this long after its first frame.
constexpr int kScreenReadersAfterFirstFrameMs = 100;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// Runs once the paint that called it has been flushed to the window: the
// round trip makes sure the server holds the frame before the process ends.
void ExitOnceFlushed() {
  QTimer::singleShot(0, [] {
    QGuiApplication::sync();
    std::_Exit(0);
  });
}

// ---------------------------------------------------------------- Qt window

// A window painted through a backing store of its own: what changed is
// painted and put on the screen, and when the window system asks for pixels
// the store already holds (X11 exposes a new window twice; other windows
// uncover it) they are put there again without painting them again.
class TRasterWindow final : public QWindow {
 public:
  explicit TRasterWindow(IFormWindowHost& host) : host_(&host), store_(new QBackingStore(this)) {
    setSurfaceType(QSurface::RasterSurface);
  }
  // The store needs its window while it goes.
  ~TRasterWindow() override { store_.reset(); }

  // Asks for `area` to be painted again with the next frame.
  void Update(const QRect& area) {
    dirty_ += area;
    if (isExposed()) requestUpdate();
  }

  // The form is going away: no more calls reach it.
  void Detach() { host_ = nullptr; }

  // The form's controls, for screen readers (QtAccessibility.h).
  QAccessibleInterface* accessibleRoot() const override {
    return AccessibleRootOf(*const_cast<TRasterWindow*>(this));
  }
  bool Busy() const { return depth_ > 0; }

  bool BeginSystemMove() { return HandToWindowSystem(startSystemMove()); }

  // The serial of the latest press or key (Wayland), which the compositor's
  // window menu asks for.
  std::uint32_t InputSerial() const { return inputSerial_; }

  bool BeginSystemResize(unsigned edges) {
    Qt::Edges qtEdges;
    if (edges & weLeft) qtEdges |= Qt::LeftEdge;
    if (edges & weTop) qtEdges |= Qt::TopEdge;
    if (edges & weRight) qtEdges |= Qt::RightEdge;
    if (edges & weBottom) qtEdges |= Qt::BottomEdge;
    return qtEdges && HandToWindowSystem(startSystemResize(qtEdges));
  }

  // A frameless window tells the system what its frame would (SystemFrame.h).
  void AdoptSystemFrame() {
    if (frame_) return;
    create();
    frame_ = CreateSystemFrame(*this);
    if (frame_) frame_->Install();
  }

  // The window menu keeps the pointer, and with it the release of a button
  // held when it opened.
  bool ShowSystemMenu(TPointF at) {
    return frame_ && HandToWindowSystem(frame_->ShowSystemMenu(QPointF(at.X, at.Y)));
  }

 private:
  // A move or resize the window system took over (`started`) keeps the
  // pointer, and with it the release, until it ends; the form gets that
  // release once this event is done.
  bool HandToWindowSystem(bool started) {
    if (!started) return false;
    systemMoveButtons_ |= lastButtons_;
    QMetaObject::invokeMethod(
        this, [this] { ReleaseForSystemMove(); }, Qt::QueuedConnection);
    return true;
  }

 protected:
  bool event(QEvent* e) override {
    if (!host_) return QWindow::event(e);
    if (inputBlocks > 0 && IsUserInput(e->type())) {
      e->ignore();
      return true;
    }
    ++depth_;
    bool result = true;
    try {
      if (!FollowSystemMove(e)) {
        // Qt follows the second press of a double click at once with a
        // double-click event. The form wants that press as the double click
        // itself, so a press waits until the next event shows which it was.
        if (e->type() != QEvent::MouseButtonDblClick) FlushPress();
        result = (host_ && Dispatch(e)) || QWindow::event(e);
      }
    } catch (const std::exception& error) {
      // Exceptions must not unwind through Qt; report and run on.
      DialogService().ShowError(error.what());
    } catch (...) {
      DialogService().ShowError("Unknown error");
    }
    --depth_;
    return result;
  }

  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
    try {
      if (frame_ && host_ && frame_->NativeMessage(*host_, message, result)) return true;
    } catch (const std::exception& error) {
      DialogService().ShowError(error.what());
    }
    return QWindow::nativeEvent(eventType, message, result);
  }

  // Paints what has changed since the last frame and puts it, with `shown`,
  // on the screen.
  void Present(QRegion shown) {
    if (!isExposed()) return;
    if (store_->size() != size() || storeRatio_ != devicePixelRatio()) {
      store_->resize(size());
      storeRatio_ = devicePixelRatio();
      dirty_ = QRect(QPoint(0, 0), size());
    }
    if (!dirty_.isEmpty()) {
      // Cleared first: painting may ask for more, which the next frame paints.
      const QRegion painted = std::exchange(dirty_, QRegion());
      store_->beginPaint(painted);
      Paint(painted);
      store_->endPaint();
      shown += painted;
    }
    if (shown.isEmpty()) return;
    store_->flush(shown);
    if (exitAfterFirstFrame) ExitOnceFlushed();
    if (!painted_) {
      painted_ = true;
      // Not beside this frame but after it: setting up the bridge (D-Bus
      // calls, and starting the session's bus where it has none yet) would
      // take the processor the display server needs to show the frame.
      QTimer::singleShot(kScreenReadersAfterFirstFrameMs, this, [] { ConnectScreenReaders(); });
    }
  }

  void Paint(const QRegion& region) {
    if (!host_) return;
    QPainter painter(store_->paintDevice());
    painter.setClipRegion(region);
    TQtCanvas canvas(painter);
    const QRect dirty = region.boundingRect();
    host_->HostPaint(
        canvas,
        TRectF::FromSize(static_cast<float>(dirty.x()), static_cast<float>(dirty.y()),
                         static_cast<float>(dirty.width()), static_cast<float>(dirty.height())));
    PaintFringe(painter, size(), devicePixelRatio(), dirty, [&](const QRectF& fringe) {
      if (host_)
        host_->HostPaint(
            canvas, TRectF::FromSize(static_cast<float>(fringe.x()), static_cast<float>(fringe.y()),
                                     static_cast<float>(fringe.width()),
                                     static_cast<float>(fringe.height())));
    });
  }

 private:
  struct TPress {
    TMouseButton button;
    TShiftState shift;
    QPointF pos;
  };

  // Keeps track of the buttons held, for a move handed to the window system;
  // returns true for a release that the form has already been given.
  bool FollowSystemMove(QEvent* e) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        if (e->type() != QEvent::MouseMove) inputSerial_ = WaylandInputSerial();
        lastButtons_ = static_cast<QMouseEvent*>(e)->buttons();
        lastPos_ = static_cast<QMouseEvent*>(e)->position();
        lastModifiers_ = static_cast<QMouseEvent*>(e)->modifiers();
        if (e->type() != QEvent::MouseMove) systemMoveButtons_ = Qt::NoButton;
        return false;
      case QEvent::MouseButtonRelease: {
        const Qt::MouseButton b = static_cast<QMouseEvent*>(e)->button();
        lastButtons_ = static_cast<QMouseEvent*>(e)->buttons();
        if (!(systemMoveButtons_ & b)) return false;
        systemMoveButtons_ &= ~b;
        return true;
      }
      default:
        return false;
    }
  }

  void ReleaseForSystemMove() {
    if (!host_) return;
    FlushPress();
    Qt::MouseButtons held = systemMoveButtons_ & lastButtons_;
    lastButtons_ &= ~held;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      if (!(held & b) || !host_) continue;
      try {
        host_->HostMouseUp(*Button(b), Shift(lastModifiers_, lastButtons_ | b),
                           static_cast<float>(lastPos_.x()), static_cast<float>(lastPos_.y()));
      } catch (const std::exception& error) {
        DialogService().ShowError(error.what());
      }
    }
  }

  void FlushPress() {
    if (!pending_ || !host_) return;
    TPress press = *pending_;
    pending_.reset();
    host_->HostMouseDown(press.button, press.shift, static_cast<float>(press.pos.x()),
                         static_cast<float>(press.pos.y()), false);
  }

  // The form keeps the pointer's place on the screen to know where it rests
  // after the window moves, so it must know the window's origin before any
  // pointer event (a window placed by the system may never see a move event).
  void ReportOrigin() {
    if (reportedOrigin_ == position()) return;
    reportedOrigin_ = position();
    host_->HostMoved(x(), y());
  }

  // A window shown, mapped again or changing state under a resting pointer
  // may hear of no crossing at all: where the window system tells where the
  // pointer is (X11), the form is given its place. Wayland tells only by
  // the enter event.
  void ReportRestingPointer() {
    if (!host_ || inputBlocks > 0 || !CanAskPointer()) return;
    const QPoint global = QCursor::pos();
    if (QGuiApplication::topLevelAt(global) != this) return;
    ReportOrigin();
    if (!host_) return;
    const QPointF p = mapFromGlobal(QPointF(global));
    host_->HostPointerAt(static_cast<float>(p.x()), static_cast<float>(p.y()));
  }

  static bool CanAskPointer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

  bool Dispatch(QEvent* e) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::Enter:
        ReportOrigin();
        if (!host_) return true;
        break;
      default:
        break;
    }
    switch (e->type()) {
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        host_->HostMouseMove(Shift(m->modifiers(), m->buttons()),
                             static_cast<float>(m->position().x()),
                             static_cast<float>(m->position().y()));
        return true;
      }
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        auto button = Button(m->button());
        if (!button) return false;
        pending_ =
            TPress{*button, Shift(m->modifiers(), m->buttons() | m->button()), m->position()};
        // Nothing followed within this round of events: a plain press.
        QMetaObject::invokeMethod(
            this, [this] { FlushPress(); }, Qt::QueuedConnection);
        return true;
      }
      case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        auto button = Button(m->button());
        pending_.reset();  // the press this double click stands for
        if (!button) return false;
        TShiftState shift = Shift(m->modifiers(), m->buttons() | m->button());
        shift.Bits |= TShiftState::ssDouble;
        host_->HostMouseDown(*button, shift, static_cast<float>(m->position().x()),
                             static_cast<float>(m->position().y()), true);
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        auto button = Button(m->button());
        if (!button) return false;
        host_->HostMouseUp(*button, Shift(m->modifiers(), m->buttons() | m->button()),
                           static_cast<float>(m->position().x()),
                           static_cast<float>(m->position().y()));
        return true;
      }
      case QEvent::Enter: {
        // The pointer may rest where it entered: the form learns its place
        // now, not at the first move.
        const QPointF p = static_cast<QEnterEvent*>(e)->position();
        host_->HostPointerAt(static_cast<float>(p.x()), static_cast<float>(p.y()));
        return true;
      }
      case QEvent::Leave:
        // Onto a caption button or an edge that the system counts as frame:
        // the pointer is still over the window, and the frame reports it.
        if (frame_ && frame_->PointerOnFrame(*host_)) return true;
        host_->HostMouseLeave();
        return true;
      case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        QPoint angle = w->angleDelta();
        int delta = angle.y() != 0 ? angle.y() : angle.x();
        host_->HostMouseWheel(Shift(w->modifiers(), w->buttons()),
                              static_cast<float>(w->position().x()),
                              static_cast<float>(w->position().y()), delta);
        return true;
      }
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        inputSerial_ = WaylandInputSerial();
        host_->HostKeyDown(VirtualKey(k->key()), KeyChar(*k), Shift(k->modifiers()));
        return true;
      }
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->isAutoRepeat()) return true;
        host_->HostKeyUp(VirtualKey(k->key()), KeyChar(*k), Shift(k->modifiers()));
        return true;
      }
      case QEvent::UpdateRequest:
        Present(QRegion());
        return true;
      case QEvent::Paint:
        // Regions from the window system are not always in the window's own
        // coordinates: the whole window goes on the screen again.
        Present(QRect(QPoint(0, 0), size()));
        return true;
      case QEvent::Resize:
        QWindow::event(e);
        if (host_) host_->HostResized(width(), height());
        return true;
      case QEvent::Move:
        QWindow::event(e);
        if (host_) {
          reportedOrigin_ = position();
          host_->HostMoved(x(), y());
        }
        return true;
      case QEvent::WindowStateChange:
        QWindow::event(e);
        if (host_) host_->HostWindowStateChanged(StateOf(windowStates()));
        ReportRestingPointer();
        return true;
      case QEvent::Expose:
        QWindow::event(e);
        if (isExposed() && !wasExposed_) ReportRestingPointer();
        wasExposed_ = isExposed();
        return true;
      case QEvent::Close:
        if (!host_->HostCloseQuery()) {
          e->ignore();
          return true;
        }
        return false;
      case QEvent::FocusIn:
        QWindow::event(e);
        if (host_) host_->HostFocusChanged(true);
        AnnounceActivatedWindow(*this);
        return true;
      case QEvent::FocusOut:
        QWindow::event(e);
        if (host_) host_->HostFocusChanged(false);
        return true;
      default:
        return false;
    }
  }

  IFormWindowHost* host_;
  std::unique_ptr<QBackingStore> store_;
  std::unique_ptr<ISystemFrame> frame_;
  qreal storeRatio_ = 0;
  // What must be painted before the next frame goes on the screen.
  QRegion dirty_;
  std::optional<TPress> pending_;
  QPoint reportedOrigin_;
  bool wasExposed_ = false;
  bool painted_ = false;
  int depth_ = 0;
  // Buttons whose release the window system keeps during a system move.
  Qt::MouseButtons systemMoveButtons_;
  Qt::MouseButtons lastButtons_;
  QPointF lastPos_;
  Qt::KeyboardModifiers lastModifiers_;
  std::uint32_t inputSerial_ = 0;
};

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

// ---------------------------------------------------------------- headless

// Stands in for a window where there is no platform: remembers what it is
// told and reports nothing.
class THeadlessWindow final : public IFormWindow {
 public:
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetBorderless(bool borderless) override { borderless_ = borderless; }
  void SetClientSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  void SetPosition(int left, int top) override {
    left_ = left;
    top_ = top;
  }
  void SetWindowState(TWindowState state) override { state_ = state; }
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  void SetMinimumClientSize(int, int) override {}
  void SetIcon(const std::string& resourcePath) override { icon_ = resourcePath; }
  void Show() override { visible_ = true; }
  void Hide() override { visible_ = false; }
  bool IsVisible() const override { return visible_; }
  void Invalidate(const TRectF&) override {}
  float DevicePixelRatio() const override { return 1; }
  bool CanSetPosition() const override { return true; }
  bool BeginSystemMove() override { return false; }
  bool BeginSystemResize(unsigned) override { return false; }
  bool Honours(TWindowState) const override { return true; }
  bool ShowSystemMenu(TPointF) override { return false; }
  void SetModal(IFormWindow*) override {}

 private:
  std::string caption_;
  std::string icon_;
  bool borderless_ = false;
  bool visible_ = false;
  int width_ = 0;
  int height_ = 0;
  int left_ = 0;
  int top_ = 0;
  TWindowState state_ = TWindowState::wsNormal;
  TCursor cursor_ = crDefault;
};

}  // namespace

int qt::StartDragDistance() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 10;
  return QGuiApplication::styleHints()->startDragDistance();
}

void qt::ExitAfterFirstFrame() {
  exitAfterFirstFrame = true;
}

QWindow* DialogParentWindow() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  QWindow* focused = QGuiApplication::focusWindow();
  if (dynamic_cast<TRasterWindow*>(focused)) return focused;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (dynamic_cast<TRasterWindow*>(window) && window->isVisible()) return window;
  return nullptr;
}

TInputBlock::TInputBlock() {
  ++inputBlocks;
}
TInputBlock::~TInputBlock() {
  --inputBlocks;
}

std::unique_ptr<IFormWindow> qt::CreateFormWindow(IFormWindowHost& host) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return std::make_unique<THeadlessWindow>();
  return std::make_unique<TQtFormWindow>(host);
}

QWindow* NativeWindow(IFormWindow& window) {
  auto* qt = dynamic_cast<TQtFormWindow*>(&window);
  return qt ? qt->Native() : nullptr;
}

}  // namespace fmx::platform
