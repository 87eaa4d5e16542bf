// The X11 window manager's menu of a window: the _GTK_SHOW_WINDOW_MENU
// client message to the root window, which mutter and xfwm4 list in
// _NET_SUPPORTED (openbox does not).
#include <QGuiApplication>

#include "fmx/platform/QtWindowSystem.h"

#if defined(FMX_XCB)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace fmx::platform {

#if defined(FMX_XCB)
namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name, bool onlyIfExists) {
  const auto cookie =
      xcb_intern_atom(c, onlyIfExists, static_cast<std::uint16_t>(strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool Supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom) {
  const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED", true);
  if (supported == XCB_ATOM_NONE) return false;
  const auto cookie = xcb_get_property(c, false, root, supported, XCB_ATOM_ATOM, 0, 4096);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i)
    if (atoms[i] == atom) return true;
  return false;
}

}  // namespace

bool ShowX11WindowMenu(QWindow& window, QPointF at) {
  // Only on the X11 platform: Qt's offscreen platform offers the same
  // interface without a connection.
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return false;
  const xcb_atom_t showMenu = Atom(c, "_GTK_SHOW_WINDOW_MENU", true);
  if (showMenu == XCB_ATOM_NONE || !Supported(c, screen->root, showMenu)) return false;
  // The window manager places its menu at root coordinates in device pixels.
  const QPointF global = window.mapToGlobal(at) * window.devicePixelRatio();
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = showMenu;
  // The input device: the core pointer (XInput's id 2), which the window
  // managers that read it accept for any input.
  message.data.data32[0] = 2;
  message.data.data32[1] = static_cast<std::uint32_t>(static_cast<std::int32_t>(global.x()));
  message.data.data32[2] = static_cast<std::uint32_t>(static_cast<std::int32_t>(global.y()));
  // The window manager grabs the pointer for its menu: none of ours may hold it.
  xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
  xcb_send_event(c, false, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  return true;
}
#else
bool ShowX11WindowMenu(QWindow&, QPointF) {
  return false;
}
#endif

}  // namespace fmx::platform
