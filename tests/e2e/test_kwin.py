"""The program as a Wayland client of KDE's compositor, kwin_wayland, in
windowed mode on Xvfb."""

from compositors import KwinServer
from resizing import ResizeChecks
from test_wayland import WaylandBasics, WaylandChecks
from window import CLOSE_GLYPH, WindowScenario, is_red
from window_menu import COMPOSITOR_MENU


class Kwin(WaylandChecks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(KwinServer)
    window_menu = COMPOSITOR_MENU
    menu_minimize_keys = ("n",)  # Mi&nimize

    def test_glyph_glows_under_a_pointer_resting_where_the_window_appears(self):
        # kwin places a new window on an empty desktop at the same place
        # every time: a first window shows where the close glyph will be.
        first = self.start_app()
        geometry = first.geometry()
        first.stop()
        self.server.move(*self.point(first, CLOSE_GLYPH, geometry))
        app = self.start_app(sync_pointer=False)
        self.assertEqual(app.geometry(), geometry, "the second window is placed where the first was")
        self.wait_glow(app, CLOSE_GLYPH, is_red, "the close glyph under the resting pointer to glow at once")


class KwinHiDpi(WaylandBasics, WindowScenario):
    """kwin with its output at scale 2."""

    server_factory = staticmethod(lambda: KwinServer(width=2560, height=1600, scale=2))
    scale = 2
