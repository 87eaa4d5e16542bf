// What the operating system's window manager has to know of a window that
// draws its own frame, beyond what Qt tells it.
//
// Qt shows a frameless window as a bare rectangle. Where the system builds
// behaviour on the parts of a frame (Windows: the window menu, snapping, the
// taskbar's minimize, the caption buttons' hit-test), the window keeps its
// look and still tells the system where its caption buttons and edges are,
// from the form's map of them (IFormWindowHost::HostChromePartAt).
#pragma once

#include <QPointF>
#include <QWindow>
#include <QtGlobal>
#include <memory>

#include "fmx/Platform.h"

namespace fmx::platform {

class ISystemFrame {
 public:
  virtual ~ISystemFrame() = default;
  // Gives the window what the system needs of it; from then on every native
  // message of the window reaches NativeMessage.
  virtual void Install() = 0;
  // A native message of the window before Qt handles it
  // (QWindow::nativeEvent): true when it was handled here, with its result.
  virtual bool NativeMessage(IFormWindowHost& host, void* message, qintptr* result) = 0;
  // The pointer is over a part of the window that the system counts as its
  // frame (a caption button, an edge): the pointer leaving the client area
  // for it has not left the window.
  virtual bool PointerOnFrame(IFormWindowHost& host) const = 0;
  // Opens the system's window menu at a point of the client area and returns
  // once it has closed (a command chosen is carried out after that); false
  // when the system has none to show.
  virtual bool ShowSystemMenu(QPointF at) = 0;
};

// The frame of a frameless window, which must have its native window
// (QWindow::create); nullptr where the system needs nothing beyond Qt's.
std::unique_ptr<ISystemFrame> CreateSystemFrame(QWindow& window);

}  // namespace fmx::platform
