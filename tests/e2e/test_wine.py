"""Velmora for Windows under Wine: build/windows/dist/velmora.exe on Xvfb with
openbox, driven by the same real input as the Linux program, the installer
run silently, and the program in Wine's own desktop (Wine as the window
manager, with its taskbar), where Windows' rules for windows apply: the
window menu on Alt+Space, sizing by the edges, the work area.

A Win32 probe (tests/wine/probe.cpp, built with the suites) reads the
window as Windows sees it: its styles, its hit-test answers, its rectangle
against the work area, whether a menu is open.

tools/windows/test.sh builds the Windows program, prepares a Wine prefix and
runs this class with VELMORA_WINDOWS_BUILD set; without it the class is
skipped (a Linux test run does not build for Windows).
"""

import glob
import json
import os
import shutil
import subprocess
import tempfile
import time

from harness import ROOT, WAIT, Unavailable, X11App, X11Server, brightness, need, run, wait_until
from window import (CLOSE_GLYPH, DARK_BACKGROUND, FILE_LABEL, FILE_PANEL_PROBE, MAX_GLYPH, MIN_GLYPH,
                    OPEN_PANEL_PROBE, STRIP, STRIP_HEIGHT, STYLE_BUTTON, WARM_BACKGROUND, WINDOW_SIZE,
                    WindowScenario, is_gold, is_red)

WINDOWS_BUILD = os.environ.get("VELMORA_WINDOWS_BUILD", "")
# No Mono or Gecko prompts; and no menu entries, icons or file types written
# into this machine's desktop for what gets installed in the prefix.
WINE_DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"


def wine_run(argv, env, timeout=WAIT * 2):
    """Runs a Wine program to its end: (exit code, output, errors). Its output
    goes through files, not pipes: the Wine processes it may start (the
    desktop, services) would hold a pipe open long after it ended."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        code = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                              timeout=timeout).returncode
        out.seek(0)
        err.seek(0)
        return code, out.read().decode(errors="replace"), err.read().decode(errors="replace")


def windows_path(path):
    """The Windows name of a file of this machine (Wine maps / to drive Z:)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


# What the window answers Windows' hit-test with at points of the window (its
# own device-independent pixels; negative x and y count from the right and
# bottom edges), normal and maximized: the glyphs are Windows' caption
# buttons, also where they touch the edge; the edges size the window while it
# is normal; the strip, the menu labels and the controls are client area.
HIT_POINTS = {
    "minimize": (MIN_GLYPH, "HTMINBUTTON", "HTMINBUTTON"),
    "maximize": (MAX_GLYPH, "HTMAXBUTTON", "HTMAXBUTTON"),
    "close": (CLOSE_GLYPH, "HTCLOSE", "HTCLOSE"),
    "close_at_the_corner": ((-2, 1), "HTCLOSE", "HTCLOSE"),
    "left": ((2, 200), "HTLEFT", "HTCLIENT"),
    "right": ((-3, 200), "HTRIGHT", "HTCLIENT"),
    "top": ((700, 1), "HTTOP", "HTCLIENT"),
    "bottom": ((400, -3), "HTBOTTOM", "HTCLIENT"),
    "top_left": ((1, 1), "HTTOPLEFT", "HTCLIENT"),
    "bottom_left": ((2, -3), "HTBOTTOMLEFT", "HTCLIENT"),
    "bottom_right": ((-3, -3), "HTBOTTOMRIGHT", "HTCLIENT"),
    "strip": (STRIP, "HTCLIENT", "HTCLIENT"),
    "menu_label": (FILE_LABEL, "HTCLIENT", "HTCLIENT"),
    "style_button": (STYLE_BUTTON, "HTCLIENT", "HTCLIENT"),
}
# The window's styles beside WS_POPUP (the look stays Qt's frameless one).
FRAME_STYLES = {"WS_CAPTION", "WS_SYSMENU", "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX", "WS_THICKFRAME"}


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

    def probe_file(self):
        return os.path.join(WINDOWS_BUILD, "tests", "probe.exe")

    def probe(self, *args):
        """What tests/wine/probe.cpp reads of the program's window (JSON)."""
        code, out, err = wine_run(["wine", self.probe_file(), *args], self.wine_env())
        if code != 0:
            raise AssertionError(f"probe {' '.join(args)}: {err[-300:]}")
        return json.loads(out)

    def windows_of(self, pid, visible=True):
        # The program's windows belong to a process Wine starts, not to the
        # `wine` command the harness started; they carry the program's file
        # name as their class (one program runs at a time here).
        args = ["search", "--onlyvisible"] if visible else ["search"]
        out = run(["xdotool", *args, "--classname", os.path.basename(self.exe)], self.env, check=False)
        return [int(w) for w in out.split()]


