"""The window's menu from the strip and Alt+Space, on every display server:
the window system's own where it has one (a menu window of its own on X11,
the compositor's menu drawn on its output on Wayland), the program's own
elsewhere (a black panel of six items where it was asked for).

`WindowMenuChecks` is a mixin of the classes that run `X11Checks` and
`WaylandChecks`; each class says which menu it expects (`window_menu`) and
whether its window system takes Alt+Space itself (`binds_alt_space`)."""

import time

from harness import NestedCompositor, brightness, run, wait_until
from window import FILE_PANEL_PROBE, STRIP

OURS, X11_MENU, COMPOSITOR_MENU = "ours", "the window manager's", "the compositor's"

# The program's menu: a 150-pixel panel whose top left is where it was
# asked for, six items of 32 pixels from 2 pixels down: restore, move,
# size, minimize, maximize, close.
MENU_ITEM_HEIGHT = 32


def item_centre(at, index):
    return (at[0] + 60, at[1] + 2 + MENU_ITEM_HEIGHT * index + MENU_ITEM_HEIGHT // 2)


MINIMIZE_ITEM = 3


class WindowMenuChecks:
    window_menu = OURS
    binds_alt_space = False

    # ------------------------------------------------------------ what shows
    def viewable_windows(self):
        """Ids of the X screen's top-level windows that are mapped."""
        out = run(["xwininfo", "-root", "-children"], self.server.env)
        ids = [line.split()[0] for line in out.splitlines() if line.strip().startswith("0x")]
        shown = set()
        for w in ids:
            info = run(["xwininfo", "-id", w], self.server.env, check=False)
            if "IsViewable" in info:
                shown.add(w)
        return shown

    def our_menu_shown(self, app, at, geometry):
        """Our panel's black inside (between the glyph column and the
        captions' ends, over two items) where it was asked for."""
        box = (at[0] + 100, at[1] + 40, 40, 20)
        return self.mean_brightness(app, box, geometry) < 30

    def wait_our_menu(self, app, at, shown, what, geometry):
        def check():
            if self.our_menu_shown(app, at, geometry) == shown:
                return True
            raise AssertionError(f"mean brightness {self.mean_brightness(app, (at[0] + 100, at[1] + 40, 40, 20), geometry):.0f}")
        wait_until(check, what)

    def wait_system_menu(self, app, before, at, geometry, what):
        """The window system's menu: a new window on X11; on a compositor,
        light pixels of its menu where the program shows none."""
        if not isinstance(self.server, NestedCompositor):
            return wait_until(lambda: self.viewable_windows() - before, what)
        box = (at[0] + 10, at[1] + 10, 60, 40)

        def light():
            b = self.mean_brightness(app, box, geometry)
            if b > 300:
                return True
            raise AssertionError(f"mean brightness {b:.0f} beside the click")
        return wait_until(light, what)

    def wait_minimized(self, app):
        if isinstance(self.server, NestedCompositor):
            def gone():
                try:
                    box = self.server.find_window()
                except AssertionError:
                    return True
                raise AssertionError(f"a window is still shown at {box}")
            wait_until(gone, "the window to be hidden")
        else:
            wait_until(lambda: self.server.wm_state(app.window) == "Iconic", "the window to be minimized (Iconic)")

    # ------------------------------------------------------------ scenarios
    def test_right_click_on_the_strip_opens_the_window_menu(self):
        app = self.start_app()
        geometry = app.geometry()
        before = None if isinstance(self.server, NestedCompositor) else self.viewable_windows()
        self.server.click(*self.point(app, STRIP, geometry), button=3)
        if self.window_menu == OURS:
            self.wait_our_menu(app, STRIP, True, "our window menu to open at the click", geometry)
            self.save_screenshot(self.shot_name + "-menu")
            self.click(app, item_centre(STRIP, MINIMIZE_ITEM), geometry)
            self.wait_minimized(app)
            self.assertTrue(app.running())
            return
        self.wait_system_menu(app, before, STRIP, geometry, f"{self.window_menu} window menu to open")
        self.save_screenshot(self.shot_name + "-menu")
        self.assertFalse(self.our_menu_shown(app, STRIP, geometry), "the program shows no menu of its own")
        self.server.key("Escape")

    def test_alt_space_opens_the_window_menu_and_leaves_the_menu_bar_alone(self):
        app = self.start_app()
        geometry = app.geometry()
        self.activate(app)
        nested = isinstance(self.server, NestedCompositor)
        before = None if nested else self.viewable_windows()
        self.server.key("alt+space")
        under_strip = (0, 64)
        if self.window_menu == OURS and not self.binds_alt_space:
            self.wait_our_menu(app, under_strip, True, "Alt+Space to open our window menu under the strip", geometry)
            # The keys reach it: Up goes round to 关闭, Return closes the window.
            self.server.key("Up")
            self.server.key("Return")
            self.assertEqual(app.wait_exit(), 0)
            return
        self.wait_system_menu(app, before, under_strip, geometry, "Alt+Space to open the window system's menu")
        self.save_screenshot(self.shot_name + "-menu")
        self.server.key("Escape")
        time.sleep(0.5)
        # The Alt went to the window system: the menu bar did not take the
        # keys, so Down (which opens 文件 while it has them) opens nothing.
        self.server.key("Down")
        time.sleep(0.5)
        self.assertFalse(self.our_menu_shown(app, under_strip, geometry))
        self.wait_menu(app, FILE_PANEL_PROBE, False, "no menu opened by the keys after Alt+Space", geometry)

    def activate(self, app):
        """Gives the window the keyboard (a click on the bare sandbox)."""
        self.click(app, (700, 330))
        time.sleep(0.3)
