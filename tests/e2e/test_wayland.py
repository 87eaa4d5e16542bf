"""The program as a Wayland client of weston (its X11 backend inside Xvfb,
so that xdotool drives a real seat). The compositor places the window and
owns its position: the window is found on the screen by its pixels.

`WaylandChecks` are the scenarios every nested compositor runs
(test_kwin.py, test_mutter.py and test_sway.py use them too)."""

import time

from harness import WestonServer, brightness, wait_until
from resizing import ResizeChecks
from window_menu import WindowMenuChecks
from window import (CLOSE_GLYPH, FILE_LABEL, MAX_GLYPH, MIN_GLYPH, STRIP, TITLE_ROW, WindowScenario, is_gold,
                    is_red)


class WaylandBasics:
    """What must hold on every compositor, at every scale."""

    def screen_box(self):
        return (0, 0, self.server.width, self.server.height)

    def wait_box(self, app, box, what):
        def check():
            now = app.geometry()
            if now == box:
                return now
            raise AssertionError(f"window at {now}")
        return wait_until(check, what)

    def test_start_state(self):
        app = self.start_app()
        x, y, w, h = app.geometry()
        self.assertEqual((w, h), self.window_size(), "borderless: no decoration around the client area")
        geometry = (x, y, w, h)
        self.park(app, geometry)
        time.sleep(0.2)

        def light(box):
            return self.region(app, box, geometry=geometry).count(lambda p: brightness(p) > 500)
        self.assertGreater(light((TITLE_ROW[0] - 40, 4, 80, 24)), 20, "the title is drawn in the middle")
        self.assertGreater(light((FILE_LABEL[0] - 15, FILE_LABEL[1] - 8, 30, 16)), 10, "the menu label 文件")
        for name, (gx, gy) in (("minimize", MIN_GLYPH), ("maximize", MAX_GLYPH), ("close", CLOSE_GLYPH)):
            self.assertGreater(light((gx - 12, gy - 12, 24, 24)), 8, f"the {name} glyph is drawn")

    def test_menus_open_and_close_on_a_leaf(self):
        app = self.start_app()
        geometry = app.geometry()
        self.choose_open_copy(app, geometry)

    def test_glyph_hit_targets(self):
        self.check_glyph_hit_targets(self.start_app())


class WaylandChecks(WindowMenuChecks, WaylandBasics):
    """The scenarios of a compositor at scale 1."""

    def test_drag_moves_the_window(self):
        app = self.start_app()
        x, y, w, h = app.geometry()
        self.save_screenshot(self.shot_name + "-before")
        sx, sy = self.point(app, STRIP, (x, y, w, h))
        # Toward the side with room (weston places windows anywhere): a
        # window pushed off the screen shows less of itself.
        ux = 1 if x + w + 150 <= self.server.width else -1
        uy = 1 if y + h + 90 <= self.server.height else -1
        self.server.drag(sx, sy, 150 * ux, 90 * uy, steps=15)
        # The compositor moves the window once the pointer has gone a few
        # pixels with the button held; it follows the pointer from there.
        def moved():
            nx, ny, nw, nh = app.geometry()
            if (nw, nh) == (w, h) and 120 <= (nx - x) * ux <= 150 and 60 <= (ny - y) * uy <= 90:
                return True
            raise AssertionError(f"window at {(nx, ny, nw, nh)}, was at {(x, y, w, h)}")
        wait_until(moved, "the window to follow the drag by about (150, 90)")
        self.save_screenshot(self.shot_name + "-after")

    def test_double_click_on_the_strip_maximizes_and_restores(self):
        app = self.start_app()
        before = app.geometry()
        self.server.double_click(*self.point(app, STRIP, before))
        self.wait_box(app, self.screen_box(), "the window to fill the output")
        self.server.double_click(*self.point(app, STRIP, self.screen_box()))
        self.wait_box(app, before, "the second double-click to restore the window")

    def test_maximize_and_restore_by_glyph(self):
        app = self.start_app()
        before = app.geometry()
        self.click(app, MAX_GLYPH, before)
        self.wait_box(app, self.screen_box(), "the window to fill the output")
        self.click(app, MAX_GLYPH, self.screen_box())
        self.wait_box(app, before, "the window to come back to its place and size")

    def test_minimize_hides_the_window(self):
        app = self.start_app()
        self.click(app, MIN_GLYPH)
        self.wait_minimized(app)
        self.assertTrue(app.running())

    def test_close_exits_with_code_0(self):
        app = self.start_app()
        self.click(app, CLOSE_GLYPH)
        self.assertEqual(app.wait_exit(), 0)

    def test_glyph_glows_under_a_pointer_that_enters_without_moving(self):
        # The pointer comes from outside the compositor's window straight
        # onto a glyph: the compositor tells the program where it entered
        # and sends no motion.
        app = self.start_app()
        geometry = app.geometry()
        glyphs = [(CLOSE_GLYPH, is_red, "red on close")]
        if self.states_act:
            glyphs.append((MIN_GLYPH, is_gold, "gold on minimize"))
        for where, colour, name in glyphs:
            self.server.park_outside()
            self.wait_glow(app, where, None, "no glow on the glyph while the pointer is outside", geometry)
            self.server.move(*self.point(app, where, geometry))
            self.wait_glow(app, where, colour, f"{name} at once, with the pointer resting where it entered", geometry)

    def test_starts_with_only_the_wayland_display_in_its_session(self):
        # As a pure Wayland desktop starts it: no DISPLAY, and no platform
        # named for Qt.
        app = self.start_app(QT_QPA_PLATFORM=None)
        self.click(app, CLOSE_GLYPH)
        self.assertEqual(app.wait_exit(), 0)


class Weston(WaylandChecks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(WestonServer)

    def test_start_state(self):
        super().test_start_state()
        self.assertNotEqual(self.server.find_window()[:2], (0, 0), "weston places the window")


class WestonHiDpi(WaylandBasics, WindowScenario):
    """weston with its output at scale 2."""

    server_factory = staticmethod(lambda: WestonServer(width=2560, height=1600, scale=2))
    scale = 2
