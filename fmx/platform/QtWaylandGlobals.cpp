/*
 * Finds out once what the Wayland compositor offers and which program it is. The first
 * WaylandGlobals call does the reading and must come after the QGuiApplication exists, since an
 * empty result is kept for good. Read requests the registry, Global adds each announcement to List
 * during one roundtrip, and Find searches that list by interface name.
 */
#include "fmx/platform/QtWaylandGlobals.h"

#if defined(FMX_WAYLAND)
#include <qpa/qplatformnativeinterface.h>

#include <sys/socket.h>

#include <QGuiApplication>
#include <cstring>
#include <fstream>

namespace fmx::platform {

namespace {

void Global(void* data, wl_registry*, std::uint32_t name, const char* interface,
            std::uint32_t version) {
  static_cast<TWaylandGlobals*>(data)->List.push_back({interface, name, version});
}

// The slot must be filled even so: libwayland aborts on an event whose handler is null.
void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kListener = {&Global, &GlobalRemoved};

std::string ProgramOfPeer(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0) return {};
  // The kernel cuts comm to 15 characters; if the file does not open, the name stays empty.
  std::ifstream comm("/proc/" + std::to_string(peer.pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// Fills `globals`, where the registry's listener writes for as long as the
// program runs.
void Read(TWaylandGlobals& globals) {
  if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* display = native
                      ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
                      : nullptr;
  if (!display) return;
  // A wrapper of the display on a queue of our own: the roundtrip below
  // dispatches our registry's events and nothing of Qt's.
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
  // The registry takes over the wrapper's queue as it is created, and objects bound through it
  // later start on that queue too.
  globals.Registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  wl_registry_add_listener(globals.Registry, &kListener, &globals);
  // The compositor announces its globals before it answers the roundtrip, so List is filled when
  // this returns.
  wl_display_roundtrip_queue(display, queue);
  globals.Display = display;
  globals.Compositor = ProgramOfPeer(wl_display_get_fd(display));
}

}  // namespace

const TWaylandGlobal* TWaylandGlobals::Find(const char* interface) const {
  for (const TWaylandGlobal& global : List)
    if (global.Interface == interface) return &global;
  return nullptr;
}

const TWaylandGlobals& WaylandGlobals() {
  static TWaylandGlobals* globals = [] {
    auto* g = new TWaylandGlobals;
    Read(*g);
    return g;
  }();
  return *globals;
}

}  // namespace fmx::platform
#endif
