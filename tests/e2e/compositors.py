"""The compositors of the desktops people run: KDE's kwin_wayland, GNOME's
mutter and the tiling sway, each nested in an Xvfb screen as one X11 window
like weston (`harness.NestedCompositor`), and mutter as the window manager
of an X server.

kwin and sway do not draw their pointer into their output (each shows it as
the X cursor of its window, which a screenshot does not see), so there the
proof that pointer input reaches them where it is sent comes from the
program's window (`window.WindowScenario.prove_pointer`)."""

import glob
import os
import pwd
import shutil
import time

from harness import PROCESSES, NestedCompositor, Unavailable, X11Server, need, run, wait_until


class KwinServer(NestedCompositor):
    """kwin_wayland in windowed mode on the X server (KDE Plasma's
    compositor, here without the rest of Plasma)."""

    name = "kwin"
    draws_cursor = False

    def __init__(self, width=1280, height=800, scale=1):
        super().__init__(width, height)
        self.scale = scale

    def start(self, logs):
        need("kwin_wayland", "dbus-run-session")
        super().start(logs)

    def start_compositor(self):
        binary = shutil.which("kwin_wayland")
        if os.geteuid() == 0:
            # The binary carries a file capability (to raise its scheduling
            # priority), with which it refuses to run as root: "Operation not
            # permitted". A copy carries none. It keeps its name, since kwin
            # loads its own Qt platform plugin only into a binary so named.
            folder = os.path.join(self.runtime_dir, "kwin")
            os.makedirs(folder)
            copy = os.path.join(folder, "kwin_wayland")
            shutil.copy(binary, copy)
            binary = copy
        argv = ["dbus-run-session", "--", binary, "--socket", self.socket,
                "--x11-display", f":{self.display}",
                "--width", str(self.width // self.scale), "--height", str(self.height // self.scale),
                "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"]
        if self.scale != 1:
            argv += ["--scale", str(self.scale)]
        env = self.compositor_env()
        env["HOME"] = self.runtime_dir  # its settings start empty, the same on every machine
        env["XDG_CONFIG_HOME"] = os.path.join(self.runtime_dir, "config")
        self._procs.append(PROCESSES.start(argv, env, os.path.join(self.logs, "kwin.log")))

    def wait_desktop(self):
        # Its empty desktop is black: wait until its output window is mapped
        # at the top left (a screenshot of an unmapped part is black too).
        def mapped():
            out = run(["xwininfo", "-root", "-tree"], self.env, check=False)
            return "KDE Wayland Compositor" in out
        wait_until(mapped, "kwin's output window")


class MutterServer(NestedCompositor):
    """mutter nested as a Wayland compositor (GNOME Shell's compositor,
    here without the shell)."""

    name = "mutter"

    def __init__(self, width=1280, height=800, scale=1):
        super().__init__(width, height)
        self.scale = scale

    def start(self, logs):
        need("mutter", "dbus-run-session")
        super().start(logs)

    def wake_pointer(self):
        # Nested mutter follows the pointer (and sends clients its motion)
        # only from the first click on its desktop. Clicked far from where
        # the pointer enters later.
        self.click(60, 60)
        self.park_outside()

    def start_compositor(self):
        env = self.compositor_env()
        env["HOME"] = self.runtime_dir
        env["XDG_CONFIG_HOME"] = os.path.join(self.runtime_dir, "config")
        # The nested window is one virtual monitor of this size and scale.
        env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = f"{self.width}x{self.height}"
        if self.scale != 1:
            env["MUTTER_DEBUG_DUMMY_MONITOR_SCALES"] = str(self.scale)
        self._procs.append(PROCESSES.start(
            ["dbus-run-session", "--", "mutter", "--nested", "--wayland", "--no-x11",
             "--wayland-display", self.socket],
            env, os.path.join(self.logs, "mutter.log")))

    def wait_desktop(self):
        def mapped():
            out = run(["xwininfo", "-root", "-tree"], self.env, check=False)
            return '"mutter"' in out
        wait_until(mapped, "mutter's output window")
        corner = (self.width - 8, self.height - 8, 1, 1)
        wait_until(lambda: self.screenshot(corner).pixel(0, 0) != (0, 0, 0), "mutter's desktop background")


class MutterX11Server(X11Server):
    """mutter as the window manager of an X server (GNOME on X11).

    mutter composites every window through a copy of its contents that it
    updates on the X server's damage reports. On Xvfb (software GL, no
    texture from pixmap) that copy at times stops following one window:
    about one scenario in five, the screen kept showing an earlier frame for
    the whole 15 s wait while the window itself held the program's latest
    one (XGetImage of the window), until the program drew again. So the
    scenarios read the program's window from its own contents."""

    composite_lags = True

    def __init__(self, width=1280, height=800):
        super().__init__(wm="mutter", width=width, height=height)

    def _start_wm(self):
        need("mutter", "dbus-run-session")
        env = self.env
        self._home = os.path.join("/tmp", f"velmora-e2e-mutter-{self.display}")
        os.makedirs(self._home, exist_ok=True)
        env["HOME"] = self._home
        env["XDG_CONFIG_HOME"] = os.path.join(self._home, "config")
        self._procs.append(PROCESSES.start(
            ["dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"],
            env, os.path.join(self.logs, "mutter.log")))
        wait_until(lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env,
                                                  check=False), "mutter to start")
        # mutter on Xvfb drops the first key binding of a session: spend it
        # on one that does nothing without a window.
        time.sleep(0.5)
        self.key("super+Up")

    def stop(self):
        super().stop()
        home = getattr(self, "_home", None)
        if home:
            shutil.rmtree(home, ignore_errors=True)