class FrameChecks:
    """What the probe reads of the window, for the scenario classes below."""

    def window_point(self, where, rect):
        """Device pixels from the window's corner of a point of the window."""
        x, y = where
        w, h = rect[2] - rect[0], rect[3] - rect[1]
        return (round(x * self.scale) if x >= 0 else w + round(x * self.scale),
                round(y * self.scale) if y >= 0 else h + round(y * self.scale))

    def check_frame(self, app, maximized):
        """The window's styles, its rectangle against the work area and its
        hit-test answers, as the probe reads them."""
        window = self.server.probe("window")
        self.assertTrue(FRAME_STYLES <= set(window["styles"]), window["styles"])
        self.assertIn("WS_POPUP", window["styles"])
        self.assertEqual(window["maximized"], maximized, window)
        self.assertEqual(window["client"][2:], [window["rect"][2] - window["rect"][0],
                                                window["rect"][3] - window["rect"][1]],
                         "the client area is the whole window")
        work = window["monitor_work"]
        if maximized:
            self.assertEqual(window["rect"], work, "maximized, the window fills the work area")
        else:
            self.assertTrue(work[0] <= window["rect"][0] and work[1] <= window["rect"][1]
                            and window["rect"][2] <= work[2] and window["rect"][3] <= work[3],
                            f"the window {window['rect']} lies inside the work area {work}")
        points = [f"{name}={','.join(map(str, self.window_point(where, window['rect'])))}"
                  for name, (where, _, _) in HIT_POINTS.items()]
        hits = self.server.probe("hit", *points)
        expected = {name: answers[2 if maximized else 1] for name, answers in HIT_POINTS.items()}
        self.assertEqual(hits, expected)
        return window


class Wine(FrameChecks, WindowScenario):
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

    def test_windows_knows_the_frame_normal_and_maximized(self):
        app = self.start_app()
        self.check_frame(app, maximized=False)
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        self.check_frame(app, maximized=True)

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

    def test_the_installer_installs_a_program_its_shortcut_starts_and_the_uninstaller_leaves_nothing(self):
        installers = glob.glob(os.path.join(WINDOWS_BUILD, "velmora-*-win64.exe"))
        self.assertEqual(len(installers), 1, f"one installer in {WINDOWS_BUILD}")
        # No page asks the user to agree to a licence: Velmora has none.
        script = glob.glob(os.path.join(WINDOWS_BUILD, "_CPack_Packages", "*", "NSIS", "project.nsi"))
        self.assertEqual(len(script), 1, "the installer's script")
        with open(script[0], encoding="utf-8", errors="replace") as f:
            self.assertNotIn("MUI_PAGE_LICENSE", f.read())
        env = self.server.wine_env()
        drive = os.path.join(self.server.prefix, "drive_c")
        target = os.path.join(drive, "Program Files", "Velmora")
        done = subprocess.run(["wine", installers[0], "/S"], env=env, capture_output=True, timeout=WAIT * 8)
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace")[-500:])
        wait_until(lambda: os.path.exists(os.path.join(target, "velmora.exe")), "velmora.exe to be installed")
        for part in ("platforms/qwindows.dll", "styles/warm.style", "Uninstall.exe"):
            self.assertTrue(os.path.exists(os.path.join(target, part)), f"{part} is installed")
        self.assertTrue(self.registry_has("HKLM\\Software\\Velmora"), "the installer keeps its folder there")
        shortcuts = glob.glob(os.path.join(drive, "**", "Start Menu", "Programs", "Velmora", "Velmora.lnk"),
                              recursive=True)
        self.assertEqual(len(shortcuts), 1, "a Start-menu entry")

        # As a user starts it: through the Start-menu entry. The starter
        # returns at once; the probe waits for the program it started and
        # ends with its exit code.
        code, _, err = wine_run(["wine", "start", "/unix", shortcuts[0]], env)
        self.assertEqual(code, 0, err[-500:])
        built = self.server.program_argv
        self.server.program_argv = lambda: ["wine", self.server.probe_file(), "wait"]
        try:
            app = self.start_app()
            self.click(app, CLOSE_GLYPH)
            self.assertEqual(app.wait_exit(), 0, "the installed program runs and closes")
        finally:
            self.server.program_argv = built

        done = subprocess.run(["wine", os.path.join(target, "Uninstall.exe"), "/S"], env=env,
                              capture_output=True, timeout=WAIT * 8)
        self.assertEqual(done.returncode, 0)
        # The uninstaller finishes from a copy of itself: wait for it.
        wait_until(lambda: not os.path.exists(target), "the uninstaller to remove the program's folder",
                   timeout=WAIT * 4)
        wait_until(lambda: not glob.glob(os.path.join(drive, "**", "Start Menu", "Programs", "Velmora"),
                                         recursive=True), "the Start-menu entry to go")
        for key in ("HKLM\\Software\\Velmora", "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora"):
            wait_until(lambda: not self.registry_has(key), f"the uninstaller to remove {key}")

    def test_every_shipped_binary_is_stripped(self):
        objdump = shutil.which("x86_64-w64-mingw32-objdump")
        if not objdump:
            self.skipTest("x86_64-w64-mingw32-objdump is not installed")
        binaries = [f for f in glob.glob(os.path.join(WINDOWS_BUILD, "dist", "**", "*"), recursive=True)
                    if f.lower().endswith((".exe", ".dll"))]
        self.assertGreater(len(binaries), 5, "the program, its plugin and its DLLs")
        for binary in binaries:
            sections = subprocess.run([objdump, "-h", binary], capture_output=True, text=True, check=True).stdout
            self.assertNotIn(".debug_", sections, f"{os.path.relpath(binary, WINDOWS_BUILD)} has debug sections")

    # ------------------------------------------------------------ helpers
    def registry_has(self, key):
        return wine_run(["wine", "reg", "query", key], self.server.wine_env())[0] == 0

    def load_style(self, app, path):
        self.click(app, STYLE_BUTTON)
        self.wait_dialog(app, "Windows' file dialog to open")
        time.sleep(0.5)  # the file name field takes the keyboard once the dialog is shown
        self.server.type(windows_path(path))
        self.server.key("Return")


