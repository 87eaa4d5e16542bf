// The globals the Wayland compositor offers, read once on a queue of our
// own so that Qt's events are never dispatched from here.
#pragma once

#if defined(FMX_WAYLAND)
#include <wayland-client.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fmx::platform {

struct TWaylandGlobal {
  std::string Interface;
  std::uint32_t Name = 0;
  std::uint32_t Version = 0;
};

struct TWaylandGlobals {
  wl_display* Display = nullptr;
  // Kept for binding; events on it stay on its own queue, unread.
  wl_registry* Registry = nullptr;
  std::vector<TWaylandGlobal> List;
  // The name of the compositor's program ("sway"), from the process at the
  // other end of the connection; empty where the system does not tell.
  std::string Compositor;

  const TWaylandGlobal* Find(const char* interface) const;
};

// The compositor's globals, or none (no Display) off Wayland.
const TWaylandGlobals& WaylandGlobals();

}  // namespace fmx::platform
#endif
