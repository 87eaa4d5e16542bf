#include "fmx/platform/QtRasterWindow.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "fmx/platform/QtAccessibility.h"
#include "fmx/platform/QtCanvas.h"
#include "fmx/platform/QtInput.h"
#include "fmx/platform/QtServices.h"
#include "fmx/platform/QtWindow.h"
#include "fmx/platform/QtWindowSystem.h"

namespace fmx::platform {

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

TWindowState StateOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return TWindowState::wsMinimized;
  if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

bool CanAskPointer() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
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

void qt::ExitAfterFirstFrame() {
  exitAfterFirstFrame = true;
}

TInputBlock::TInputBlock() {
  ++inputBlocks;
}
TInputBlock::~TInputBlock() {
  --inputBlocks;
}

TRasterWindow::TRasterWindow(IFormWindowHost& host)
    : host_(&host), store_(new QBackingStore(this)) {
  setSurfaceType(QSurface::RasterSurface);
}

TRasterWindow::~TRasterWindow() {
  store_.reset();
}

void TRasterWindow::Update(const QRect& area) {
  dirty_ += area;
  if (isExposed()) requestUpdate();
}

QAccessibleInterface* TRasterWindow::accessibleRoot() const {
  return AccessibleRootOf(*const_cast<TRasterWindow*>(this));
}

bool TRasterWindow::BeginSystemMove() {
  return HandToWindowSystem(startSystemMove());
}

bool TRasterWindow::BeginSystemResize(unsigned edges) {
  Qt::Edges qtEdges;
  if (edges & weLeft) qtEdges |= Qt::LeftEdge;
  if (edges & weTop) qtEdges |= Qt::TopEdge;
  if (edges & weRight) qtEdges |= Qt::RightEdge;
  if (edges & weBottom) qtEdges |= Qt::BottomEdge;
  return qtEdges && HandToWindowSystem(startSystemResize(qtEdges));
}

void TRasterWindow::AdoptSystemFrame() {
  if (frame_) return;
  create();
  frame_ = CreateSystemFrame(*this);
  if (frame_) frame_->Install();
}

bool TRasterWindow::ShowSystemMenu(TPointF at) {
  return frame_ && HandToWindowSystem(frame_->ShowSystemMenu(QPointF(at.X, at.Y)));
}

bool TRasterWindow::HandToWindowSystem(bool started) {
  if (!started) return false;
  systemMove_.HandOver();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!host_) return;
        pending_.Flush(host_);
        systemMove_.Release(host_);
      },
      Qt::QueuedConnection);
  return true;
}

bool TRasterWindow::event(QEvent* e) {
  if (!host_) return QWindow::event(e);
  if (inputBlocks > 0 && IsUserInput(e->type())) {
    e->ignore();
    return true;
  }
  ++depth_;
  bool result = true;
  try {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      inputSerial_ = WaylandInputSerial();
    if (!systemMove_.Follow(*e)) {
      // A press waits for the next event, which shows whether it was the
      // first of a double click (PendingPress.h).
      if (e->type() != QEvent::MouseButtonDblClick) pending_.Flush(host_);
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

bool TRasterWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  try {
    if (frame_ && host_ && frame_->NativeMessage(*host_, message, result)) return true;
  } catch (const std::exception& error) {
    DialogService().ShowError(error.what());
  }
  return QWindow::nativeEvent(eventType, message, result);
}

void TRasterWindow::Present(QRegion shown) {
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

void TRasterWindow::Paint(const QRegion& region) {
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

// The form keeps the pointer's place on the screen to know where it rests
// after the window moves, so it must know the window's origin before any
// pointer event (a window placed by the system may never see a move event).
void TRasterWindow::ReportOrigin() {
  if (reportedOrigin_ == position()) return;
  reportedOrigin_ = position();
  host_->HostMoved(x(), y());
}

// A window shown, mapped again or changing state under a resting pointer
// may hear of no crossing at all: where the window system tells where the
// pointer is (X11), the form is given its place. Wayland tells only by
// the enter event.
void TRasterWindow::ReportRestingPointer() {
  if (!host_ || inputBlocks > 0 || !CanAskPointer()) return;
  const QPoint global = QCursor::pos();
  if (QGuiApplication::topLevelAt(global) != this) return;
  ReportOrigin();
  if (!host_) return;
  const QPointF p = mapFromGlobal(QPointF(global));
  host_->HostPointerAt(static_cast<float>(p.x()), static_cast<float>(p.y()));
}

bool TRasterWindow::Dispatch(QEvent* e) {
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
      host_->HostMouseMove(ShiftStateOf(m->modifiers(), m->buttons()),
                           static_cast<float>(m->position().x()),
                           static_cast<float>(m->position().y()));
      return true;
    }
    case QEvent::MouseButtonPress:
      if (!pending_.Hold(*static_cast<QMouseEvent*>(e))) return false;
      // Nothing followed within this round of events: a plain press.
      QMetaObject::invokeMethod(
          this, [this] { pending_.Flush(host_); }, Qt::QueuedConnection);
      return true;
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(e);
      auto button = MouseButtonOf(m->button());
      pending_.Drop();  // the press this double click stands for
      if (!button) return false;
      TShiftState shift = ShiftStateOf(m->modifiers(), m->buttons() | m->button());
      shift.Bits |= TShiftState::ssDouble;
      host_->HostMouseDown(*button, shift, static_cast<float>(m->position().x()),
                           static_cast<float>(m->position().y()), true);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      auto button = MouseButtonOf(m->button());
      if (!button) return false;
      host_->HostMouseUp(*button, ShiftStateOf(m->modifiers(), m->buttons() | m->button()),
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
      host_->HostMouseWheel(ShiftStateOf(w->modifiers(), w->buttons()),
                            static_cast<float>(w->position().x()),
                            static_cast<float>(w->position().y()), delta);
      return true;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      inputSerial_ = WaylandInputSerial();
      host_->HostKeyDown(VirtualKey(k->key()), KeyChar(*k), ShiftStateOf(k->modifiers()));
      return true;
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->isAutoRepeat()) return true;
      host_->HostKeyUp(VirtualKey(k->key()), KeyChar(*k), ShiftStateOf(k->modifiers()));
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

}  // namespace fmx::platform
