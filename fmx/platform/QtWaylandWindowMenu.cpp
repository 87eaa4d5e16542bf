// The Wayland compositor's menu of a window: xdg_toplevel.show_window_menu
// on the toplevel Qt made for the window, with the serial of the input that
// asked for it.
#include <QGuiApplication>

#include "fmx/platform/QtWindowSystem.h"

#if defined(FMX_WAYLAND)
#include <qpa/qplatformnativeinterface.h>

#include "fmx/platform/QtWaylandGlobals.h"
#include "xdg-shell-client-protocol.h"
#endif

namespace fmx::platform {

#if defined(FMX_WAYLAND)
namespace {

QPlatformNativeInterface* Native() {
  if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return nullptr;
  return QGuiApplication::platformNativeInterface();
}

// The request carries no answer: a compositor without a window menu takes
// it and shows nothing. KDE's and GNOME's show theirs; they are told by the
// globals only they offer.
bool CompositorShowsWindowMenu() {
  const TWaylandGlobals& globals = WaylandGlobals();
  return globals.Find("org_kde_plasma_shell") || globals.Find("org_kde_kwin_appmenu_manager") ||
         globals.Find("gtk_shell1");
}

}  // namespace

std::uint32_t WaylandInputSerial() {
  QPlatformNativeInterface* native = Native();
  if (!native) return 0;
  return static_cast<std::uint32_t>(
      reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
}

bool ShowWaylandWindowMenu(QWindow& window, QPointF at, std::uint32_t serial) {
  QPlatformNativeInterface* native = Native();
  if (!native || serial == 0 || !CompositorShowsWindowMenu()) return false;
  auto* toplevel =
      static_cast<xdg_toplevel*>(native->nativeResourceForWindow("xdg_toplevel", &window));
  auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
  if (!toplevel || !seat) return false;
  xdg_toplevel_show_window_menu(toplevel, seat, serial, static_cast<std::int32_t>(at.x()),
                                static_cast<std::int32_t>(at.y()));
  wl_display_flush(WaylandGlobals().Display);
  return true;
}
#else
std::uint32_t WaylandInputSerial() {
  return 0;
}
bool ShowWaylandWindowMenu(QWindow&, QPointF, std::uint32_t) {
  return false;
}
#endif

}  // namespace fmx::platform
