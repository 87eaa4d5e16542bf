#!/usr/bin/env python3
"""Frames per second of a live resize, seen from outside the program.

Starts its own Xvfb (1280 x 800 x 24) with openbox, and for each program in
turn (Velmora, then the Qt Widgets baseline, round robin): starts it, rests
the pointer on the band at the window's bottom right corner, presses, drags
the corner from 860 x 385 to 1280 x 800 in 60 steps (one xdotool through
XTEST, a step every 16 ms, about one second), releases, and ends it. Both programs hand the resize
to openbox the same way (QWindow::startSystemResize: _NET_WM_MOVERESIZE),
so openbox resizes both windows alike and each program repaints at its own
pace.

Seen from outside (a client of the X server, libX11 and libXdamage through
ctypes):
  frames/s   how often the window's contents changed during the drag
             (XDamage, report level "non empty", re-armed after each report);
  sizes/s    how often openbox gave the window a new size (ConfigureNotify);
             openbox and Qt keep the resize in step through
             _NET_WM_SYNC_REQUEST, so a program that paints slower gets
             fewer sizes;
  frames per size  below 1: sizes went by unpainted;
  settle ms  from the release until the window's contents stopped changing
             at its final size (the last damage report after the release).

Usage: bench/resize/resize_fps.py [--build DIR] [--runs N] [--display N]
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XConfigureEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int)]


CONFIGURE_NOTIFY = 22
STRUCTURE_NOTIFY_MASK = 1 << 17
DAMAGE_REPORT_NON_EMPTY = 3


class Watcher:
    """Counts the damage reports and size changes of one window."""

    def __init__(self, display, window):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.d = ctypes.CDLL(ctypes.util.find_library("Xdamage"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for f in ("XPending", "XConnectionNumber", "XFlush", "XCloseDisplay"):
            getattr(self.x, f).argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.d.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int)]
        self.d.XDamageCreate.restype = ctypes.c_ulong
        self.d.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.d.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        self.dpy = self.x.XOpenDisplay(display.encode())
        base, error = ctypes.c_int(), ctypes.c_int()
        if not self.d.XDamageQueryExtension(self.dpy, ctypes.byref(base), ctypes.byref(error)):
            raise SystemExit("the X server has no DAMAGE extension")
        self.damage_notify = base.value
        self.x.XSelectInput(self.dpy, window, STRUCTURE_NOTIFY_MASK)
        self.damage = self.d.XDamageCreate(self.dpy, window, DAMAGE_REPORT_NON_EMPTY)
        self.x.XFlush(self.dpy)
        self.frames = []   # times of damage reports
        self.sizes = []    # (time, width, height) of each new size

    def poll(self, until):
        fd = self.x.XConnectionNumber(self.dpy)
        event = XEvent()
        while time.monotonic() < until:
            if not self.x.XPending(self.dpy):
                select.select([fd], [], [], max(0.0, min(0.02, until - time.monotonic())))
                continue
            self.x.XNextEvent(self.dpy, ctypes.byref(event))
            now = time.monotonic()
            if event.type == self.damage_notify:
                self.frames.append(now)
                self.d.XDamageSubtract(self.dpy, self.damage, 0, 0)
                self.x.XFlush(self.dpy)
            elif event.type == CONFIGURE_NOTIFY:
                c = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XConfigureEvent)).contents
                if not self.sizes or self.sizes[-1][1:] != (c.width, c.height):
                    self.sizes.append((now, c.width, c.height))

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def run(argv, env, **kw):
    return subprocess.run([str(a) for a in argv], env=env, check=True, capture_output=True, text=True,
                          **kw).stdout


def geometry(env, window):
    out = run(["xwininfo", "-id", str(window)], env)
    v = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    return tuple(int(v[k].strip()) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def window_of(env, pid, deadline=20):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                             capture_output=True, text=True).stdout.split()
        if out:
            return int(out[0])
        time.sleep(0.05)
    raise SystemExit(f"no window of pid {pid} within {deadline} s")


def measure(env, argv, steps, period):
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    try:
        window = window_of(env, proc.pid)
        run(["xdotool", "windowmove", "--sync", str(window), 0, 0], env)
        time.sleep(1.0)  # the first frames and the screen readers' set-up are over
        x, y, w, h = geometry(env, window)
        if (w, h) != (860, 385):
            raise SystemExit(f"{argv[0]} started at {w}x{h}, not 860x385")
        sx, sy = x + w - 3, y + h - 3
        dx, dy = 1280 - w, 800 - h
        run(["xdotool", "mousemove", sx, sy], env)
        time.sleep(0.3)
        watcher = Watcher(env["DISPLAY"], window)

        def drag():
            # One xdotool for the whole drag, so that the steps keep their pace.
            script = ["xdotool", "mousedown", 1, "sleep", 0.1]
            for i in range(1, steps + 1):
                script += ["mousemove", sx + dx * i // steps, sy + dy * i // steps, "sleep", period]
            run(script + ["mouseup", 1], env)
            drag.released = time.monotonic()

        drag.released = None
        started = time.monotonic()
        driver = threading.Thread(target=drag)
        driver.start()
        while driver.is_alive():
            watcher.poll(time.monotonic() + 0.05)
        watcher.poll(time.monotonic() + 1.5)
        watcher.close()
        released = drag.released
        during = [t for t in watcher.frames if started <= t <= released]
        sizes = [s for s in watcher.sizes if started <= s[0] <= released]
        after = [t for t in watcher.frames if t > released]
        final = geometry(env, window)[2:]
        span = released - started
        return {"frames/s": len(during) / span, "sizes/s": len(sizes) / span,
                "frames/size": len(during) / max(1, len(sizes)),
                "settle ms": (after[-1] - released) * 1000 if after else 0.0, "final": final}
    finally:
        os.killpg(proc.pid, signal.SIGTERM)
        proc.wait(5)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build/release"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--display", type=int, default=72)
    ap.add_argument("--steps", type=int, default=60)
    ap.add_argument("--period", type=float, default=0.016)
    args = ap.parse_args()
    programs = {"velmora": [os.path.join(args.build, "velmora")],
                "widgets": [os.path.join(args.build, "bench/velmora_baseline_widgets")]}
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo"):
        if not shutil.which(tool):
            raise SystemExit(f"missing {tool}")
    if os.path.exists(f"/tmp/.X{args.display}-lock"):
        raise SystemExit(f"display :{args.display} is in use; pass --display N")
    env = dict(os.environ, DISPLAY=f":{args.display}", QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
               DBUS_SESSION_BUS_ADDRESS="disabled:")
    env.pop("WAYLAND_DISPLAY", None)
    xvfb = subprocess.Popen(["Xvfb", f":{args.display}", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    wm = None
    try:
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.05)
        wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              start_new_session=True)
        time.sleep(1.0)
        results = {name: [] for name in programs}
        for i in range(args.runs):
            for name, argv in programs.items():
                r = measure(env, argv, args.steps, args.period)
                results[name].append(r)
                print(f"run {i + 1} {name}: {r['frames/s']:.1f} frames/s, {r['sizes/s']:.1f} sizes/s, "
                      f"settled {r['settle ms']:.0f} ms after the release at {r['final'][0]}x{r['final'][1]}",
                      file=sys.stderr)
        print("| program | frames/s during the drag | sizes/s from openbox | frames per size "
              "| settled after the release (ms) |")
        print("|---|---|---|---|---|")
        for name, rs in results.items():
            med = {k: statistics.median(r[k] for r in rs)
                   for k in ("frames/s", "sizes/s", "frames/size", "settle ms")}
            print(f"| {name} | {med['frames/s']:.1f} | {med['sizes/s']:.1f} | {med['frames/size']:.2f} "
                  f"| {med['settle ms']:.0f} |")
    finally:
        for p in (wm, xvfb):
            if p:
                os.killpg(p.pid, signal.SIGTERM)
                p.wait(5)


if __name__ == "__main__":
    main()
