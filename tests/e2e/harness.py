"""Runs the real program on real display servers and drives it like a user.

A scenario is a method of a `Scenario` subclass. The class names the display
server it needs (`server`); the harness starts that server once per class on a
free display number, starts a fresh program for every scenario that asks for
one, and ends exactly the processes it started, also when a scenario fails or
runs out of time. Input goes through XTEST (xdotool), so the program sees the
same events as from a real mouse and keyboard. Pixels are read from the X
server itself (XGetImage through libX11).

Everything the scenarios check is what a person could check: the window's
place and size, the window manager's state, the pixels on the screen and the
program's exit code. Each scenario leaves a screenshot in the output folder.
"""

import ctypes
import fcntl
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Set by run.py; defaults suit a run from the source tree.
BINARY = os.environ.get("VELMORA_BINARY", os.path.join(ROOT, "build/release/velmora"))
OUT = os.environ.get("VELMORA_E2E_OUT", os.path.join(ROOT, "build/e2e"))

# The longest any single wait in a scenario may take before it fails, and the
# longest a whole scenario may take.
WAIT = float(os.environ.get("VELMORA_E2E_WAIT", "15"))
SCENARIO_LIMIT = int(os.environ.get("VELMORA_E2E_SCENARIO_LIMIT", "120"))

FIRST_DISPLAY = 120


class Unavailable(Exception):
    """A tool the scenario needs is not installed: the scenario is skipped."""


def need(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        raise Unavailable("not installed: " + ", ".join(missing))


# ---------------------------------------------------------------- processes

_PR_SET_PDEATHSIG = 1
_libc = None


def _die_with_parent():
    # A child outlives a harness killed outright (ctest's timeout) unless the
    # kernel ends it with its parent.
    global _libc
    try:
        if _libc is None:
            _libc = ctypes.CDLL("libc.so.6", use_errno=True)
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
    except OSError:
        pass


class Processes:
    """The processes this run started, each in its own process group, so that
    stopping one ends it and the helpers it spawned and nothing else."""

    def __init__(self):
        self._running = []

    def start(self, argv, env, log_path):
        log = open(log_path, "ab")
        proc = subprocess.Popen(
            argv,
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=subprocess.STDOUT,
            start_new_session=True,
            preexec_fn=_die_with_parent,
        )
        log.close()
        proc.log_path = log_path
        self._running.append(proc)
        return proc

    def stop(self, proc, grace=5.0):
        if proc not in self._running:
            return proc.returncode
        self._running.remove(proc)
        if proc.poll() is None:
            _signal_group(proc, signal.SIGTERM)
            try:
                proc.wait(grace)
            except subprocess.TimeoutExpired:
                _signal_group(proc, signal.SIGKILL)
                proc.wait()
        else:
            # Helpers it spawned may still run in its group.
            _signal_group(proc, signal.SIGKILL)
        return proc.returncode

    def stop_all(self):
        # Connections to an X server that is about to go would end this
        # process (Xlib's I/O error handler exits).
        XGrabber.close_all()
        for proc in reversed(list(self._running)):
            self.stop(proc)


def descendants(pid):
    """The processes started by `pid`, their children included (from /proc)."""
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        # The command name in parentheses may hold spaces; the parent follows it.
        parents[int(entry)] = int(stat.rsplit(")", 1)[1].split()[1])
    found, frontier = [], [pid]
    while frontier:
        children = [p for p, parent in parents.items() if parent in frontier]
        found += children
        frontier = children
    return found


def _signal_group(proc, sig):
    try:
        os.killpg(proc.pid, sig)
    except (ProcessLookupError, PermissionError):
        pass


PROCESSES = Processes()


def _on_signal(signum, _frame):
    raise SystemExit(f"stopped by signal {signum}")


def install_signal_handlers():
    signal.signal(signal.SIGTERM, _on_signal)
    signal.signal(signal.SIGHUP, _on_signal)


def run(argv, env, timeout=WAIT, check=True):
    """Runs a short tool (xdotool, xprop...) and returns its output."""
    try:
        done = subprocess.run(argv, env=env, capture_output=True, timeout=timeout, text=True)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"{' '.join(argv)} did not finish within {timeout:.0f} s")
    if check and done.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


# Scenarios of behaviours still being built give up sooner.
PENDING_WAIT = 4.0
_wait_now = WAIT