class SwayServer(NestedCompositor):
    """sway, the tiling compositor (wlroots), with its X11 backend and its
    software renderer.

    sway tiles every window and draws its own title bar and border around a
    window that does not ask for client-side decorations through
    xdg-decoration (Qt 6.4 asks only for windows with a system frame; the
    program asks for its frameless one itself). Its borders stay on here,
    so that a second title bar would show. The program's window runs
    floating, as people float a dialog-sized window, unless `tiled`.

    sway 1.7 takes the client-side mode only for floating windows (and
    takes a window that says nothing for one that draws its own frame): a
    tiled one gets sway's title bar whatever it asks (sway answers
    server-side).
    Tiled, the program runs as its users set sway up for a program that
    draws its own title bar: `border none` for its app_id."""

    name = "sway"
    draws_cursor = False

    def __init__(self, width=1280, height=800, scale=1, tiled=False):
        super().__init__(width, height)
        self.scale = scale
        self.tiled = tiled
        self._user = None

    def start(self, logs):
        need("sway")
        if os.geteuid() == 0:
            # sway refuses to run as root.
            need("setpriv")
            try:
                self._user = pwd.getpwnam("nobody")
            except KeyError:
                raise Unavailable("no unprivileged user 'nobody' to run sway as")
        super().start(logs)

    def start_compositor(self):
        if self._user:
            os.chown(self.runtime_dir, self._user.pw_uid, self._user.pw_gid)
        config = os.path.join(self.runtime_dir, "sway.conf")
        with open(config, "w") as f:
            f.write(f"output X11-1 resolution {self.width}x{self.height} position 0 0 scale {self.scale}\n"
                    "output X11-1 background #ff00ff solid_color\n"
                    "focus_follows_mouse no\n")
            if self.tiled:
                f.write("for_window [app_id=\"velmora\"] border none\n")
            else:
                f.write("for_window [app_id=\".*\"] floating enable\n")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": f":{self.display}",
               "XDG_RUNTIME_DIR": self.runtime_dir, "HOME": self.runtime_dir,
               "WLR_BACKENDS": "x11", "WLR_RENDERER": "pixman", "WLR_X11_OUTPUTS": "1",
               "LC_ALL": "C.UTF-8"}
        argv = ["sway", "-c", config]
        if self._user:
            argv = ["setpriv", f"--reuid={self._user.pw_uid}", f"--regid={self._user.pw_gid}",
                    "--clear-groups", "--"] + argv
        self._procs.append(PROCESSES.start(argv, env, os.path.join(self.logs, "sway.log")))

    def wait_socket(self):
        # sway names its socket itself (wayland-1, ...).
        def named():
            found = [p for p in glob.glob(os.path.join(self.runtime_dir, "wayland-*")) if not p.endswith(".lock")]
            return os.path.basename(found[0]) if found else None
        self.socket = wait_until(named, "sway's socket")

    def wait_desktop(self):
        corner = (self.width - 8, self.height - 8, 1, 1)
        wait_until(lambda: self.screenshot(corner).pixel(0, 0) == (0xFF, 0x00, 0xFF), "sway's desktop background")
