// Which states the window system puts a window in when asked. X11 window
// managers and the compositors of the desktops do; sway, which tiles, keeps
// every window as it places it: it answers a maximize with a configure that
// changes nothing and a minimize with nothing at all. No protocol that Qt
// 6.4 reads tells this (xdg-shell's wm_capabilities came later), so the
// compositor is told by its program.
#include <QGuiApplication>

#include "fmx/platform/QtWindowSystem.h"

#if defined(FMX_WAYLAND)
#include "fmx/platform/QtWaylandGlobals.h"
#endif

namespace fmx::platform {

bool WindowSystemHonours(TWindowState state) {
  if (state == TWindowState::wsNormal) return true;
#if defined(FMX_WAYLAND)
  return WaylandGlobals().Compositor != "sway";
#else
  return true;
#endif
}

}  // namespace fmx::platform
