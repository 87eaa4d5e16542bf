"""What a blind user hears: Orca itself, headless, reading the program.

The class brings its own D-Bus session with the AT-SPI bus, a speech server
that speaks to nothing (speech-dispatcher with its dummy module, on a socket
of its own) and Orca, which writes every phrase to its debug log as
"SPEECH OUTPUT: '...'" before it hands it to speech. The scenarios read
those phrases.
"""

import os
import re

from harness import PROCESSES, Unavailable, need, wait_until
from test_accessibility import PYTHON, ScreenReaderServer
from window import FILE_LABEL, FILE_PANEL_PROBE, ITEM_OPEN, MAX_GLYPH, WindowScenario

SPEECHD_MODULES = "/usr/lib/speech-dispatcher-modules"
LOGGED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_logged.py")


# A phrase, then the voice it is spoken in (and the voice's name if it is
# not the default one).
PHRASE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\})?$")


class OrcaServer(ScreenReaderServer):
    """Xvfb, openbox, the session and AT-SPI buses, a silent speech server
    and Orca, which listens from before the program starts."""

    def start(self, logs):
        need("orca", "speech-dispatcher")
        if not os.access(os.path.join(SPEECHD_MODULES, "sd_dummy"), os.X_OK):
            raise Unavailable("not installed: speech-dispatcher's dummy module")
        super().start(logs)
        home = os.path.join(self.bus_dir, "home")
        config = os.path.join(self.bus_dir, "speechd")
        for folder in (home, config, os.path.join(home, "orca")):
            os.makedirs(folder, exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "alsa"\n')
        # Sound goes to ALSA's null device.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        self.speech_socket = os.path.join(self.bus_dir, "speechd.sock")
        env = self.orca_env()
        self.speechd = PROCESSES.start(
            ["speech-dispatcher", "--run-single", "--communication-method", "unix_socket",
             "--socket-path", self.speech_socket, "--config-dir", config, "--timeout", "0",
             "--log-dir", logs], env, os.path.join(logs, "speech-dispatcher.log"))
        wait_until(lambda: os.path.exists(self.speech_socket), "the speech server's socket")
        self.orca_log = os.path.join(logs, "orca-debug.log")
        # An earlier run's log would read as ready.
        if os.path.exists(self.orca_log):
            os.remove(self.orca_log)
        self.orca = PROCESSES.start(
            [PYTHON, LOGGED, "--user-prefs", os.path.join(home, "orca"), "--debug-file", self.orca_log,
             "--disable", "braille,braille-monitor"],
            env, os.path.join(logs, "orca.log"))
        wait_until(lambda: "Screen reader on." in self.phrases() or self._orca_ended(), "Orca to start", timeout=60)

    def _orca_ended(self):
        if self.orca.poll() is not None:
            raise AssertionError(f"Orca ended with code {self.orca.returncode}")
        return False

    def orca_env(self):
        env = self.bus_env()
        home = os.path.join(self.bus_dir, "home")
        env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                    "XDG_DATA_HOME": os.path.join(home, ".local/share"),
                    "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                    "SPEECHD_ADDRESS": f"unix_socket:{self.speech_socket}"})
        return env

    def app_env(self):
        env = super().app_env()
        # Orca tells the session that a screen reader runs; Qt turns its
        # bridge on for that, as on a user's desktop.
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        return env

    def orca_text(self):
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def phrases(self):
        return [m.group(1) for m in map(PHRASE.search, self.orca_text().splitlines()) if m]

    def stop(self):
        for name in ("orca", "speechd"):
            proc = getattr(self, name, None)
            if proc is not None:
                PROCESSES.stop(proc)
        super().stop()


class Orca(WindowScenario):
    """Each scenario starts its own program while Orca runs, does what a
    blind user does and checks what Orca says for it, step by step."""

    server_factory = staticmethod(OrcaServer)

    def heard(self, since):
        return self.server.phrases()[since:]

    def say(self, what, expected, *keys, act=None, since=None):
        """Presses `keys` (or runs `act`) and waits until Orca speaks a phrase
        that `expected` accepts (a phrase, or a test of one); returns the
        phrases from then on (or from the first `since`). The phrase is the
        proof that the input arrived."""
        if since is None:
            since = len(self.server.phrases())
        if keys:
            self.server.key(*keys)
        if act:
            act()
        test = expected if callable(expected) else (lambda p: p == expected)

        def spoken():
            new = self.heard(since)
            if any(test(p) for p in new):
                return new
            raise AssertionError(f"Orca said {new}")
        return wait_until(spoken, f"Orca to say {expected!r} for {what}")

    def frame_states(self, app):
        tree = self.server.probe("tree", app.pid)
        frames = [c for c in tree["children"] if c["role"] == "frame"]
        return frames[0]["states"] if frames else []

    def start_heard(self):
        """Starts the program and waits until Orca has spoken of its window."""
        since = len(self.server.phrases())
        app = self.start_app(sync_pointer=False)
        self.startup_phrases = self.say("the window that appeared", "Form1 frame.", since=since)
        return app

    def test_the_window_is_announced_when_it_appears(self):
        self.start_heard()
        # Nothing has the focus yet: the window alone.
        self.assertEqual(self.startup_phrases, ["Form1 frame."])

    def test_keyboard_menus(self):
        self.start_heard()
        # The access letters show while the bar has the keys; they are not
        # spoken.
        self.say("F10", "文件 collapsed.", "F10")
        self.say("Right", "编辑 collapsed.", "Right")
        self.say("Down into 编辑", "复制.", "Down")
        self.say("Down", "剪切.", "Down")
        self.say("Right to the next menu", "关于.", "Right")
        self.say("Escape closing the menus", "打开新样式 push button.", "Escape")
        # The next two have nothing left to close; the focus stays.
        for _ in range(2):
            said = self.say("Escape with the menus closed", lambda p: p.startswith("escape"), "Escape")
            self.assertNotIn("打开新样式 push button.", said)
        self.say("Alt+F", "打开 collapsed.", "alt+f")
        self.say("Return on an item with an arrow", "打开-复制.", "Return")

    def test_a_menu_opened_with_the_pointer(self):
        app = self.start_heard()
        self.say("a click on 文件", "文件 expanded.", act=lambda: self.click(app, FILE_LABEL))
        self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel to open")
        for y, item in ((81, "打开"), (113, "新建"), (145, "保存")):
            self.say(f"the pointer on {item}", lambda p, item=item: p.startswith(item + " ") or p == item + ".",
                     act=lambda y=y: self.hover(app, (ITEM_OPEN[0], y)))

    def test_tab_walk_of_the_maximized_window(self):
        app = self.start_heard()
        self.click(app, MAX_GLYPH)
        wait_until(lambda: {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"} <= self.server.net_wm_state(app.window),
                   "the window to be maximized")
        self.park(app)
        stops = []
        while "Close push button." not in stops:
            self.assertLess(len(stops), 30, f"Tab never reached the close glyph: {stops}")
            said = self.say(f"Tab {len(stops) + 1}", lambda p: p in TAB_STOPS, "Tab")
            stops.append([p for p in said if p in TAB_STOPS][-1])
        self.assertEqual(stops, MAXIMIZED_TAB_STOPS)

    def test_maximize_by_keys_speaks_the_new_name(self):
        self.start_heard()
        self.say("Shift+Tab to the close glyph", "Close push button.", "shift+Tab")
        self.say("Shift+Tab to the maximize glyph", "Maximize push button.", "shift+Tab")
        self.say("Return on Maximize", "Restore", "Return")
        self.say("Return on Restore", "Maximize", "Return")

    def test_coming_back_from_minimized_speaks_the_focus(self):
        app = self.start_heard()
        for name in ("Close", "Maximize", "Minimize"):
            self.say("Shift+Tab", f"{name} push button.", "shift+Tab")
        self.server.key("Return")
        wait_until(lambda: self.server.wm_state(app.window) == "Iconic", "the window to be minimized")
        # Brought back only once the program has seen its window lose the
        # keys, as a person's return is (Qt passes over a quick loss and
        # return of the keys).
        wait_until(lambda: "active" not in self.frame_states(app), "the program to see its window inactive")
        said = self.say("the window back", "Minimize push button.",
                        act=lambda: self.server.xdotool("windowactivate", app.window))
        self.assertIn("Form1 frame.", said)
        self.assertLess(said.index("Form1 frame."), said.index("Minimize push button."))

    def test_changes_of_state_and_value(self):
        # A check box toggled by Space, the track bar moved by a key, a
        # switch toggled by Space: Orca speaks the new state or value.
        app = self.start_heard()
        self.click(app, MAX_GLYPH)
        wait_until(lambda: {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"} <= self.server.net_wm_state(app.window),
                   "the window to be maximized")
        self.park(app)
        for stop in MAXIMIZED_TAB_STOPS[:3]:
            self.say("Tab", stop, "Tab")
        self.say("Space on chk1", "checked", "space")
        for stop in MAXIMIZED_TAB_STOPS[3:7]:
            self.say("Tab", stop, "Tab")
        self.say("Right on the track bar", "1", "Right")
        self.say("Tab", MAXIMIZED_TAB_STOPS[7], "Tab")
        self.say("Space on Switch 2", "checked", "space")


MAXIMIZED_TAB_STOPS = [
    "btn3 push button.", "打开新样式 push button.", "chk1 check box not checked.", "RadioButton1.",
    "chk2 check box not checked.", "RadioButton2.", "Track bar slider 0.", "Switch 2 check box not checked.",
    "List.", "btn4 push button.", "btn5 push button.", "Minimize push button.", "Restore push button.",
    "Close push button.",
]
# What Orca says for each control Tab can reach in the maximized window, and
# for the two a person cannot see there (AddList at the bottom edge and
# Switch 1 under the white box).
TAB_STOPS = set(MAXIMIZED_TAB_STOPS) | {"AddList push button.", "Switch 1 check box not checked."}
