"""The program as a Wayland client of weston (its X11 backend inside Xvfb,
so that xdotool drives a real seat). The compositor places the window and
owns its position: the window is found on the screen by its pixels."""

import time

from harness import WestonServer, brightness, wait_until
from window import (CLOSE_GLYPH, FILE_LABEL, MAX_GLYPH, MIN_GLYPH, STRIP, TITLE_ROW, WindowScenario)


class Weston(WindowScenario):
    server_factory = staticmethod(WestonServer)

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
        self.assertNotEqual((x, y), (0, 0), "weston places the window")
        geometry = (x, y, w, h)
        self.park(app, geometry)
        time.sleep(0.2)

        def light(box):
            return self.region(app, box, geometry=geometry).count(lambda p: brightness(p) > 500)
        self.assertGreater(light((TITLE_ROW[0] - 40, 4, 80, 24)), 20, "the title is drawn in the middle")
        self.assertGreater(light((FILE_LABEL[0] - 15, FILE_LABEL[1] - 8, 30, 16)), 10, "the menu label 文件")
        for name, (gx, gy) in (("minimize", MIN_GLYPH), ("maximize", MAX_GLYPH), ("close", CLOSE_GLYPH)):
            self.assertGreater(light((gx - 12, gy - 12, 24, 24)), 8, f"the {name} glyph is drawn")

    def test_drag_moves_the_window(self):
        app = self.start_app()
        x, y, w, h = app.geometry()
        self.save_screenshot(self.shot_name + "-before")
        sx, sy = self.point(app, STRIP, (x, y, w, h))
        self.server.drag(sx, sy, 150, 90, steps=15)
        # The compositor moves the window once the pointer has gone a few
        # pixels with the button held; it follows the pointer from there.
        def moved():
            nx, ny, nw, nh = app.geometry()
            if (nw, nh) == (w, h) and 120 <= nx - x <= 150 and 60 <= ny - y <= 90:
                return True
            raise AssertionError(f"window at {(nx, ny, nw, nh)}, was at {(x, y, w, h)}")
        wait_until(moved, "the window to follow the drag by about (150, 90)")
        self.save_screenshot(self.shot_name + "-after")

    def test_double_click_on_the_strip_maximizes_and_restores(self):
        app = self.start_app()
        before = app.geometry()
        self.server.double_click(*self.point(app, STRIP, before))
        self.wait_box(app, self.screen_box(), "the window to fill weston's output")
        self.server.double_click(*self.point(app, STRIP, self.screen_box()))
        self.wait_box(app, before, "the second double-click to restore the window")

    def test_maximize_and_restore_by_glyph(self):
        app = self.start_app()
        before = app.geometry()
        self.click(app, MAX_GLYPH, before)
        self.wait_box(app, self.screen_box(), "the window to fill weston's output")
        self.click(app, MAX_GLYPH, self.screen_box())
        self.wait_box(app, before, "the window to come back to its place and size")

    def test_minimize_hides_the_window(self):
        app = self.start_app()
        self.click(app, MIN_GLYPH)

        def gone():
            try:
                box = self.server.find_window()
            except AssertionError:
                return True
            raise AssertionError(f"a window is still shown at {box}")
        wait_until(gone, "the window to be hidden")
        self.assertTrue(app.running())

    def test_menus_open_and_close_on_a_leaf(self):
        app = self.start_app()
        geometry = app.geometry()
        self.choose_open_copy(app, geometry)

    def test_close_exits_with_code_0(self):
        app = self.start_app()
        self.click(app, CLOSE_GLYPH)
        self.assertEqual(app.wait_exit(), 0)
