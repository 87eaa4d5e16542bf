// What a form's window asks of the window system beyond Qt's own calls:
// its menu of the window, and on Wayland that the window draws its own
// frame. Each is a file of its own for one window system
// (QtX11WindowMenu.cpp, QtWaylandWindowMenu.cpp, QtWaylandDecoration.cpp);
// built without that system's headers, each answers that it cannot.
#pragma once

#include <QPointF>
#include <QWindow>
#include <cstdint>

#include "fmx/Types.h"

namespace fmx::platform {

// The serial of the Wayland seat's latest input (0 elsewhere): a press or a
// key's serial lets the compositor tell a request made for that input.
std::uint32_t WaylandInputSerial();

// Asks the compositor to show its menu of the window at `at` (the window's
// logical coordinates) for the input of `serial`. False where the compositor
// is not known to have one (weston and sway take the request and show
// nothing).
bool ShowWaylandWindowMenu(QWindow& window, QPointF at, std::uint32_t serial);

// Asks the X11 window manager to show its menu of the window at `at`
// through _GTK_SHOW_WINDOW_MENU; false where it does not list that message
// in _NET_SUPPORTED.
bool ShowX11WindowMenu(QWindow& window, QPointF at);

// Whether the window system puts a window in `state` when asked
// (QtWindowStates.cpp).
bool WindowSystemHonours(TWindowState state);

// Tells the Wayland compositor, through xdg-decoration, that a window
// draws its own frame, so that it draws none around it (sway would tile it
// under a title bar of its own). Nothing where the compositor does not
// offer the protocol, or off Wayland.
class TClientSideDecoration {
 public:
  TClientSideDecoration() = default;
  ~TClientSideDecoration() { Detach(); }
  TClientSideDecoration(const TClientSideDecoration&) = delete;
  TClientSideDecoration& operator=(const TClientSideDecoration&) = delete;

  // Once the frameless window is shown, before its first frame (its
  // toplevel exists then and has no picture yet).
  void Attach(QWindow& window);
  // Before the window is hidden or goes: the toplevel must outlive the
  // object that decorates it.
  void Detach();

 private:
  void* decoration_ = nullptr;
};

}  // namespace fmx::platform
