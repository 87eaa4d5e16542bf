// xdg-decoration's client-side mode: the window draws its own frame, and the
// compositor draws none around it. Qt asks for a decoration mode only for
// windows with a system frame; a frameless window says nothing, and sway
// then tiles it under a title bar of its own.
#include <QGuiApplication>

#include "fmx/platform/QtWindowSystem.h"

#if defined(FMX_WAYLAND)
#include <qpa/qplatformnativeinterface.h>

#include "fmx/platform/QtWaylandGlobals.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#endif

namespace fmx::platform {

#if defined(FMX_WAYLAND)
namespace {

// The compositor's decoration manager, bound once; none where it offers
// none.
zxdg_decoration_manager_v1* DecorationManager() {
  static zxdg_decoration_manager_v1* manager = [] {
    const TWaylandGlobals& globals = WaylandGlobals();
    const TWaylandGlobal* global = globals.Find(zxdg_decoration_manager_v1_interface.name);
    if (!global || !globals.Registry) return static_cast<zxdg_decoration_manager_v1*>(nullptr);
    return static_cast<zxdg_decoration_manager_v1*>(
        wl_registry_bind(globals.Registry, global->Name, &zxdg_decoration_manager_v1_interface, 1));
  }();
  return manager;
}

}  // namespace

void TClientSideDecoration::Attach(QWindow& window) {
  if (decoration_ || !qGuiApp ||
      !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* toplevel =
      native ? static_cast<xdg_toplevel*>(native->nativeResourceForWindow("xdg_toplevel", &window))
             : nullptr;
  zxdg_decoration_manager_v1* manager = toplevel ? DecorationManager() : nullptr;
  if (!manager) return;
  // The compositor's configure answers with the mode it chose; the window
  // draws its own frame whatever it chooses, so nothing listens.
  auto* decoration = zxdg_decoration_manager_v1_get_toplevel_decoration(manager, toplevel);
  zxdg_toplevel_decoration_v1_set_mode(decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE);
  wl_display_flush(WaylandGlobals().Display);
  decoration_ = decoration;
}

void TClientSideDecoration::Detach() {
  if (!decoration_) return;
  zxdg_toplevel_decoration_v1_destroy(static_cast<zxdg_toplevel_decoration_v1*>(decoration_));
  decoration_ = nullptr;
}
#else
void TClientSideDecoration::Attach(QWindow&) {}
void TClientSideDecoration::Detach() {}
#endif

}  // namespace fmx::platform
