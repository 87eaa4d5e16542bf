"""The program under GNOME's compositor, mutter: nested as a Wayland
compositor, and as the window manager of an X server."""

from compositors import MutterServer, MutterX11Server
from resizing import ResizeChecks
from test_wayland import WaylandBasics, WaylandChecks
from test_x11 import X11Checks
from window import WindowScenario
from window_menu import COMPOSITOR_MENU, X11_MENU


class Mutter(WaylandChecks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(MutterServer)
    window_menu = COMPOSITOR_MENU
    binds_alt_space = True
    shows_menu = False


class MutterHiDpi(WaylandBasics, WindowScenario):
    """mutter with its monitor at scale 2."""

    server_factory = staticmethod(lambda: MutterServer(width=2560, height=1600, scale=2))
    scale = 2


class MutterX11(X11Checks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(MutterX11Server)
    maximize_key = "super+Up"
    window_menu = X11_MENU
    binds_alt_space = True
    shows_menu = False
