"""The program on an X server (Xvfb) under two window managers."""

import os
import shutil
import tempfile
import time

from harness import ROOT, X11Server, brightness, wait_until
from resizing import ResizeChecks
from window_menu import X11_MENU, WindowMenuChecks
from window import (CLOSE_GLYPH, DARK_BACKGROUND, EDIT_LABEL, FILE_LABEL, FILE_PANEL_PROBE, HELP_LABEL,
                    MAX_GLYPH, MIN_GLYPH, STRIP, STRIP_HEIGHT, STYLE_BUTTON, TITLE_ROW, WARM_BACKGROUND,
                    WINDOW_SIZE, WindowScenario, is_gold, is_red)

LIGHT_DEFAULT_BACKGROUND = (0xF3, 0xF3, 0xF3)


class X11Checks(WindowMenuChecks):
    """What must hold under every X11 window manager."""

    def wait_maximized(self, app):
        screen = (self.server.width, self.server.height)

        def check():
            x, y, w, h = app.geometry()
            states = self.server.net_wm_state(app.window)
            if (w, h) == screen and (x, y) == (0, 0) and {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"} <= states:
                return True
            raise AssertionError(f"geometry {w}x{h}+{x}+{y}, _NET_WM_STATE {sorted(states)}")
        wait_until(check, "the window to fill the screen, maximized")
        wait_until(app.painted, "the maximized window to be painted")

    def wait_geometry(self, app, geometry, what):
        # The system may place the window on any device pixel; a window moved
        # by the program sits on the grid of whole device-independent pixels,
        # so at a scale of 2 it may land one device pixel off.
        def near(now):
            return all(abs(a - b) < self.scale for a, b in zip(now, geometry))

        def check():
            now = app.geometry()
            if near(now) and not {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"} & self.server.net_wm_state(app.window):
                return True
            raise AssertionError(f"geometry {now}, _NET_WM_STATE {sorted(self.server.net_wm_state(app.window))}")
        wait_until(check, what)
        wait_until(app.painted, "the window to be painted")

    # ------------------------------------------------------------ scenarios
    def test_start_state(self):
        app = self.start_app()
        x, y, w, h = app.geometry()
        self.assertEqual((w, h), self.window_size(), "client area")
        self.assertEqual(self.server.wm_state(app.window), "Normal")
        extents = self.server.frame_extents(app.window)
        self.assertIn(extents, (None, (0, 0, 0, 0)), "the window manager draws no frame")
        self.park(app)
        time.sleep(0.2)
        shot = self.server.screenshot()
        # Borderless: the caption strip starts at the window's first row and
        # is darker than the background, 64 pixels high.
        inside = brightness(self.region(app, (600, 0, 1, 1), shot).pixel(0, 0))
        strip_bottom = brightness(self.region(app, (600, STRIP_HEIGHT - 1, 1, 1), shot).pixel(0, self.scale - 1))
        below = brightness(self.region(app, (600, STRIP_HEIGHT, 1, 1), shot).pixel(0, 0))
        self.assertLess(inside, below, "the strip's first row is darker than the background")
        self.assertLess(strip_bottom, below, "the strip is 64 pixels high")
        self.assertEqual(self.region(app, (600, STRIP_HEIGHT, 1, 1), shot).pixel(0, 0), DARK_BACKGROUND)
        # Light text and glyphs on the strip: the title, the three menu labels, the glyphs.
        def light(box):
            return self.region(app, box, shot).count(lambda p: brightness(p) > 500)
        self.assertGreater(light((TITLE_ROW[0] - 40, 4, 80, 24)), 20, "the title is drawn in the middle")
        for name, (lx, ly) in (("文件", FILE_LABEL), ("编辑", EDIT_LABEL), ("帮助", HELP_LABEL)):
            self.assertGreater(light((lx - 15, ly - 8, 30, 16)), 10, f"the menu label {name} is drawn")
        for name, (gx, gy) in (("minimize", MIN_GLYPH), ("maximize", MAX_GLYPH), ("close", CLOSE_GLYPH)):
            self.assertGreater(light((gx - 12, gy - 12, 24, 24)), 8, f"the {name} glyph is drawn")

    def test_maximize_and_restore_by_glyph(self):
        app = self.start_app()
        before = app.geometry()
        maximize_picture = self.glyph_picture(app, MAX_GLYPH)
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        restore_picture = self.glyph_picture(app, MAX_GLYPH)
        self.assertNotEqual(restore_picture, maximize_picture, "the glyph turns to restore")
        self.save_screenshot(self.shot_name + "-maximized")
        self.click(app, MAX_GLYPH)
        self.wait_geometry(app, before, "the window to come back to its place and size")
        self.assertEqual(self.glyph_picture(app, MAX_GLYPH), maximize_picture, "the glyph turns to maximize")

    def test_double_click_on_the_strip_maximizes_and_restores(self):
        app = self.start_app()
        before = app.geometry()
        self.server.double_click(*self.point(app, STRIP))
        self.wait_maximized(app)
        self.server.double_click(*self.point(app, STRIP))
        self.wait_geometry(app, before, "the second double-click to restore the window")

    def test_drag_moves_by_the_offset(self):
        self.check_drag_moves_by_the_offset(self.start_app())

    def check_drag_moves_by_the_offset(self, app):
        x, y, w, h = app.geometry()
        sx, sy = self.point(app, STRIP)
        self.server.drag(sx, sy, 150, 90)
        # The drag works in whole device-independent pixels: at a scale of 2 a
        # window placed on an odd device pixel lands one pixel off.
        slack = self.scale - 1

        def moved():
            nx, ny, nw, nh = app.geometry()
            if (nw, nh) == (w, h) and abs(nx - x - 150) <= slack and abs(ny - y - 90) <= slack:
                return True
            raise AssertionError(f"geometry {(nx, ny, nw, nh)}, was {(x, y, w, h)}")
        wait_until(moved, "the window to move by the drag's offset (150, 90)")

    def test_menus_open_and_close_on_a_leaf(self):
        app = self.start_app()
        self.choose_open_copy(app)

    def test_hover_follows_the_window_moved_twice_under_the_resting_pointer(self):
        app = self.start_app()
        x, y, w, h = app.geometry()
        self.hover(app, MIN_GLYPH)
        self.wait_glow(app, MIN_GLYPH, is_gold, "gold on the minimize glyph under the pointer")
        # Left by one glyph, then by another: the pointer never leaves the
        # window, it rests on the maximize glyph and then on the close glyph.
        s = self.scale
        for moved, (where, colour, name) in ((32, (MAX_GLYPH, is_gold, "gold on maximize")),
                                             (64, (CLOSE_GLYPH, is_red, "red on close"))):
            self.server.xdotool("windowmove", app.window, x - moved * s, y)
            self.wait_geometry(app, (x - moved * s, y, w, h), f"the window to move left by {moved}")
            self.wait_glow(app, where, colour, f"{name}, the glyph now under the resting pointer")
            for other in (MIN_GLYPH, MAX_GLYPH, CLOSE_GLYPH):
                if other != where:
                    self.wait_glow(app, other, None, f"no glow on the glyph at {other[0]}")

    def test_system_restore_keeps_drag_and_double_click(self):
        # Minimized by the glyph, mapped again by the system (a task bar):
        # the window is in its normal state again for every handler.
        app = self.start_app()
        before = app.geometry()
        self.click(app, MIN_GLYPH)
        wait_until(lambda: self.server.wm_state(app.window) == "Iconic", "the window to be minimized (Iconic)")
        self.server.xdotool("windowactivate", app.window)
        wait_until(lambda: self.server.wm_state(app.window) == "Normal", "the window to be mapped again")
        self.wait_geometry(app, before, "the window back where it was")
        self.check_drag_moves_by_the_offset(app)
        moved = app.geometry()
        self.server.double_click(*self.point(app, STRIP))
        self.wait_maximized(app)
        self.server.double_click(*self.point(app, STRIP))
        self.wait_geometry(app, moved, "the second double-click to restore the window")

    # The window manager's key that toggles maximize, where it has one.
    maximize_key = None

    def test_maximized_by_the_window_managers_key(self):
        if not self.maximize_key:
            self.skipTest("this window manager has no maximize key by default")
        app = self.start_app()
        before = app.geometry()
        self.server.xdotool("windowactivate", "--sync", app.window)
        self.server.key(self.maximize_key)
        try:
            self.wait_maximized(app)
        except AssertionError as e:
            raise AssertionError(f"the window manager's key {self.maximize_key} did not maximize the window: {e}")
        # Maximized by the system: no drag; a double-click restores, and
        # the maximize glyph (still "1") then maximizes again.
        self.server.drag(*self.point(app, STRIP), 150, 90)
        time.sleep(0.3)
        self.wait_maximized(app)
        self.server.double_click(*self.point(app, STRIP))
        self.wait_geometry(app, before, "a double-click to restore the window maximized by the key")
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        self.click(app, MAX_GLYPH)
        self.wait_geometry(app, before, "the restore glyph to restore the window")


class Openbox(X11Checks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(lambda: X11Server("openbox"))
    binds_alt_space = True
    alt_space_minimize_keys = ("n",)  # Ico_nify

    def test_minimize_and_map_again(self):
        app = self.start_app()
        before = app.geometry()
        self.click(app, MIN_GLYPH)
        wait_until(lambda: self.server.wm_state(app.window) == "Iconic", "the window to be minimized (Iconic)")
        self.assertIn("HIDDEN", self.server.net_wm_state(app.window))
        self.server.xdotool("windowactivate", app.window)
        wait_until(lambda: self.server.wm_state(app.window) == "Normal", "the window to be mapped again")
        self.wait_geometry(app, before, "the window back where it was")

    def test_glyph_glows_under_a_pointer_resting_where_the_window_appears(self):
        # openbox places a window on an empty desktop at the same place every
        # time: a first window shows where the close glyph will be.
        first = self.start_app()
        geometry = first.geometry()
        first.stop()
        wait_until(lambda: not self.server.windows_of(first.pid), "the first window to go")
        self.hover(first, CLOSE_GLYPH, geometry)
        app = self.start_app()
        self.assertEqual(app.geometry(), geometry, "the second window is placed where the first was")
        self.wait_glow(app, CLOSE_GLYPH, is_red, "the close glyph under the resting pointer to glow at once")

    def test_glyph_glows_under_a_pointer_resting_where_the_window_is_mapped_again(self):
        app = self.start_app()
        self.click(app, MIN_GLYPH)
        wait_until(lambda: self.server.wm_state(app.window) == "Iconic", "the window to be minimized (Iconic)")
        self.server.xdotool("windowactivate", app.window)
        wait_until(lambda: self.server.wm_state(app.window) == "Normal", "the window to be mapped again")
        self.wait_glow(app, MIN_GLYPH, is_gold, "the minimize glyph under the resting pointer to glow at once")

    def test_glow_colours_under_the_pointer(self):
        app = self.start_app()
        for where, colour, name in ((MIN_GLYPH, is_gold, "gold on minimize"),
                                    (MAX_GLYPH, is_gold, "gold on maximize"),
                                    (CLOSE_GLYPH, is_red, "red on close")):
            self.hover(app, where)
            self.wait_glow(app, where, colour, name)
        self.park(app)
        for where in (MIN_GLYPH, MAX_GLYPH, CLOSE_GLYPH):
            self.wait_glow(app, where, None, "no glow once the pointer has left")

    def test_click_outside_an_open_menu_closes_it_and_reaches_the_button(self):
        app = self.start_app()
        self.click(app, FILE_LABEL)
        self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel to open")
        self.hover(app, STYLE_BUTTON)
        time.sleep(0.4)  # the pointer rests over the button
        self.click(app, STYLE_BUTTON)
        self.wait_menu(app, FILE_PANEL_PROBE, False, "the File panel to close")
        dialog = self.wait_dialog(app, "the style file dialog to open")
        self.server.key("Escape")
        wait_until(lambda: not app.other_windows(), "the dialog to close on Escape")
        # Without a file the form still leaves its own style for the built-in one.
        self.wait_background(app, LIGHT_DEFAULT_BACKGROUND, "the built-in light look")
        del dialog

    def test_loading_a_style_and_a_broken_one(self):
        app = self.start_app()
        self.wait_background(app, DARK_BACKGROUND, "the window's own dark look")
        self.load_style(app, os.path.join(ROOT, "resources/styles/warm.style"))
        self.wait_background(app, WARM_BACKGROUND, "the warm style's background")
        self.save_screenshot(self.shot_name + "-warm")

        folder = tempfile.mkdtemp(prefix="velmora-e2e-")
        self.addCleanup(shutil.rmtree, folder, True)
        broken = os.path.join(folder, "broken.style")
        with open(broken, "w") as f:
            f.write("FMX_STYLE 2.5\nbackgroundstyle 40\n\nobject : TRectangle\n  Fill.Color = \n")
        self.load_style(app, broken)
        box = self.wait_dialog(app, "the error message for the broken style")
        self.assertTrue(self.server.window_name(box), "the message box has a title")
        self.save_screenshot(self.shot_name + "-error")
        self.server.key("Return")
        wait_until(lambda: not app.other_windows(), "the message box to close")
        self.wait_background(app, WARM_BACKGROUND, "the warm look to stay after the broken file")
        self.assertTrue(app.running())

    def test_close_exits_with_code_0(self):
        app = self.start_app()
        self.click(app, CLOSE_GLYPH)
        self.assertEqual(app.wait_exit(), 0)

    # ------------------------------------------------------------ behaviours still being built
    def test_double_click_at_rest_after_maximizing_by_glyph_restores(self):
        app = self.start_app()
        # At the top of the screen, the glyph's place is on the strip once maximized.
        self.server.xdotool("windowmove", app.window, 100, 0)
        x, y, w, h = app.geometry()
        self.wait_geometry(app, (100, 0, w, h), "the window to move to the top of the screen")
        before = app.geometry()
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        # Longer than the double-click interval, so that the glyph's click
        # does not pair with the next one.
        time.sleep(0.6)
        # The pointer has not moved: it now rests on the bare strip.
        self.server.xdotool("click", "--repeat", 2, "--delay", 80, 1)
        self.wait_geometry(app, before, "the double-click to restore the window")

    def test_restore_glyph_not_gold_after_maximizing(self):
        app = self.start_app()
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        time.sleep(0.3)
        self.wait_glow(app, MAX_GLYPH, None, "no glow on the restore glyph, which is not under the pointer")

    def test_quick_click_outside_an_open_menu_reaches_the_button(self):
        app = self.start_app()
        self.click(app, FILE_LABEL)
        self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel to open")
        self.click(app, STYLE_BUTTON)  # no rest before the click
        self.wait_menu(app, FILE_PANEL_PROBE, False, "the File panel to close")
        self.wait_dialog(app, "the style file dialog to open")
        self.server.key("Escape")

    def test_two_instances_are_placed_apart(self):
        first = self.start_app()
        second = self.start_app()
        self.assertNotEqual(first.geometry()[:2], second.geometry()[:2], "both windows at the same place")

    def test_minimized_maximized_window_comes_back_maximized(self):
        app = self.start_app()
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        self.click(app, MIN_GLYPH)
        wait_until(lambda: self.server.wm_state(app.window) == "Iconic", "the window to be minimized")
        self.server.xdotool("windowactivate", app.window)
        wait_until(lambda: self.server.wm_state(app.window) == "Normal", "the window to be mapped again")
        self.wait_maximized(app)

    # ------------------------------------------------------------ helpers
    def wait_dialog(self, app, what):
        found = wait_until(lambda: app.other_windows(), what)
        return found[0]

    def load_style(self, app, path):
        self.click(app, STYLE_BUTTON)
        self.wait_dialog(app, "the style file dialog to open")
        time.sleep(0.3)  # the file name field takes the keyboard once the dialog is shown
        self.server.type(path)
        self.server.key("Return")


class Xfwm4(X11Checks, ResizeChecks, WindowScenario):
    server_factory = staticmethod(lambda: X11Server("xfwm4"))
    maximize_key = "alt+F10"
    window_menu = X11_MENU
    binds_alt_space = True
    menu_minimize_keys = ("Down", "Down", "Return")  # Maximize, Minimize
    alt_space_minimize_keys = menu_minimize_keys
