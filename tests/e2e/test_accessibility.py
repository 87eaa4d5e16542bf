"""The program as a screen reader sees it: its accessible tree read from a
real AT-SPI bus with pyatspi, and actions done through that bus.

The class brings its own D-Bus session and AT-SPI bus (at-spi-bus-launcher,
which starts the registry) and ends exactly those processes; the program gets
that session and Qt's switch that keeps its accessibility bridge on.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from harness import PROCESSES, Unavailable, X11Server, _base_env, need, run, wait_until
from window import BACKGROUND_PROBE, FILE_LABEL, FILE_PANEL_PROBE, ITEM_OPEN, STRIP, WindowScenario

HERE = os.path.dirname(os.path.abspath(__file__))
PROBE = os.path.join(HERE, "atspi_probe.py")
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The system's Python, which has the pyatspi bindings (the harness may run
# under another).
PYTHON = "/usr/bin/python3"


def _check_tools():
    need("dbus-daemon")
    if not os.access(LAUNCHER, os.X_OK):
        raise Unavailable(f"not installed: {LAUNCHER} (at-spi2-core)")
    if not os.access(PYTHON, os.X_OK) or subprocess.run(
            [PYTHON, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        raise Unavailable("not installed: pyatspi (python3-pyatspi)")


class ScreenReaderServer(X11Server):
    """Xvfb and openbox, plus a D-Bus session and the AT-SPI bus on it."""

    def __init__(self):
        super().__init__("openbox")
        self.bus_dir = None
        self.address = None

    def start(self, logs):
        _check_tools()
        super().start(logs)
        self.bus_dir = tempfile.mkdtemp(prefix="velmora-e2e-bus-")
        self.address = f"unix:path={os.path.join(self.bus_dir, 'session')}"
        env = self.bus_env()
        self.bus = PROCESSES.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    f"--address={self.address}"], env, os.path.join(logs, "dbus.log"))
        wait_until(lambda: os.path.exists(os.path.join(self.bus_dir, "session")), "the session bus")
        self.launcher = PROCESSES.start([LAUNCHER, "--launch-immediately"], env,
                                        os.path.join(logs, "at-spi-bus-launcher.log"))
        # Ready once a reader can list the desktop's applications.
        wait_until(lambda: self._desktop_readable(), "the AT-SPI bus and registry")

    def _desktop_readable(self):
        done = subprocess.run([PYTHON, "-c", "import pyatspi; pyatspi.Registry.getDesktop(0).childCount"],
                              env=self.bus_env(), capture_output=True, timeout=10)
        return done.returncode == 0

    def bus_env(self):
        env = _base_env()
        env.update(self.env)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return env

    def app_env(self):
        env = super().app_env()
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        # Qt turns its bridge on only when the session says a screen reader
        # runs; none does here, the probe reads in its place.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return env

    def stop(self):
        for name in ("launcher", "bus"):
            proc = getattr(self, name, None)
            if proc is not None:
                PROCESSES.stop(proc)
        super().stop()
        if self.bus_dir:
            shutil.rmtree(self.bus_dir, ignore_errors=True)

    def probe(self, *args):
        out = run([PYTHON, PROBE, *map(str, args)], self.bus_env(), timeout=30)
        result = json.loads(out)
        if isinstance(result, dict) and "error" in result:
            raise AssertionError(result["error"])
        return result


def walk(node):
    yield node
    for child in node["children"]:
        yield from walk(child)


def find(tree, role, name=None):
    for node in walk(tree):
        if node["role"] == role and (name is None or node["name"] == name):
            return node
    raise AssertionError(f"no {role}" + (f" named {name!r}" if name is not None else "") + " in the tree")


class FocusListener:
    """The focus events of one program, heard on the bus by a probe of its
    own that runs until stopped."""

    def __init__(self, server, app, name):
        self.path = os.path.join(server.logs, f"{name}-focus.jsonl")
        # The log is appended to: an earlier run's lines would read as ready.
        if os.path.exists(self.path):
            os.remove(self.path)
        self.proc = PROCESSES.start([PYTHON, PROBE, "listen", str(app.pid)], server.bus_env(), self.path)
        wait_until(lambda: self._lines()[:1] == ["ready"] or self._fail(), "the focus listener")

    def _fail(self):
        raise AssertionError(f"listener not ready: {self._lines()[:3]}")

    def _lines(self):
        with open(self.path, encoding="utf-8") as f:
            return [line.strip() for line in f if line.strip()]

    def events(self):
        return [json.loads(line) for line in self._lines()[1:] if line.startswith("{")]

    def mark(self):
        """How many focus events have been heard so far."""
        return len(self.events())

    def wait(self, what, test, since):
        """Waits for a focus event heard after the first `since` that `test`
        accepts; returns it."""
        def check():
            new = self.events()[since:]
            for event in new:
                if test(event):
                    return event
            raise AssertionError(f"focus events since: {new}")
        return wait_until(check, what)

    def stop(self):
        PROCESSES.stop(self.proc)


def menu_item(name):
    # A main menu's name carries its access letter while the bar has the keys.
    return lambda e: e.get("role") == "menu item" and e.get("name", "").split("(")[0] == name


def off_the_menus(e):
    """A focus event on a control that shows and is no part of the menus."""
    return "role" in e and e["role"] not in ("menu item", "menu", "popup menu") and e["showing"]


class ScreenReader(WindowScenario):
    server_factory = staticmethod(ScreenReaderServer)

    def tree(self, app):
        return self.server.probe("tree", app.pid)

    def wait_on_bus(self, app):
        def frame_with_children():
            tree = self.tree(app)
            frames = [c for c in tree["children"] if c["role"] == "frame"]
            if not frames:
                raise AssertionError(f"the application shows {[c['role'] for c in tree['children']]}")
            if not frames[0]["children"]:
                raise AssertionError("the frame has no children")
            return tree
        return wait_until(frame_with_children, "the program's frame on the AT-SPI bus")

    def wait_popup_showing(self, app, locate, what):
        """The popup menu `locate` finds in the tree, once it is showing."""
        def showing():
            popup = locate(self.tree(app))
            if "showing" not in popup["states"]:
                raise AssertionError(f"popup states {popup['states']}")
            return popup
        return wait_until(showing, what)

    def test_the_focus_follows_the_menus_and_comes_back_when_they_close(self):
        app = self.start_app()
        self.wait_on_bus(app)
        self.park(app)
        listener = FocusListener(self.server, app, self.shot_name)
        try:
            # Nothing has the focus yet. F10 takes the bar, Down opens 文件 on
            # its first item, Up goes round to the last.
            def step(what, test, *keys, act=None):
                since = listener.mark()
                if keys:
                    self.server.key(*keys)
                if act:
                    act()
                return listener.wait(what, test, since)
            step("F10 to focus 文件", menu_item("文件"), "F10")
            step("Down to focus 打开", menu_item("打开"), "Down")
            step("Up to go round to 退出", menu_item("退出"), "Up")
            # Right on an item without a further menu: the next main menu.
            step("Right on 退出 to focus the first item of 编辑", menu_item("复制"), "Right")
            # A second F10 closes the menus: the focus comes back to a
            # control that shows, with an event.
            back = step("the focus back off the menus after F10", off_the_menus, "F10")

            # With the pointer: an item it rests on is focused; a click away
            # closes the menus and the focus comes back to where it was.
            self.click(app, FILE_LABEL)
            self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel to open")
            step("打开 under the pointer to be focused", menu_item("打开"),
                 act=lambda: self.hover(app, ITEM_OPEN))
            again = step("the focus back after the click away", off_the_menus,
                         act=lambda: self.click(app, BACKGROUND_PROBE[:2]))
            self.wait_menu(app, FILE_PANEL_PROBE, False, "a click away to close the menus")
            self.assertEqual((again["role"], again["name"]), (back["role"], back["name"]))

            # The access letters show while the menus have the keys, and are
            # no part of the names, before or after the menus close.
            step("Alt+F to focus 打开", menu_item("打开"), "alt+f")
            bar = find(self.tree(app), "menu bar")
            self.assertEqual([c["name"] for c in bar["children"]], ["文件", "编辑", "帮助"])
            step("the focus back after the click away", off_the_menus,
                 act=lambda: self.click(app, BACKGROUND_PROBE[:2]))
            self.wait_menu(app, FILE_PANEL_PROBE, False, "a click away to close the menus")
            bar = find(self.tree(app), "menu bar")
            self.assertEqual([c["name"] for c in bar["children"]], ["文件", "编辑", "帮助"])
            # Never on a control that does not show.
            hidden = [e for e in listener.events() if "role" in e and not e["showing"]]
            self.assertEqual(hidden, [], "focus events on hidden controls")
        finally:
            listener.stop()

    def test_reads_the_window_opens_a_menu_and_closes_the_program(self):
        app = self.start_app()
        tree = self.wait_on_bus(app)

        for name in ("Minimize", "Maximize", "Close"):
            button = find(tree, "push button", name)
            self.assertIn("Press", button["actions"], f"{name}'s actions")
        bar = find(tree, "menu bar")
        self.assertEqual([c["name"] for c in bar["children"]], ["文件", "编辑", "帮助"])
        self.assertEqual({c["role"] for c in bar["children"]}, {"menu item"})
        file_menu = find(bar, "menu item", "文件")
        self.assertEqual(file_menu["actions"], ["Press", "ShowMenu"])
        popup = find(file_menu, "popup menu", "文件")
        self.assertNotIn("showing", popup["states"], "the File menu before it opens")

        self.assertEqual(self.server.probe("do", app.pid, "menu item", "文件", "ShowMenu"), {"done": True})

        popup = self.wait_popup_showing(
            app, lambda tree: find(find(tree, "menu item", "文件"), "popup menu", "文件"),
            "the File menu to show after ShowMenu")
        self.assertEqual([c["name"] for c in popup["children"]], ["打开", "新建", "保存", "退出"])
        self.park(app)
        self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel on the screen")
        self.save_screenshot("file-menu-opened-by-accessibility")

        self.assertEqual(self.server.probe("do", app.pid, "push button", "Close", "Press"), {"done": True})
        self.assertEqual(app.wait_exit(), 0, "exit code after Press on Close")

    def test_the_window_menu_from_the_strip_is_a_popup_menu_whose_minimize_acts(self):
        # openbox has no window menu for the program to ask for: its own.
        app = self.start_app()
        self.wait_on_bus(app)
        self.server.click(*self.point(app, STRIP), button=3)

        popup = self.wait_popup_showing(
            app, lambda tree: find(find(tree, "panel", "Title bar"), "popup menu", "Window menu"),
            "the window menu on the bus, showing")
        items = popup["children"]
        self.assertEqual([c["name"] for c in items], ["还原", "移动", "大小", "最小化", "最大化", "关闭"])
        self.assertEqual({c["role"] for c in items}, {"menu item"})
        enabled = [c["name"] for c in items if "enabled" in c["states"]]
        self.assertEqual(enabled, ["移动", "大小", "最小化", "最大化", "关闭"], "restore acts only when maximized")
        self.assertEqual(self.server.probe("do", app.pid, "menu item", "最小化", "Press"), {"done": True})
        wait_until(lambda: self.server.wm_state(app.window) == "Iconic", "Press on 最小化 to minimize the window")

    def test_check_boxes_radio_buttons_and_switches_read_their_checked_state(self):
        app = self.start_app()
        tree = self.wait_on_bus(app)
        # The bridge has no switch role: a switch reads as a check box, named
        # by the layout since it has no text of its own.
        boxes = [("check box", "chk1"), ("radio button", "RadioButton1"), ("check box", "Switch 1")]
        for role, name in boxes:
            node = find(tree, role, name)
            self.assertNotIn("checked", node["states"], f"{name} before it is toggled")
            self.assertEqual(self.server.probe("do", app.pid, role, name, "Toggle"), {"done": True})

        def all_checked():
            tree = self.tree(app)
            unchecked = [name for role, name in boxes if "checked" not in find(tree, role, name)["states"]]
            if unchecked:
                raise AssertionError(f"not checked yet: {unchecked}")
            return tree
        wait_until(all_checked, "the toggled controls to read as checked")
        self.save_screenshot(self.shot_name + "-checked")
