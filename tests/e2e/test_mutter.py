"""The program under GNOME's compositor, mutter: nested as a Wayland
compositor, and as the window manager of an X server."""

from compositors import MutterServer, MutterX11Server
from harness import pending
from test_wayland import WaylandBasics, WaylandChecks
from test_x11 import X11Checks
from window import WindowScenario


class Mutter(WaylandChecks, WindowScenario):
    server_factory = staticmethod(MutterServer)


class MutterHiDpi(WaylandBasics, WindowScenario):
    """mutter with its monitor at scale 2."""

    server_factory = staticmethod(lambda: MutterServer(width=2560, height=1600, scale=2))
    scale = 2


class MutterX11(X11Checks, WindowScenario):
    server_factory = staticmethod(MutterX11Server)
    maximize_key = "super+Up"

    @pending("under mutter on X11 the program at times hears of only the first of two moves that another "
             "client makes (about 1 run in 5): its hover stays on the glyph of the first")
    def test_hover_follows_the_window_moved_twice_under_the_resting_pointer(self):
        super().test_hover_follows_the_window_moved_twice_under_the_resting_pointer()

    @pending("under mutter on X11, after the window manager's key maximized the window, the double-click "
             "that restores it at times leaves the window unpainted for 15 s (seen once in a clean run; "
             "not yet explained)")
    def test_maximized_by_the_window_managers_key(self):
        super().test_maximized_by_the_window_managers_key()

    @pending("under mutter on X11 a click on 文件 at times does not open its menu (about 1 run in 6 under "
             "load; not yet explained)")
    def test_menus_open_and_close_on_a_leaf(self):
        super().test_menus_open_and_close_on_a_leaf()
