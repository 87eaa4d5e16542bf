"""The program under sway, the tiling compositor (its X11 backend inside
Xvfb). sway keeps no window minimized or maximized: those glyphs have
nothing to ask of it."""

from compositors import SwayServer
from harness import pending
from resizing import ResizeChecks
from test_wayland import WaylandBasics, WaylandChecks
from window import WindowScenario

NO_STATES = "sway has no minimized or maximized state; the glyph cannot act there and does not show it"


class Sway(WaylandChecks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(SwayServer)
    # Floating (as the server is set up here), sway resizes the window from
    # its edges; it keeps no window maximized.
    maximizes = False

    @pending(NO_STATES)
    def test_double_click_on_the_strip_maximizes_and_restores(self):
        super().test_double_click_on_the_strip_maximizes_and_restores()

    @pending(NO_STATES)
    def test_maximize_and_restore_by_glyph(self):
        super().test_maximize_and_restore_by_glyph()

    @pending(NO_STATES)
    def test_minimize_hides_the_window(self):
        super().test_minimize_hides_the_window()


class SwayHiDpi(WaylandBasics, WindowScenario):
    """sway with its output at scale 2."""

    server_factory = staticmethod(lambda: SwayServer(width=2560, height=1600, scale=2))
    scale = 2
