"""The style button's file dialog and the program's message box, as a user
meets them: the desktop portal's dialog where a session offers one, Qt's
dialog in a helper process where none does, and the message box the program
draws itself. The program itself never loads Qt's widgets."""

import json
import os
import shutil
import signal
import tempfile
import time

from harness import (PROCESSES, ROOT, Unavailable, X11Server, _base_env, brightness, descendants, need,
                     run, wait_until)
from window import BACKGROUND_PROBE, STYLE_BUTTON, WARM_BACKGROUND, WindowScenario
import test_accessibility as atspi

WIDGETS = "libQt6Widgets"
HELPER = "fmx-open-file-dialog"
LIGHT_DEFAULT_BACKGROUND = (0xF3, 0xF3, 0xF3)
BROKEN_STYLE = "FMX_STYLE 2.5\nbackgroundstyle 40\n\nobject : TRectangle\n  Fill.Color = \n"


def command_of(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read().split(b"\0")[0].decode(errors="replace")
    except OSError:
        return ""


class DialogChecks:
    """Helpers shared by the scenarios of both dialogs."""

    def helper_pids(self, app):
        return [p for p in descendants(app.pid) if os.path.basename(command_of(p)) == HELPER]

    def assert_no_widgets(self, app, when):
        self.assertFalse(app.maps_library(WIDGETS), f"the program maps {WIDGETS} {when}")

    def broken_style(self):
        folder = tempfile.mkdtemp(prefix="velmora-e2e-")
        self.addCleanup(shutil.rmtree, folder, True)
        path = os.path.join(folder, "broken.style")
        with open(path, "w") as f:
            f.write(BROKEN_STYLE)
        return path

    def own_windows(self, app):
        """The program's own visible windows (its message box among them)."""
        return self.server.windows_of(app.pid)

    def wait_message_box(self, app):
        def box():
            others = [w for w in self.own_windows(app) if w != app.window]
            if not others:
                raise AssertionError("the program shows only its main window")
            return others[0]
        return wait_until(box, "the program's message box")

    def type_path(self, app, path):
        # The keys go where the keyboard is: first the window manager must
        # have given it to the dialog, away from the program's window.
        def dialog_has_keys():
            out = run(["xdotool", "getwindowfocus"], self.server.env, check=False).strip()
            focused = int(out) if out.isdigit() else 0
            if focused > 1 and focused != app.window:
                return True
            raise AssertionError(f"the keyboard is on window {out or 'none'} (the program's is {app.window})")
        wait_until(dialog_has_keys, "the dialog to take the keyboard")
        self.server.type(path)
        self.server.key("Return")

    def wait_drawn(self, window, what):
        """Waits until the window shows text (dark pixels on its light face)."""
        def drawn():
            x, y, w, h = self.server.geometry(window)
            dark = self.server.screenshot((x, y, w, h)).count(lambda p: brightness(p) < 200)
            if dark > 300:
                return True
            raise AssertionError(f"{dark} dark pixels")
        wait_until(drawn, what)


class FallbackDialog(DialogChecks, WindowScenario):
    """No session bus, so no portal: Qt's dialog in the helper process."""

    server_factory = staticmethod(lambda: X11Server("openbox"))

    def open_dialog(self, app):
        self.click(app, STYLE_BUTTON)
        found = wait_until(lambda: app.other_windows(), "the file dialog of the helper process")
        self.assertTrue(self.helper_pids(app), "the dialog runs in the helper process")
        return found[0]

    def test_a_chosen_file_restyles_and_only_the_helper_maps_widgets(self):
        app = self.start_app()
        self.assert_no_widgets(app, "after start")
        self.open_dialog(app)
        helper = self.helper_pids(app)[0]
        with open(f"/proc/{helper}/maps") as f:
            self.assertIn(WIDGETS, f.read(), "the helper process runs Qt's widgets")
        self.assert_no_widgets(app, "while the dialog is open")
        self.type_path(app, os.path.join(ROOT, "resources/styles/warm.style"))
        self.wait_background(app, WARM_BACKGROUND, "the warm style's background")
        wait_until(lambda: not self.helper_pids(app), "the helper process to end")
        self.assert_no_widgets(app, "after the dialog")

    def test_the_window_repaints_while_the_dialog_is_open_and_cancelling_keeps_the_style(self):
        app = self.start_app()
        self.open_dialog(app)
        self.type_path(app, os.path.join(ROOT, "resources/styles/warm.style"))
        self.wait_background(app, WARM_BACKGROUND, "the warm style's background")
        dialog = self.open_dialog(app)
        # The dialog lies over the window's middle; moved away, it uncovers
        # part of the window, which the program must paint while it waits.
        self.wait_drawn(dialog, "the dialog to be drawn")
        probe = self.region(app, BACKGROUND_PROBE + (1, 1)).pixel(0, 0)
        self.assertFalse(all(abs(a - b) <= 6 for a, b in zip(probe, WARM_BACKGROUND)),
                         "the dialog covers the probe at first")
        self.server.xdotool("windowmove", dialog, self.server.width - 200, self.server.height - 100)
        self.wait_background(app, WARM_BACKGROUND, "the uncovered window to be painted while the dialog is open")
        self.assertTrue(app.other_windows(), "the dialog is still open")
        self.server.key("Escape")
        wait_until(lambda: not app.other_windows(), "the dialog to close on Escape")
        self.wait_background(app, WARM_BACKGROUND, "the loaded style to stay after cancelling")
        self.assertTrue(app.running())

    def test_a_killed_dialog_counts_as_cancelled_and_says_so(self):
        app = self.start_app()
        self.open_dialog(app)
        for pid in self.helper_pids(app):
            os.kill(pid, signal.SIGKILL)
        box = self.wait_message_box(app)
        self.save_screenshot(self.shot_name + "-message")
        self.server.key("Escape")
        wait_until(lambda: box not in self.own_windows(app), "Escape to close the message box")
        self.wait_background(app, LIGHT_DEFAULT_BACKGROUND, "the built-in light look")
        self.assertTrue(app.running())

    def test_a_broken_file_shows_the_programs_message_box_closed_by_the_keyboard(self):
        app = self.start_app()
        self.open_dialog(app)
        self.type_path(app, os.path.join(ROOT, "resources/styles/warm.style"))
        self.wait_background(app, WARM_BACKGROUND, "the warm style's background")
        for close_key in ("space", "Return"):
            self.open_dialog(app)
            self.type_path(app, self.broken_style())
            box = self.wait_message_box(app)
            self.assertEqual(self.server.window_name(box), "Velmora", "the message box's title")
            # Drawn by the program in its current style: the warm background.
            x, y, w, h = self.server.geometry(box)
            shot = self.server.screenshot((x, y, w, h))
            warm = shot.count(lambda p: all(abs(a - b) <= 6 for a, b in zip(p, WARM_BACKGROUND)))
            self.assertGreater(warm, w * h // 2, "the message box shows the warm style's background")
            self.save_screenshot(f"{self.shot_name}-{close_key}")
            self.server.key(close_key)
            wait_until(lambda: box not in self.own_windows(app), f"{close_key} to close the message box")
        self.wait_background(app, WARM_BACKGROUND, "the warm look to stay after the broken file")
        self.assert_no_widgets(app, "after the message boxes")
        self.assertTrue(app.running())


PORTAL = "/usr/libexec/xdg-desktop-portal"
PORTAL_GTK = "/usr/libexec/xdg-desktop-portal-gtk"
PORTAL_THEMES = ("/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqxdgdesktopportal.so",
                 "/usr/lib/qt6/plugins/platformthemes/libqxdgdesktopportal.so")


class PortalServer(X11Server):
    """Xvfb and openbox with a D-Bus session on which the desktop portal and
    its GTK back end start when first asked for (as on a GNOME desktop)."""

    def __init__(self):
        super().__init__("openbox")
        self.bus_dir = None
        self.address = None
        self.bus = None

    def start(self, logs):
        need("dbus-daemon")
        for path in (PORTAL, PORTAL_GTK):
            if not os.access(path, os.X_OK):
                raise Unavailable(f"not installed: {path} (xdg-desktop-portal, xdg-desktop-portal-gtk)")
        if not any(os.path.exists(p) for p in PORTAL_THEMES):
            raise Unavailable("not installed: qt6-xdgdesktopportal-platformtheme")
        super().start(logs)
        self.bus_dir = tempfile.mkdtemp(prefix="velmora-e2e-portal-")
        os.chmod(self.bus_dir, 0o700)
        self.address = f"unix:path={os.path.join(self.bus_dir, 'session')}"
        env = _base_env()
        env.update(self.env)
        # The portal picks its back end by the desktop; the services it
        # starts inherit the bus's environment.
        env.update({"DBUS_SESSION_BUS_ADDRESS": self.address, "XDG_RUNTIME_DIR": self.bus_dir,
                    "XDG_CURRENT_DESKTOP": "GNOME"})
        self.bus = PROCESSES.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    f"--address={self.address}"], env, os.path.join(logs, "dbus.log"))
        wait_until(lambda: os.path.exists(os.path.join(self.bus_dir, "session")), "the session bus")

    def app_env(self):
        env = super().app_env()
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        env["XDG_RUNTIME_DIR"] = self.bus_dir
        # Qt's accessibility bridge on, as under a screen reader: the bus
        # starts the AT-SPI bus when the program asks for it.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return env

    def probe(self, *args):
        """Reads the program through AT-SPI as a screen reader does
        (tests/e2e/atspi_probe.py)."""
        env = _base_env()
        env.update(self.env)
        env.update({"DBUS_SESSION_BUS_ADDRESS": self.address, "XDG_RUNTIME_DIR": self.bus_dir})
        out = run([atspi.PYTHON, atspi.PROBE, *map(str, args)], env, timeout=30)
        result = json.loads(out)
        if isinstance(result, dict) and "error" in result:
            raise AssertionError(result["error"])
        return result

    def stop(self):
        if self.bus is not None:
            PROCESSES.stop(self.bus)  # with the portal services it started
            self.bus = None
        super().stop()
        if self.bus_dir:
            shutil.rmtree(self.bus_dir, ignore_errors=True)

    def portal_windows(self):
        """Visible windows of the portal's GTK back end."""
        pids = [p for p in descendants(self.bus.pid) if command_of(p) == PORTAL_GTK]
        if not pids:  # started by the bus, which may leave it to init
            out = run(["pgrep", "-x", "-f", PORTAL_GTK], self.env, check=False)
            pids = [int(p) for p in out.split()]
        return [w for pid in pids for w in self.windows_of(pid)]


