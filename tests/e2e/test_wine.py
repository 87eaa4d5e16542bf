"""Velmora for Windows under Wine: build/windows/dist/velmora.exe on Xvfb with
openbox, driven by the same real input as the Linux program, and the
installer run silently.

tools/windows/test.sh builds the Windows program, prepares a Wine prefix and
runs this class with VELMORA_WINDOWS_BUILD set; without it the class is
skipped (a Linux test run does not build for Windows).
"""

import glob
import os
import shutil
import subprocess
import tempfile
import time

from harness import ROOT, WAIT, Unavailable, X11Server, brightness, need, run, wait_until
from window import (CLOSE_GLYPH, DARK_BACKGROUND, FILE_PANEL_PROBE, MAX_GLYPH, MIN_GLYPH, OPEN_PANEL_PROBE,
                    STRIP, STRIP_HEIGHT, STYLE_BUTTON, WARM_BACKGROUND, WINDOW_SIZE, WindowScenario, is_gold,
                    is_red)

WINDOWS_BUILD = os.environ.get("VELMORA_WINDOWS_BUILD", "")
# No Mono or Gecko prompts; and no menu entries, icons or file types written
# into this machine's desktop for what gets installed in the prefix.
WINE_DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"


def windows_path(path):
    """The Windows name of a file of this machine (Wine maps / to drive Z:)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineServer(X11Server):
    """Xvfb with openbox, and a Wine prefix (WINEPREFIX, prepared by
    tools/windows/test.sh) that the programs run in."""

    name = "wine"

    def __init__(self):
        super().__init__("openbox")
        self.prefix = os.environ.get("WINEPREFIX", "")
        self.exe = os.path.join(WINDOWS_BUILD or os.path.join(ROOT, "build/windows"), "dist/velmora.exe")

    def start(self, logs):
        if not WINDOWS_BUILD or not self.prefix:
            raise Unavailable("the Windows program runs under Wine from tools/windows/test.sh")
        need("wine", "wineserver")
        super().start(logs)

    def stop(self):
        # Wine's own server and the services it started for the prefix.
        if self.prefix:
            subprocess.run(["wineserver", "-k"], env=self.wine_env(), capture_output=True, timeout=30)
        super().stop()

    def wine_env(self):
        env = self.env
        env.update({"WINEPREFIX": self.prefix, "WINEDEBUG": "-all", "WINEDLLOVERRIDES": WINE_DLL_OVERRIDES})
        return env

    def app_env(self):
        env = {"DISPLAY": f":{self.display}", "WINEPREFIX": self.prefix, "WINEDEBUG": "-all",
               "WINEDLLOVERRIDES": WINE_DLL_OVERRIDES}
        return env

    def program_argv(self):
        return ["wine", self.exe]

    def program_file(self):
        return self.exe

    def windows_of(self, pid, visible=True):
        # The program's windows belong to a process Wine starts, not to the
        # `wine` command the harness started; they carry the program's file
        # name as their class (one program runs at a time here).
        args = ["search", "--onlyvisible"] if visible else ["search"]
        out = run(["xdotool", *args, "--classname", os.path.basename(self.exe)], self.env, check=False)
        return [int(w) for w in out.split()]


class Wine(WindowScenario):
    server_factory = staticmethod(WineServer)

    def wait_maximized(self, app):
        screen = (self.server.width, self.server.height)

        def check():
            x, y, w, h = app.geometry()
            if (w, h) == screen and (x, y) == (0, 0):
                return True
            raise AssertionError(f"geometry {w}x{h}+{x}+{y}")
        wait_until(check, "the window to fill the screen")
        wait_until(app.painted, "the maximized window to be painted")

    def wait_geometry(self, app, geometry, what):
        def check():
            now = app.geometry()
            if now == geometry:
                return True
            raise AssertionError(f"geometry {now}, expected {geometry}")
        wait_until(check, what)
        wait_until(app.painted, "the window to be painted")

    def minimized(self, app):
        return self.server.wm_state(app.window) == "Iconic" or self.server.map_state(app.window) != "IsViewable"

    def wait_dialog(self, app, what):
        return wait_until(lambda: app.other_windows(), what)[0]

    # ------------------------------------------------------------ scenarios
    def test_starts_borderless_with_the_strip_from_the_first_frame(self):
        app = self.start_app(wait=False)
        # Every frame the screen shows of the window, from the first on, has
        # the strip over the dark background: nothing light comes first.
        frames = []

        def shown():
            if not app.running():
                raise AssertionError(f"the program ended with code {app.proc.returncode}: {app.log()[-500:]}")
            windows = self.server.windows_of(app.pid)
            if not windows:
                return False
            x, y, w, h = self.server.geometry(windows[0])
            strip = self.server.screenshot((x + 600, y + 2, 1, 1)).pixel(0, 0)
            below = self.server.screenshot((x + 700, y + 320, 1, 1)).pixel(0, 0)
            frames.append((strip, below))
            return windows[0] if below == DARK_BACKGROUND else None
        app.window = wait_until(shown, "the window with its dark background", interval=0.01)
        for strip, below in frames:
            self.assertLess(brightness(strip), 3 * 0x50, f"a light strip in a frame: {frames}")
            self.assertLess(brightness(below), 3 * 0x60, f"a light background in a frame: {frames}")
        strip_first = frames[-1][0]
        wait_until(app.painted, "the title to be drawn")
        x, y, w, h = app.geometry()
        self.assertEqual((w, h), WINDOW_SIZE, "the window is its client area: 860 x 385")
        self.assertIn(self.server.frame_extents(app.window), (None, (0, 0, 0, 0)), "no frame around it")
        self.park(app)
        time.sleep(0.3)
        shot = self.server.screenshot()
        self.assertEqual(self.region(app, (600, 2, 1, 1), shot).pixel(0, 0), strip_first,
                         "the strip keeps the colour of its first frame")
        inside = brightness(self.region(app, (600, 0, 1, 1), shot).pixel(0, 0))
        strip_bottom = brightness(self.region(app, (600, STRIP_HEIGHT - 1, 1, 1), shot).pixel(0, 0))
        below = brightness(self.region(app, (600, STRIP_HEIGHT, 1, 1), shot).pixel(0, 0))
        self.assertLess(inside, below, "the strip starts at the window's first row")
        self.assertLess(strip_bottom, below, "the strip is 64 pixels high")

    def test_glyphs_glow_and_minimize_maximize_restore_close(self):
        app = self.start_app()
        before = app.geometry()
        for where, colour, name in ((MIN_GLYPH, is_gold, "gold on minimize"),
                                    (MAX_GLYPH, is_gold, "gold on maximize"),
                                    (CLOSE_GLYPH, is_red, "red on close")):
            self.hover(app, where)
            self.wait_glow(app, where, colour, name)
        self.park(app)
        for where in (MIN_GLYPH, MAX_GLYPH, CLOSE_GLYPH):
            self.wait_glow(app, where, None, "no glow once the pointer has left")

        maximize_picture = self.glyph_picture(app, MAX_GLYPH)
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        self.assertNotEqual(self.glyph_picture(app, MAX_GLYPH), maximize_picture, "the glyph turns to restore")
        self.click(app, MAX_GLYPH)
        self.wait_geometry(app, before, "the restore glyph to bring the window back")
        self.assertEqual(self.glyph_picture(app, MAX_GLYPH), maximize_picture, "the glyph turns to maximize")

        self.click(app, MIN_GLYPH)
        wait_until(lambda: self.minimized(app), "the window to be minimized")
        self.server.xdotool("windowactivate", app.window)
        wait_until(lambda: not self.minimized(app), "the window to come back")
        self.wait_geometry(app, before, "the window back where it was")

        self.click(app, CLOSE_GLYPH)
        self.assertEqual(app.wait_exit(), 0, "the close glyph ends the program with exit code 0")

    def test_double_click_on_the_strip_maximizes_and_restores(self):
        app = self.start_app()
        before = app.geometry()
        self.server.double_click(*self.point(app, STRIP))
        self.wait_maximized(app)
        self.server.double_click(*self.point(app, STRIP))
        self.wait_geometry(app, before, "the second double-click to restore the window")

    def test_drag_moves_by_the_pointers_travel(self):
        app = self.start_app()
        x, y, w, h = app.geometry()
        sx, sy = self.point(app, STRIP)
        self.server.drag(sx, sy, 150, 90)
        self.wait_geometry(app, (x + 150, y + 90, w, h), "the window to move by the drag (150, 90)")

    def test_menus_cascade_and_a_click_elsewhere_closes_them_and_reaches_its_target(self):
        app = self.start_app()
        self.open_file_then_open(app)
        self.save_screenshot(self.shot_name + "-cascade")
        # The click on the style button closes the menus and still opens
        # Windows' file dialog.
        self.hover(app, STYLE_BUTTON)
        time.sleep(0.4)
        self.click(app, STYLE_BUTTON)
        self.wait_menu(app, FILE_PANEL_PROBE, False, "the File panel to close")
        self.wait_menu(app, OPEN_PANEL_PROBE, False, "the 打开 panel to close")
        self.wait_dialog(app, "Windows' file dialog to open")
        self.save_screenshot(self.shot_name + "-dialog")
        self.server.key("Escape")
        wait_until(lambda: not app.other_windows(), "the dialog to close on Escape")

    def test_a_typed_style_path_restyles_and_a_broken_one_changes_nothing(self):
        app = self.start_app()
        self.wait_background(app, DARK_BACKGROUND, "the window's own dark look")
        self.load_style(app, os.path.join(ROOT, "resources/styles/warm.style"))
        self.wait_background(app, WARM_BACKGROUND, "the warm style's background")

        folder = tempfile.mkdtemp(prefix="velmora-wine-")
        self.addCleanup(shutil.rmtree, folder, True)
        broken = os.path.join(folder, "broken.style")
        with open(broken, "w") as f:
            f.write("FMX_STYLE 2.5\nbackgroundstyle 40\n\nobject : TRectangle\n  Fill.Color = \n")
        self.load_style(app, broken)
        box = self.wait_dialog(app, "the message about the broken style")
        self.save_screenshot(self.shot_name + "-error")
        self.assertTrue(self.server.window_name(box), "the message box has a title")
        self.server.key("Return")
        wait_until(lambda: not app.other_windows(), "the message box to close")
        self.wait_background(app, WARM_BACKGROUND, "the warm look to stay after the broken file")
        self.assertTrue(app.running())

    def test_the_installer_installs_a_program_that_starts(self):
        installers = glob.glob(os.path.join(WINDOWS_BUILD, "velmora-*-win64.exe"))
        self.assertEqual(len(installers), 1, f"one installer in {WINDOWS_BUILD}")
        env = self.server.wine_env()
        drive = os.path.join(self.server.prefix, "drive_c")
        target = os.path.join(drive, "Program Files", "Velmora")
        done = subprocess.run(["wine", installers[0], "/S"], env=env, capture_output=True, timeout=WAIT * 8)
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace")[-500:])
        wait_until(lambda: os.path.exists(os.path.join(target, "velmora.exe")), "velmora.exe to be installed")
        for part in ("platforms/qwindows.dll", "styles/warm.style", "Uninstall.exe"):
            self.assertTrue(os.path.exists(os.path.join(target, part)), f"{part} is installed")
        menus = glob.glob(os.path.join(drive, "**", "Start Menu", "Programs", "Velmora", "Velmora.lnk"),
                          recursive=True)
        self.assertTrue(menus, "a Start-menu entry")

        built = self.server.exe
        self.server.exe = os.path.join(target, "velmora.exe")
        try:
            app = self.start_app()
            self.click(app, CLOSE_GLYPH)
            self.assertEqual(app.wait_exit(), 0, "the installed program runs and closes")
        finally:
            self.server.exe = built

        done = subprocess.run(["wine", os.path.join(target, "Uninstall.exe"), "/S"], env=env,
                              capture_output=True, timeout=WAIT * 8)
        self.assertEqual(done.returncode, 0)
        # The uninstaller finishes from a copy of itself: wait for it.
        wait_until(lambda: not os.path.exists(target), "the uninstaller to remove the program's folder",
                   timeout=WAIT * 4)
        wait_until(lambda: not glob.glob(os.path.join(drive, "**", "Start Menu", "Programs", "Velmora"),
                                         recursive=True), "the Start-menu entry to go")

    # ------------------------------------------------------------ helpers
    def load_style(self, app, path):
        self.click(app, STYLE_BUTTON)
        self.wait_dialog(app, "Windows' file dialog to open")
        time.sleep(0.5)  # the file name field takes the keyboard once the dialog is shown
        self.server.type(windows_path(path))
        self.server.key("Return")