# ---------------------------------------------------------------- Wine's own desktop

DESKTOP_SETTINGS = """REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\velmora.exe\\Explorer]
"Desktop"="shell"

[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\probe.exe\\Explorer]
"Desktop"="shell"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"shell"="{width}x{height}"

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:{dpi:08x}

[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]
"LogPixels"=dword:{dpi:08x}
"""


class WineDesktopApp(X11App):
    """The program in Wine's own desktop: its window is drawn inside the
    desktop's X window, and the probe tells where it is (the desktop fills
    the X screen from its corner, so Windows' screen is the X screen)."""

    def wait_window(self):
        def shown():
            if not self.running():
                raise AssertionError(f"the program ended with code {self.proc.returncode}: {self.log()[-500:]}")
            try:
                return self.server.probe("window")
            except AssertionError:
                return None
        wait_until(shown, "the program's window to appear in Wine's desktop")
        self.window = "velmora"
        wait_until(lambda: self.painted(), "the program's window to be painted")
        return self.window

    def geometry(self):
        left, top, right, bottom = self.server.probe("window")["rect"]
        return (left, top, right - left, bottom - top)

    def other_windows(self):
        return []


class WineDesktopServer(WineServer):
    """Xvfb without a window manager: Wine's own desktop, with its taskbar,
    holds the program's windows and manages them by Windows' rules (Alt+Space
    reaches the program, the edges size the window in Wine's own loop). It
    runs in a prefix of its own, a copy of the one tools/windows/test.sh
    makes, in which velmora.exe and the probe open their windows in that
    desktop at `dpi` (96 is 100 %, 144 is 150 %)."""

    name = "wine-desktop"
    app_class = WineDesktopApp

    def __init__(self, dpi=96):
        super().__init__()
        self.wm = None
        self.dpi_setting = dpi
        self.base_prefix = self.prefix

    def start(self, logs):
        if not WINDOWS_BUILD or not self.base_prefix:
            raise Unavailable("the Windows program runs under Wine from tools/windows/test.sh")
        need("wine", "wineserver")
        X11Server.start(self, logs)
        base_env = dict(self.wine_env(), WINEPREFIX=self.base_prefix)
        subprocess.run(["wineserver", "-k"], env=base_env, capture_output=True, timeout=30)
        self.prefix = f"{self.base_prefix}-desktop-{self.dpi_setting}"
        shutil.rmtree(self.prefix, ignore_errors=True)
        shutil.copytree(self.base_prefix, self.prefix, symlinks=True)
        settings = os.path.join(self.prefix, "velmora-desktop.reg")
        with open(settings, "w") as f:
            f.write(DESKTOP_SETTINGS.format(width=self.width, height=self.height, dpi=self.dpi_setting))
        code, _, err = wine_run(["wine", "regedit", "/S", windows_path(settings)], self.wine_env(), timeout=WAIT * 4)
        if code != 0:
            raise AssertionError(f"regedit could not set up Wine's desktop: {err[-300:]}")
        subprocess.run(["wineserver", "-w"], env=self.wine_env(), capture_output=True, timeout=WAIT * 4)

    def stop(self):
        super().stop()
        if self.prefix and self.prefix != self.base_prefix:
            shutil.rmtree(self.prefix, ignore_errors=True)
            self.prefix = self.base_prefix

    def windows_of(self, pid, visible=True):
        return []


