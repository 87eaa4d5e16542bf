"""The program under sway, the tiling compositor (its X11 backend inside
Xvfb), with sway's own borders and title bars on. The window says it draws
its own frame (xdg-decoration's client-side mode); floating, sway draws
none around it (nor around a window that says nothing), and tiled it draws
its own whatever the window says (compositors.SwayServer). sway keeps no
window minimized or maximized: those glyphs show that they cannot act."""

import re
import time

from compositors import SwayServer
from harness import brightness, wait_until
from resizing import ResizeChecks, TiledResizeChecks
from test_wayland import WaylandBasics, WaylandChecks
from window import CLOSE_GLYPH, MAX_GLYPH, MIN_GLYPH, STRIP, WindowScenario, is_red


class Sway(WaylandChecks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(SwayServer)
    states_act = False
    # Floating (as the server is set up here), sway resizes the window from
    # its edges; it keeps no window maximized.
    maximizes = False

    # Replaced below: sway neither maximizes nor minimizes.
    test_double_click_on_the_strip_maximizes_and_restores = None
    test_maximize_and_restore_by_glyph = None
    test_minimize_hides_the_window = None

    def test_minimize_and_maximize_glyphs_show_they_cannot_act(self):
        app = self.start_app()
        before = app.geometry()
        maximize_picture = self.glyph_picture(app, MAX_GLYPH, before)
        for where in (MIN_GLYPH, MAX_GLYPH):
            self.hover(app, where, before)
            # The close glyph beside them glows under the same pointer.
            self.wait_glow(app, where, None, f"no glow on the glyph at {where[0]}", before)
            self.click(app, where, before)
        self.server.double_click(*self.point(app, STRIP, before))
        self.hover(app, CLOSE_GLYPH, before)
        self.wait_glow(app, CLOSE_GLYPH, is_red, "the close glyph to glow: the pointer reached the glyphs", before)
        time.sleep(0.5)
        self.assertEqual(app.geometry(), before, "the window stays as sway placed it")
        self.assertEqual(self.glyph_picture(app, MAX_GLYPH, before), maximize_picture,
                         "the glyph still shows maximize")


    def test_the_window_says_it_draws_its_own_frame_before_its_first_frame(self):
        # sway shows no difference for a floating window (one that says
        # nothing gets no frame either); its protocol log shows what the
        # window said: client-side (mode 1), before its first picture.
        app = self.start_app(WAYLAND_DEBUG="client")
        def this_window():
            # The log may hold earlier runs: from this window's toplevel on.
            text = app.log()
            start = text.rfind(".get_toplevel(new id xdg_toplevel@")
            return text[start:] if start >= 0 and ".attach(" in text[start:] else None
        log = wait_until(this_window, "the window's first picture in its protocol log")
        asked = re.search(r"-> zxdg_toplevel_decoration_v1@\d+\.set_mode\((\d)\)", log)
        self.assertIsNotNone(asked, "the window asks for a decoration mode")
        self.assertEqual(asked.group(1), "1", "client-side")
        self.assertLess(asked.start(), log.index(".attach("), "before the window's first picture")


class SwayTiled(TiledResizeChecks, WindowScenario):
    """sway tiling the window, as it does by default, with the rule its
    users write for a program that draws its own title bar (sway decorates
    tiled windows itself whatever they ask; compositors.SwayServer)."""

    server_factory = staticmethod(lambda: SwayServer(tiled=True))

    def test_tiled_window_shows_one_title_bar_ours(self):
        app = self.start_app()
        geometry = app.geometry()
        self.assertEqual(geometry, (0, 0, self.server.width, self.server.height),
                         "the window fills the tile: no border or title bar of sway's around it")
        self.park(app, geometry)
        time.sleep(0.2)
        # Our strip is the window's first row: the avatar at the top left
        # and the title in the middle, where sway's bar would be.
        corner = self.region(app, (2, 2, 4, 4), geometry=geometry).mean()
        self.assertLess(brightness(corner), 200, f"the strip's dark corner, not sway's title bar: {corner}")
        def light(box):
            return self.region(app, box, geometry=geometry).count(lambda p: brightness(p) > 500)
        title = (self.server.width // 2 - 40, 4, 80, 24)
        self.assertGreater(light(title), 20, "our title in the middle of the first row")
        self.assertGreater(light((CLOSE_GLYPH[0] - 12, CLOSE_GLYPH[1] - 12, 24, 24)), 8, "our close glyph at the top right")


class SwayHiDpi(WaylandBasics, WindowScenario):
    """sway with its output at scale 2."""

    server_factory = staticmethod(lambda: SwayServer(width=2560, height=1600, scale=2))
    scale = 2
    states_act = False
