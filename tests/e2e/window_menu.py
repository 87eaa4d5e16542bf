"""The window's menu from the strip and Alt+Space, on every display server:
the window system's own where it has one (a menu window of its own on X11,
the compositor's menu drawn on its output on Wayland), the program's own
elsewhere (a black panel of six items where it was asked for).

`WindowMenuChecks` is a mixin of the classes that run `X11Checks` and
`WaylandChecks`; each class says which menu it expects (`window_menu`) and
whether its window system takes Alt+Space itself (`binds_alt_space`)."""

import os
import time

from harness import PROCESSES, NestedCompositor, run, wait_until
from window import FILE_PANEL_PROBE, STRIP

OURS, X11_MENU, COMPOSITOR_MENU = "ours", "the window manager's", "the compositor's"

# The program's menu: a 150-pixel panel whose top left is where it was
# asked for, six items of 32 pixels from 2 pixels down: restore, move,
# size, minimize, maximize, close.
MENU_ITEM_HEIGHT = 32


def item_centre(at, index):
    return (at[0] + 60, at[1] + 2 + MENU_ITEM_HEIGHT * index + MENU_ITEM_HEIGHT // 2)


MINIMIZE_ITEM = 3
CLOSE_ITEM = 5


class WindowMenuChecks:
    window_menu = OURS
    binds_alt_space = False
    # Whether the window system draws the menu it is asked for: mutter
    # leaves that to GNOME Shell, and alone it shows none. There the
    # scenarios see the request reach it instead.
    shows_menu = True
    # Keys that choose Minimize in the window system's menu, where it has
    # them (its access letter, or the arrows).
    menu_minimize_keys = ()
    # The same in the menu the window system opens for Alt+Space itself.
    alt_space_minimize_keys = ()
    # Whether the window system minimizes and maximizes a window when asked
    # (sway does not: the glyphs cannot act, our menu's 最小化 is disabled).
    states_act = True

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

    def start_menu_app(self):
        """The program; where the menu is asked of a compositor that shows
        none, it logs its Wayland requests."""
        if not self.shows_menu and isinstance(self.server, NestedCompositor):
            return self.start_app(WAYLAND_DEBUG="client")
        return self.start_app()

    def watch_root(self):
        """Client messages sent to the X root window, as xev prints them."""
        log = os.path.join(self.logs, f"{self.shot_name}-xev.log")
        proc = PROCESSES.start(["xev", "-root", "-event", "substructure"], self.server.env, log)
        self.addCleanup(PROCESSES.stop, proc)
        time.sleep(0.3)
        return log

    def wait_menu_asked(self, app, root_log):
        if root_log:
            wait_until(lambda: "_GTK_SHOW_WINDOW_MENU" in open(root_log, errors="replace").read(),
                       "the window manager to be asked for its menu (_GTK_SHOW_WINDOW_MENU on the root)")
        else:
            wait_until(lambda: "show_window_menu" in app.log(),
                       "the compositor to be asked for its menu (xdg_toplevel.show_window_menu)")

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
        app = self.start_menu_app()
        geometry = app.geometry()
        nested = isinstance(self.server, NestedCompositor)
        before = None if nested else self.viewable_windows()
        root_log = None if nested or self.shows_menu else self.watch_root()
        self.server.click(*self.point(app, STRIP, geometry), button=3)
        if self.window_menu == OURS:
            self.wait_our_menu(app, STRIP, True, "our window menu to open at the click", geometry)
            self.save_screenshot(self.shot_name + "-menu")
            self.click(app, item_centre(STRIP, MINIMIZE_ITEM), geometry)
            if self.states_act:
                self.wait_minimized(app)
                self.assertTrue(app.running())
                return
            # Disabled: the menu stays, and its 关闭 closes the window.
            time.sleep(0.3)
            self.assertTrue(self.our_menu_shown(app, STRIP, geometry), "a disabled item leaves the menu open")
            self.click(app, item_centre(STRIP, CLOSE_ITEM), geometry)
            self.assertEqual(app.wait_exit(), 0)
            return
        if not self.shows_menu:
            self.wait_menu_asked(app, root_log)
            self.assertFalse(self.our_menu_shown(app, STRIP, geometry), "the program shows no menu of its own")
            return
        self.addCleanup(self.server.key, "Escape")
        self.wait_system_menu(app, before, STRIP, geometry, f"{self.window_menu} window menu to open")
        self.save_screenshot(self.shot_name + "-menu")
        self.assertFalse(self.our_menu_shown(app, STRIP, geometry), "the program shows no menu of its own")
        if not self.menu_minimize_keys:
            self.server.key("Escape")
            return
        for key in self.menu_minimize_keys:
            self.server.key(key)
            time.sleep(0.1)
        self.wait_minimized(app)
        self.assertTrue(app.running())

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
        # A window system's menu left open would keep the pointer and keys
        # from the next scenario.
        self.addCleanup(self.server.key, "Escape")
        if self.shows_menu:
            self.wait_system_menu(app, before, under_strip, geometry, "Alt+Space to open the window system's menu")
            self.save_screenshot(self.shot_name + "-menu")
        if self.alt_space_minimize_keys:
            # Its Minimize minimizes; mapped again, the window has the keys.
            for key in self.alt_space_minimize_keys:
                self.server.key(key)
                time.sleep(0.1)
            self.wait_minimized(app)
            self.server.xdotool("windowactivate", app.window)
            wait_until(lambda: self.server.wm_state(app.window) == "Normal", "the window to be mapped again")
            time.sleep(0.3)
        else:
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