class PortalDialog(DialogChecks, WindowScenario):
    server_factory = staticmethod(PortalServer)

    def test_the_style_button_opens_the_portals_dialog_and_a_typed_path_restyles(self):
        app = self.start_app()
        self.choose_in_portal(app, os.path.join(ROOT, "resources/styles/warm.style"))
        self.wait_background(app, WARM_BACKGROUND, "the warm style's background")
        self.assert_no_widgets(app, "after the portal's dialog")

    def choose_in_portal(self, app, path):
        self.click(app, STYLE_BUTTON)
        dialog = wait_until(lambda: self.server.portal_windows(), "the desktop portal's file dialog")[0]
        self.assertEqual(self.helper_pids(app), [], "no helper process beside the portal")
        self.assertEqual(self.server.window_name(dialog), "Open", "the dialog's title")
        self.wait_drawn(dialog, "the portal's dialog to be drawn")
        # GTK's dialog opens a location field for a typed path; it takes
        # the keys once it is there.
        self.server.key("ctrl+l")
        time.sleep(0.5)
        self.server.type(path)
        time.sleep(0.8)  # its completion settles before Return
        self.server.key("Return")

    def test_a_screen_reader_meets_the_message_box_as_an_alert_and_presses_ok(self):
        try:
            atspi._check_tools()
        except Unavailable as e:
            self.skipTest(str(e))
        app = self.start_app()
        self.choose_in_portal(app, self.broken_style())
        box = self.wait_message_box(app)

        def alert():
            tree = self.server.probe("tree", app.pid)
            alerts = [c for c in tree["children"] if c["role"] == "alert"]
            if not alerts:
                raise AssertionError(f"the application shows {[c['role'] for c in tree['children']]}")
            return alerts[0]
        found = wait_until(alert, "an alert among the program's windows on the AT-SPI bus")
        self.assertEqual(found["name"], "Velmora")
        texts = [n["name"] for n in atspi.walk(found) if n["role"] == "label"]
        self.assertTrue(any(t.startswith("Cannot load style from file") for t in texts), texts)
        ok = atspi.find(found, "push button", "OK")
        self.assertIn("focused", ok["states"], "OK has the keyboard")
        self.assertEqual(self.server.probe("do", app.pid, "push button", "OK", "Press"), {"done": True})
        wait_until(lambda: box not in self.own_windows(app), "Press on OK to close the message box")
        self.assertTrue(app.running())

    def test_cancelling_the_portals_dialog_leaves_the_windows_own_style(self):
        app = self.start_app()
        self.click(app, STYLE_BUTTON)
        dialog = wait_until(lambda: self.server.portal_windows(), "the desktop portal's file dialog")[0]
        self.wait_drawn(dialog, "the portal's dialog to be drawn")
        time.sleep(0.4)
        self.server.key("Escape")
        wait_until(lambda: not self.server.portal_windows(), "the portal's dialog to close on Escape")
        self.wait_background(app, LIGHT_DEFAULT_BACKGROUND, "the built-in light look after cancelling")
        self.assertTrue(app.running())