class WineDesktop(FrameChecks, WindowScenario):
    server_factory = staticmethod(WineDesktopServer)

    def window(self):
        return self.server.probe("window")

    def wait_state(self, what, **state):
        def check():
            window = self.window()
            if all(window[k] == v for k, v in state.items()):
                return window
            raise AssertionError(f"maximized {window['maximized']}, minimized {window['minimized']}, "
                                 f"a menu open {window['menu_open']}")
        return wait_until(check, what)

    def restore_from_the_taskbar(self, app):
        # The taskbar's one button, at the bottom left after Start.
        self.server.click(150, self.server.height - 10)
        self.wait_state("the taskbar button to bring the window back", minimized=False)
        wait_until(lambda: app.painted(), "the window to be painted again")

    def window_menu(self, key, what, **state):
        """Opens the window menu with Alt+Space and picks an item by its key."""
        self.server.key("alt+space")
        self.wait_state("Alt+Space to open the window menu", menu_open=True)
        self.save_screenshot(self.shot_name + "-menu")
        self.server.key(key)
        return self.wait_state(what, **state)

    def test_windows_knows_the_frame_in_its_own_desktop(self):
        app = self.start_app()
        self.check_frame(app, maximized=False)
        self.click(app, MAX_GLYPH)
        self.wait_state("the maximize glyph to maximize the window", maximized=True)
        wait_until(lambda: app.painted(), "the maximized window to be painted")
        window = self.check_frame(app, maximized=True)
        self.assertLess(window["monitor_work"][3], window["monitor"][3], "the taskbar keeps its place")

    def test_alt_space_opens_the_window_menu_whose_items_follow_the_state(self):
        app = self.start_app()
        self.window_menu("x", "Maximize to maximize the window", maximized=True, menu_open=False)
        wait_until(lambda: app.painted(), "the maximized window to be painted")
        # Maximized, Maximize cannot be chosen and Restore can.
        self.server.key("alt+space")
        self.wait_state("Alt+Space to open the window menu again", menu_open=True)
        self.server.key("x")
        time.sleep(0.5)
        self.assertTrue(self.window()["maximized"], "Maximize is not offered to a maximized window")
        self.server.key("Escape")
        self.wait_state("Escape to close the menu", menu_open=False)
        self.window_menu("r", "Restore to restore the window", maximized=False, menu_open=False)
        self.window_menu("n", "Minimize to minimize the window", minimized=True, menu_open=False)
        self.restore_from_the_taskbar(app)
        # The Alt of Alt+Space was not the menu bar's: its access letters
        # went with the menu, and Down opens no menu.
        wait_until(lambda: not self.access_letters_shown(app), "the access letters to go")
        self.server.key("Down")
        time.sleep(0.5)
        self.wait_menu(app, FILE_PANEL_PROBE, False, "no menu of the title bar to open")

    def access_letters_shown(self, app):
        # "(F)" right of 文件 while the letters show; the bare strip otherwise.
        return self.region(app, (102, 39, 10, 16)).count(lambda p: brightness(p) > 450) > 3

    def test_a_right_click_on_the_strip_opens_the_window_menu(self):
        app = self.start_app()
        self.server.click(*self.point(app, STRIP), button=3)
        self.wait_state("a right click on the strip to open the window menu", menu_open=True)
        self.save_screenshot(self.shot_name + "-menu")
        self.server.key("n")
        self.wait_state("Minimize to minimize the window", minimized=True, menu_open=False)

    def test_an_edge_and_a_corner_size_the_window(self):
        app = self.start_app()
        left, top, width, height = app.geometry()
        self.server.drag(left + width - 2, top + 200, 120, 0)
        wait_until(lambda: self.assert_size(app, (width + 120, height)), "the right edge to widen the window")
        self.server.drag(left + width + 120 - 2, top + height - 2, -60, 50)
        wait_until(lambda: self.assert_size(app, (width + 60, height + 50)),
                   "the bottom right corner to size the window both ways")
        self.assertEqual(app.geometry()[:2], (left, top), "the window's corner stays where it was")

    def assert_size(self, app, size):
        now = app.geometry()[2:]
        if now == size:
            return True
        raise AssertionError(f"size {now}, expected {size}")


class WineDesktop150(FrameChecks, WindowScenario):
    """Wine's own desktop at 150 % (LogPixels 144): the window fits the work
    area of its monitor and knows its frame in device pixels."""

    server_factory = staticmethod(lambda: WineDesktopServer(dpi=144))
    scale = 1.5

    def test_opens_inside_the_work_area_and_knows_its_frame(self):
        app = self.start_app()
        self.check_frame(app, maximized=False)
        self.click(app, MAX_GLYPH)
        wait_until(lambda: self.server.probe("window")["maximized"], "the maximize glyph to maximize the window")
        wait_until(lambda: app.painted(), "the maximized window to be painted")
        self.check_frame(app, maximized=True)