def wait_until(condition, what, timeout=None, interval=0.05):
    """Polls `condition` until it returns a true value and returns that value.
    Fails with `what` and the last thing `condition` saw (it may raise
    AssertionError with a description) when time runs out."""
    timeout = timeout or _wait_now
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = condition()
            if value:
                return value
            last = None
        except AssertionError as seen:
            last = str(seen)
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}"
                                 + (f"; last seen: {last}" if last else ""))
        time.sleep(interval)


# ---------------------------------------------------------------- pictures

class Image:
    """An RGB picture of the screen with the few probes the scenarios need."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise AssertionError(f"pixel ({x}, {y}) lies outside the {self.width}x{self.height} screen")
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        rows = [self.rgb[(r * self.width + x0) * 3:(r * self.width + x1) * 3] for r in range(y0, y1)]
        return Image(x1 - x0, y1 - y0, b"".join(rows))

    def pasted(self, other, x, y):
        """This picture with `other` laid over it, its top left at (x, y)."""
        rgb = bytearray(self.rgb)
        x0, x1 = max(0, x), min(self.width, x + other.width)
        for r in range(max(0, y), min(self.height, y + other.height)):
            src = ((r - y) * other.width + (x0 - x)) * 3
            rgb[(r * self.width + x0) * 3:(r * self.width + x1) * 3] = other.rgb[src:src + (x1 - x0) * 3]
        return Image(self.width, self.height, bytes(rgb))

    def pixels(self):
        rgb = self.rgb
        return (tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3))

    def mean(self):
        n = self.width * self.height
        rgb = self.rgb
        return tuple(sum(rgb[c::3]) / n for c in range(3))

    def count(self, predicate):
        return sum(1 for p in self.pixels() if predicate(p))

    def scaled(self, factor):
        """Nearest-neighbour enlargement, to compare a 1x picture with a 2x one."""
        rows = []
        for y in range(self.height * factor):
            src = self.rgb[(y // factor) * self.width * 3:(y // factor + 1) * self.width * 3]
            row = bytearray()
            for x in range(self.width):
                row += src[x * 3:x * 3 + 3] * factor
            rows.append(bytes(row))
        return Image(self.width * factor, self.height * factor, b"".join(rows))

    def save_png(self, path):
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        stride = self.width * 3
        raw = b"".join(b"\x00" + self.rgb[r * stride:(r + 1) * stride] for r in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


def brightness(p):
    return p[0] + p[1] + p[2]


def near(p, q, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def hex_rgb(p):
    return "#%02X%02X%02X" % tuple(p)


def rgb_of(argb):
    """(r, g, b) of an ARGB value written as in the style files, e.g. "FFF2E6D6"."""
    v = int(argb, 16)
    return ((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF)


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p),
                ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class XGrabber:
    """Reads parts of the screen straight from the X server (XGetImage
    through libX11), so that a probe of a few pixels costs no full-screen
    dump."""

    _libx11 = None
    _errors = []
    _open = []

    @classmethod
    def close_all(cls):
        for grabber in list(cls._open):
            grabber.close()

    def __init__(self, display_name):
        if XGrabber._libx11 is None:
            lib = ctypes.CDLL("libX11.so.6")
            lib.XOpenDisplay.restype = ctypes.c_void_p
            lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
            lib.XDefaultRootWindow.restype = ctypes.c_ulong
            lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            lib.XGetImage.restype = ctypes.POINTER(_XImage)
            lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
            lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
            lib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                                  ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                                  ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
            lib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)]
            lib.XGetGeometry.argtypes += [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
            lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            # Xlib's default handler ends the process on any error.
            XGrabber._handler = _X_ERROR_HANDLER(lambda _d, _e: XGrabber._errors.append(1) or 0)
            lib.XSetErrorHandler(XGrabber._handler)
            XGrabber._libx11 = lib
        self._lib = XGrabber._libx11
        self._display = self._lib.XOpenDisplay(display_name.encode())
        if not self._display:
            raise AssertionError(f"cannot open display {display_name} for screenshots")
        self._root = self._lib.XDefaultRootWindow(self._display)
        XGrabber._open.append(self)

    def window_rect(self, window):
        """(x, y, w, h) of a window on the screen, or None when it is gone."""
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        ints = [ctypes.c_int() for _ in range(2)]
        uints = [ctypes.c_uint() for _ in range(4)]
        if not self._lib.XGetGeometry(self._display, window, ctypes.byref(root), *map(ctypes.byref, ints),
                                      *map(ctypes.byref, uints)):
            return None
        x, y = ctypes.c_int(), ctypes.c_int()
        if not self._lib.XTranslateCoordinates(self._display, window, self._root, 0, 0, ctypes.byref(x),
                                               ctypes.byref(y), ctypes.byref(child)):
            return None
        return x.value, y.value, uints[0].value, uints[1].value

    def grab(self, x, y, w, h, drawable=None):
        """Pixels of the screen, or of a window's own contents (coordinates
        in the window) when `drawable` is given."""
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self._lib.XGetImage(self._display, drawable or self._root, x, y, w, h, all_planes, z_pixmap)
        if not image:
            raise AssertionError(f"XGetImage failed for {w}x{h}+{x}+{y}")
        try:
            im = image.contents
            size = im.bits_per_pixel // 8
            if size not in (3, 4):
                raise AssertionError(f"unexpected screen format: {im.bits_per_pixel} bits a pixel")
            raw = ctypes.string_at(im.data, im.bytes_per_line * h)
            if im.bytes_per_line != w * size:
                raw = b"".join(raw[r * im.bytes_per_line:r * im.bytes_per_line + w * size] for r in range(h))
            rgb = bytearray(w * h * 3)
            for channel, mask in enumerate((im.red_mask, im.green_mask, im.blue_mask)):
                shift = (mask & -mask).bit_length() - 1
                offset = shift // 8 if im.byte_order == 0 else size - 1 - shift // 8
                rgb[channel::3] = raw[offset::size]
            return Image(w, h, bytes(rgb))
        finally:
            image.contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))

    def is_open(self):
        return bool(self._display)

    def close(self):
        if self._display:
            self._lib.XCloseDisplay(self._display)
            self._display = None
            XGrabber._open.remove(self)


# ---------------------------------------------------------------- display servers

def _display_taken(n):
    return os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}")


class X11Server:
    """Xvfb on a free display number, optionally with a window manager.

    Display numbers are taken from 120 upward; a number is ours once neither
    the X server's lock nor its socket exists and we hold an exclusive lock
    on /tmp/.velmora-e2e-X<n>.lock, so that two runs never share one."""

    name = "x11"

    def __init__(self, wm="openbox", width=1280, height=800, dpi=None):
        self.wm, self.width, self.height, self.dpi = wm, width, height, dpi
        self.display = None
        self._grabber = None
        self._read_directly = []
        self._lock_fd = None
        self._procs = []
        self.logs = None

    # What the program needs in its environment, on top of a clean one.
    def app_env(self):
        return {"DISPLAY": f":{self.display}", "QT_QPA_PLATFORM": "xcb"}

    # The command that starts the program on this server (a program for
    # another system runs through its runner, such as Wine).
    def program_argv(self):
        return [BINARY]

    def program_file(self):
        return BINARY

    @property
    def env(self):
        """Environment for the tools that talk to the X server."""
        env = _base_env()
        env["DISPLAY"] = f":{self.display}"
        return env

    def start(self, logs):
        need("Xvfb", "xdotool", "xwininfo", "xprop", "xdpyinfo")
        if self.wm:
            need(self.wm)
        self.logs = logs
        for n in range(FIRST_DISPLAY, FIRST_DISPLAY + 200):
            if _display_taken(n) or not self._lock(n):
                continue
            if self._start_xvfb(n):
                break
            self._unlock()
        else:
            raise AssertionError("no free display number from :120 to :319")
        self._start_wm()

    def _lock(self, n):
        fd = os.open(f"/tmp/.velmora-e2e-X{n}.lock", os.O_CREAT | os.O_RDWR, 0o666)
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            os.close(fd)
            return False
        if _display_taken(n):  # taken between the check and the lock
            os.close(fd)
            return False
        self._lock_fd, self.display = fd, n
        return True

    def _unlock(self):
        if self._lock_fd is not None:
            os.close(self._lock_fd)
        self._lock_fd = None

    # Extra X screen right of and below width x height (a nested compositor
    # keeps the pointer there while it is not meant to be inside).
    margin = 0

    def _start_xvfb(self, n):
        argv = ["Xvfb", f":{n}", "-screen", "0", f"{self.width + self.margin}x{self.height + self.margin}x24",
                "-nolisten", "tcp", "-noreset"]
        if self.dpi:
            argv += ["-dpi", str(self.dpi)]
        proc = PROCESSES.start(argv, _base_env(), os.path.join(self.logs, f"xvfb-{n}.log"))
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            if proc.poll() is not None:
                return False  # someone else's server took the number meanwhile
            if os.path.exists(f"/tmp/.X11-unix/X{n}") and subprocess.run(
                    ["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                self._procs.append(proc)
                return True
            time.sleep(0.05)
        PROCESSES.stop(proc)
        return False

    def _start_wm(self):
        if not self.wm:
            return
        # xfwm4 reads its settings from xfconf over a session bus of its own.
        argv = {"openbox": ["openbox"],
                "xfwm4": ["dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"]}[self.wm]
        if self.wm == "xfwm4":
            need("dbus-run-session")
        env = self.env
        self._procs.append(PROCESSES.start(argv, env, os.path.join(self.logs, f"{self.wm}.log")))
        # A window manager announces itself on the root window.
        wait_until(lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env,
                                                  check=False), f"{self.wm} to start")

    def stop(self):
        if self._grabber:
            self._grabber.close()
            self._grabber = None
        for proc in reversed(self._procs):
            PROCESSES.stop(proc)
        self._procs = []
        self._unlock()

    # ------------------------------------------------------------ input (XTEST)
    def xdotool(self, *args):
        return run(["xdotool", *[str(a) for a in args]], self.env)

    def move(self, x, y):
        self.xdotool("mousemove", int(x), int(y))

    def click(self, x, y, button=1):
        self.xdotool("mousemove", int(x), int(y), "click", button)

    def double_click(self, x, y):
        self.xdotool("mousemove", int(x), int(y), "click", "--repeat", 2, "--delay", 80, 1)

    def press(self, x, y, button=1):
        self.xdotool("mousemove", int(x), int(y), "mousedown", button)

    def release(self, button=1):
        self.xdotool("mouseup", button)

    def drag(self, x, y, dx, dy, steps=12, pause=0.03):
        """Presses at (x, y), moves by (dx, dy) in steps and releases."""
        self.press(x, y)
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.move(x + dx * i // steps, y + dy * i // steps)
            time.sleep(pause)
        time.sleep(0.1)
        self.release()

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 20, text)

    # ------------------------------------------------------------ pictures
    # Whether the screen may show a window's older contents for a while: a
    # compositing window manager draws each window from a copy it updates
    # itself, and the scenarios then read the program's windows from their
    # own contents (what the program drew), laid over the screen.
    composite_lags = False

    def window_shown(self, window):
        """Tells the server of a program window the scenarios look at."""
        if self.composite_lags:
            self._read_directly = [w for w in self._read_directly if self._grabber_now().window_rect(w)]
            self._read_directly.append(window)

    def _grabber_now(self):
        if self._grabber is None or not self._grabber.is_open():
            self._grabber = XGrabber(f":{self.display}")
        return self._grabber

    def screenshot(self, box=None):
        """The screen, or the part of it at box (x, y, w, h), as an Image.
        A part comes back with its own origin at (0, 0)."""
        self._grabber_now()
        x, y, w, h = box or (0, 0, self.width, self.height)
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        if x1 <= x0 or y1 <= y0:
            raise AssertionError(f"the box {box} lies outside the {self.width}x{self.height} screen")
        shot = self._grabber.grab(x0, y0, x1 - x0, y1 - y0)
        for window in self._read_directly:
            shot = self._laid_over(shot, window, x0, y0)
        return shot

    def _laid_over(self, shot, window, x0, y0):
        # The window's part inside the shot, read from the window itself; a
        # window gone or unmapped (XGetImage fails) leaves the screen's.
        rect = self._grabber.window_rect(window)
        if rect is None:
            return shot
        wx, wy, ww, wh = rect
        ax0, ay0 = max(x0, wx), max(y0, wy)
        ax1, ay1 = min(x0 + shot.width, wx + ww), min(y0 + shot.height, wy + wh)
        if ax1 <= ax0 or ay1 <= ay0:
            return shot
        try:
            part = self._grabber.grab(ax0 - wx, ay0 - wy, ax1 - ax0, ay1 - ay0, drawable=window)
        except AssertionError:
            return shot
        return shot.pasted(part, ax0 - x0, ay0 - y0)

    # ------------------------------------------------------------ windows
    def windows_of(self, pid, visible=True):
        args = ["search", "--onlyvisible"] if visible else ["search"]
        out = run(["xdotool", *args, "--pid", str(pid)], self.env, check=False)
        return [int(w) for w in out.split()]

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        out = run(["xwininfo", "-id", str(window)], self.env)
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                    int(values["Width"]), int(values["Height"]))
        except KeyError:
            raise AssertionError(f"xwininfo gave no geometry for window {window}: {out!r}")

    def map_state(self, window):
        out = run(["xwininfo", "-id", str(window)], self.env)
        for line in out.splitlines():
            if "Map State:" in line:
                return line.split(":", 1)[1].strip()
        return ""

    def wm_state(self, window):
        """ICCCM state: "Normal", "Iconic" or "Withdrawn"."""
        out = run(["xprop", "-id", str(window), "WM_STATE"], self.env, check=False)
        for line in out.splitlines():
            if "window state:" in line:
                return line.split(":", 1)[1].strip()
        return "Withdrawn"

    def net_wm_state(self, window):
        """The EWMH states, e.g. {"MAXIMIZED_VERT", "MAXIMIZED_HORZ", "HIDDEN"}."""
        out = run(["xprop", "-id", str(window), "_NET_WM_STATE"], self.env, check=False)
        if "=" not in out:
            return set()
        atoms = out.split("=", 1)[1].replace(",", " ").split()
        return {a.replace("_NET_WM_STATE_", "") for a in atoms}

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame the window manager draws
        around the window, or None when it says nothing."""
        out = run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], self.env, check=False)
        if "=" not in out:
            return None
        return tuple(int(v) for v in out.split("=", 1)[1].replace(",", " ").split())

    def window_name(self, window):
        return run(["xdotool", "getwindowname", str(window)], self.env, check=False).strip()


class NestedCompositor(X11Server):
    """A Wayland compositor that shows its output as one X11 window at the
    top left of an Xvfb screen, so that xdotool's input reaches it as a real
    seat and its output is on the X screen. The X screen is a margin larger
    than the output: the pointer waits there while the compositor starts and
    passes through it before every program starts (`sync_pointer`).

    Subclasses start the compositor (`start_compositor`) and say whether it
    draws its pointer into its output, where a screenshot sees it."""

    name = "wayland"
    margin = 48
    draws_cursor = True
    # Where the pointer goes into the output: two spots near its bottom right
    # corner, used in turn (from the output's right and bottom edges).
    POINTER_SPOTS = ((-40, -40), (-110, -40))

    def __init__(self, width=1280, height=800):
        super().__init__(wm=None, width=width, height=height)
        self.runtime_dir = None
        self.socket = None
        self.desktop = None
        self._spot = 0

    def app_env(self):
        return {"WAYLAND_DISPLAY": self.socket, "XDG_RUNTIME_DIR": self.runtime_dir,
                "QT_QPA_PLATFORM": "wayland"}

    def start(self, logs):
        if not _qt_wayland_plugin():
            raise Unavailable("not installed: qt6-wayland (Qt's Wayland platform plugin)")
        super().start(logs)
        self.runtime_dir = tempfile.mkdtemp(prefix="velmora-e2e-xdg-")
        os.chmod(self.runtime_dir, 0o700)
        self.socket = f"velmora-e2e-{self.display}"
        self.park_outside()
        self.start_compositor()
        self.wait_socket()
        self.wait_desktop()
        self.wake_pointer()
        # What the empty desktop shows once it has settled (mutter fades its
        # background in), with the pointer outside: the program's window is
        # what differs from it.
        def still():
            first = self.screenshot()
            time.sleep(0.2)
            return first if self.screenshot().rgb == first.rgb else None
        self.desktop = wait_until(still, f"{self.name}'s desktop to stop changing")
        self.sync_pointer()

    def start_compositor(self):
        raise NotImplementedError

    def wake_pointer(self):
        """Whatever the compositor needs before it follows the pointer; the
        pointer ends outside its window."""

    def wait_socket(self):
        path = os.path.join(self.runtime_dir, self.socket)
        wait_until(lambda: os.path.exists(path), f"{self.name}'s socket {path}")

    def wait_desktop(self):
        """Waits until the output window is mapped and shows the desktop."""
        corner = (self.width - 8, self.height - 8, 1, 1)
        wait_until(lambda: self.screenshot(corner).pixel(0, 0) != (0, 0, 0) or None,
                   f"{self.name}'s desktop to show")

    def compositor_env(self):
        env = self.env
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        return env

    def park_outside(self):
        self.move(self.width + self.margin // 2, self.height + self.margin // 2)

    def sync_pointer(self):
        """Takes the pointer out of the compositor's window and back in. The
        X server tells the window where the pointer enters, and only then
        may a compositor take the pointer's absolute place (weston's X11
        backend otherwise moves its pointer by the difference between
        successive X positions, so its pointer and the X pointer part).
        Where the compositor draws its pointer, waits until it shows at the
        new spot and not at the last one: the proof that pointer input
        reaches the compositor where the harness puts it."""
        last = self._spot_point(self._spot)
        self._spot = 1 - self._spot
        x, y = self._spot_point(self._spot)
        self.park_outside()
        self.move(x, y)
        if not self.draws_cursor:
            return

        def arrived():
            here, there = self._cursor_pixels(x, y), self._cursor_pixels(*last)
            if here >= 10 and there == 0:
                return True
            raise AssertionError(f"{here} pointer pixels at {(x, y)}, {there} at {last}")
        try:
            wait_until(arrived, f"{self.name} to draw its pointer where the X pointer entered its window")
        except AssertionError as e:
            raise AssertionError(f"pointer input does not reach {self.name} where it is sent: {e}")

    def _spot_point(self, i):
        dx, dy = self.POINTER_SPOTS[i]
        return (self.width + dx, self.height + dy)

    def _cursor_pixels(self, x, y):
        """Pixels of the box below and right of (x, y) that differ from the
        empty desktop: the pointer's picture when it is there."""
        box = (x - 4, y - 4, 28, 28)
        now = self.screenshot(box)
        before = self.desktop.crop(*box)
        return sum(1 for a, b in zip(now.pixels(), before.pixels()) if not near(a, b, 24))

    def stop(self):
        super().stop()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None

    def find_window(self, image=None, min_run=40):
        """(x, y, width, height) of the program's window: the box of the rows
        and columns that hold long runs of pixels that differ from the empty
        desktop (the pointer, where the compositor draws it, is too small to
        count)."""
        image = image or self.screenshot()
        w, h = image.width, image.height
        rgb, bg = image.rgb, self.desktop.rgb

        def differing(start, stop, step):
            """x of the pixels from start to stop (by step) in the row that
            starts at byte `start` that differ from the desktop (beyond the
            dithering of a gradient background)."""
            span = slice(start, stop)
            now, was = rgb[span], bg[span]
            k = step * 3
            return [i * step for i, (r, g, b, r0, g0, b0) in enumerate(zip(
                now[0::k], now[1::k], now[2::k], was[0::k], was[1::k], was[2::k]))
                if abs(r - r0) + abs(g - g0) + abs(b - b0) > 24]
        rows = []
        for y in range(0, h):
            base = y * w * 3
            if rgb[base:base + w * 3] == bg[base:base + w * 3]:
                continue
            if len(differing(base, base + w * 3, 4)) * 4 >= min_run:
                rows.append(y)
        if not rows:
            raise AssertionError(f"no window on {self.name}'s desktop")
        # The tallest band of such rows (a pointer drawn at twice the size
        # makes a short band of its own).
        bands, start = [], rows[0]
        for prev, y in zip(rows, rows[1:] + [None]):
            if y != prev + 1:
                bands.append((start, prev))
                start = y
        top, bottom = max(bands, key=lambda b: b[1] - b[0])
        base = ((top + bottom) // 2) * w * 3
        cols = differing(base, base + w * 3, 1)
        # The longest run of such columns along the window's middle row: a
        # pointer the compositor still draws where it last saw it (mutter
        # keeps it where the pointer left its output) is no part of it.
        runs, start = [], cols[0]
        for prev, x in zip(cols, cols[1:] + [None]):
            if x is None or x - prev > 16:
                runs.append((start, prev))
                start = x
        left, right = max(runs, key=lambda r: r[1] - r[0])
        return (left, top, right - left + 1, bottom - top + 1)


class WestonServer(NestedCompositor):
    """weston, the reference Wayland compositor (its X11 backend, pixman
    renderer). The desktop background is a colour no part of the program
    uses, which makes the program's window easy to find on the screen."""

    name = "weston"
    BACKGROUND = (0xFF, 0x00, 0xFF)

    def __init__(self, width=1280, height=800, scale=1):
        super().__init__(width, height)
        self.scale = scale

    def start(self, logs):
        need("weston")
        super().start(logs)

    def start_compositor(self):
        config = os.path.join(self.runtime_dir, "weston.ini")
        with open(config, "w") as f:
            f.write("[core]\nidle-time=0\n"
                    "[shell]\nbackground-color=0xffff00ff\npanel-position=none\nlocking=false\n"
                    "animation=none\nclose-animation=none\nfocus-animation=none\nstartup-animation=none\n")
        self._procs.append(PROCESSES.start(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={self.width // self.scale}",
             f"--height={self.height // self.scale}", f"--scale={self.scale}", f"--socket={self.socket}",
             f"--config={config}"],
            self.compositor_env(), os.path.join(self.logs, "weston.log")))

    def wait_desktop(self):
        corner = (self.width - 8, self.height - 8, 1, 1)
        wait_until(lambda: self.screenshot(corner).pixel(0, 0) == self.BACKGROUND, "weston's desktop background")


def _qt_wayland_plugin():
    for d in ("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms", "/usr/lib/qt6/plugins/platforms"):
        if os.path.exists(os.path.join(d, "libqwayland-generic.so")):
            return True
    return False


def _base_env():
    """The harness's own environment without anything that would point a
    program at another display server or change how Qt draws."""
    env = dict(os.environ)
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GDK_SCALE"):
        env.pop(key, None)
    env["LC_ALL"] = "C.UTF-8"
    # Without a session bus, libdbus would start one through the X server that
    # outlives the run; a scenario that needs a bus brings its own (extra_env).
    env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")
    return env


# ---------------------------------------------------------------- the program

class App:
    """One running program, started as a user starts it: the binary, no
    arguments, the display in its environment."""

    def __init__(self, server, env, log_path):
        self.server = server
        self.proc = PROCESSES.start(server.program_argv(), env, log_path)
        self.window = None

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def log(self):
        try:
            with open(self.proc.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def wait_exit(self, timeout=WAIT):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program was still running {timeout:.0f} s later")

    def stop(self):
        return PROCESSES.stop(self.proc)


class X11App(App):
    def wait_window(self):
        """Waits for the program's main window to be mapped and painted."""
        def mapped():
            if not self.running():
                raise AssertionError(f"the program ended with code {self.proc.returncode}: {self.log()[-500:]}")
            windows = self.server.windows_of(self.pid)
            return windows[0] if windows else None
        self.window = wait_until(mapped, "the program's window to appear")
        self.server.window_shown(self.window)
        wait_until(lambda: self.painted(), "the program's window to be painted")
        return self.window

    def painted(self):
        x, y, w, h = self.geometry()
        # The light title text in the middle of the caption row.
        strip = self.server.screenshot((x + w // 2 - 60, y + 4, 120, 24))
        return strip.count(lambda p: brightness(p) > 450) > 20

    def geometry(self):
        return self.server.geometry(self.window)

    def windows(self):
        return self.server.windows_of(self.pid)

    def other_windows(self):
        """Visible windows of the program besides its main window (dialogs),
        its helper processes' included (the fallback file dialog)."""
        found = []
        for pid in [self.pid] + descendants(self.pid):
            found += [w for w in self.server.windows_of(pid) if w != self.window]
        return found

    def maps_library(self, name):
        """Whether the running program has a shared library whose file name
        starts with `name` mapped into its memory."""
        with open(f"/proc/{self.pid}/maps") as f:
            return any(os.path.basename(line.split()[-1]).startswith(name)
                       for line in f if len(line.split()) >= 6)


class WaylandApp(App):
    def wait_window(self):
        # Painted, and in the same place on two looks in a row: a compositor
        # may animate a window as it maps it (mutter grows it into place).
        last = []

        def shown():
            if not self.running():
                raise AssertionError(f"the program ended with code {self.proc.returncode}: {self.log()[-500:]}")
            shot = self.server.screenshot()
            box = self.server.find_window(shot)
            x, y, w, h = box
            strip = shot.crop(x + w // 2 - 60, y + 4, 120, 24)
            painted = strip.count(lambda p: brightness(p) > 450) > 20
            settled = painted and last == [box]
            last[:] = [box] if painted else []
            if settled:
                return box
            raise AssertionError(f"window at {box}, {'painted' if painted else 'not painted yet'}")
        return wait_until(shown, f"the program's window to appear on {self.server.name}'s desktop, painted and still")

    def geometry(self):
        return self.server.find_window()


# ---------------------------------------------------------------- scenarios

def pending(reason):
    """Marks a scenario whose behaviour is not built yet. It runs anyway: a
    failure is reported as expected, a pass is reported as a pending scenario
    that now passes (drop the marker); neither fails the run."""
    def mark(method):
        method.pending_reason = reason
        return method
    return mark


class Scenario(unittest.TestCase):
    """Base of every scenario class. Subclasses set `server` to a server
    factory and `scale` to the device pixel ratio the program draws with."""

    server_factory = staticmethod(lambda: X11Server("openbox"))
    scale = 1
    extra_env = {}
    server = None

    @classmethod
    def setUpClass(cls):
        cls.logs = os.path.join(OUT, cls.__name__)
        os.makedirs(cls.logs, exist_ok=True)
        server = cls.server_factory()
        if not os.access(server.program_file(), os.X_OK):
            raise unittest.SkipTest(f"the program is not built: {server.program_file()}")
        try:
            server.start(cls.logs)
        except Unavailable as e:
            server.stop()
            raise unittest.SkipTest(str(e))
        except BaseException:
            server.stop()
            raise
        cls.server = server

    @classmethod
    def tearDownClass(cls):
        if cls.server:
            cls.server.stop()
            cls.server = None

    def setUp(self):
        self.apps = []
        self.shot_name = self.id().rsplit(".", 1)[-1]
        global _wait_now
        _wait_now = PENDING_WAIT if getattr(getattr(self, self._testMethodName), "pending_reason", None) else WAIT
        signal.signal(signal.SIGALRM, self._out_of_time)
        signal.alarm(SCENARIO_LIMIT)

    def _out_of_time(self, *_):
        raise AssertionError(f"the scenario took longer than {SCENARIO_LIMIT} s")

    def tearDown(self):
        signal.alarm(0)
        try:
            self.save_screenshot(self.shot_name)
        except Exception:
            pass
        for app in self.apps:
            app.stop()

    # ------------------------------------------------------------ helpers
    def start_app(self, wait=True, sync_pointer=True, **env):
        """Starts the program (and waits for its window unless told not to).
        On a nested compositor the pointer first passes through the margin
        (`NestedCompositor.sync_pointer`) unless told not to: a scenario
        that needs it to rest where it is says so."""
        full = _base_env()
        full.update(self.server.app_env())
        full.update(self.extra_env)
        # A value of None takes the variable out.
        for k, v in env.items():
            if v is None:
                full.pop(k, None)
            else:
                full[k] = str(v)
        n = len(self.apps)
        log = os.path.join(self.logs, f"{self.shot_name}-app{n}.log")
        nested = isinstance(self.server, NestedCompositor)
        if nested and sync_pointer:
            self.server.sync_pointer()
        # A server whose windows are no windows of the X server says how its
        # program's window is found (app_class).
        app_class = getattr(self.server, "app_class", None) or (WaylandApp if nested else X11App)
        app = app_class(self.server, full, log)
        self.apps.append(app)
        if wait:
            app.wait_window()
        return app

    def save_screenshot(self, name, box=None):
        """Keeps what the screen shows under the output folder."""
        shot = self.server.screenshot()
        if box:
            shot = shot.crop(*box)
        path = os.path.join(self.logs, name + ".png")
        shot.save_png(path)
        return path

    def at(self, app, x, y, geometry=None):
        """Screen point of (x, y) in the window's own, device-independent
        coordinates; negative x counts from the right edge."""
        gx, gy, gw, _ = geometry or app.geometry()
        s = self.scale
        return (gx + x * s if x >= 0 else gx + gw + x * s, gy + y * s)

    def fail_with_shot(self, message):
        path = self.save_screenshot(self.shot_name + "-failure")
        self.fail(f"{message} (screenshot: {path})")
