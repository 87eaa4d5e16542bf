"""The program as a process: it starts, shows its window and ends well."""

import subprocess

from harness import BINARY, X11Server, _base_env
from window import CLOSE_GLYPH, WINDOW_SIZE, WindowScenario


class Process(WindowScenario):
    server_factory = staticmethod(lambda: X11Server("openbox"))

    def test_starts_shows_its_window_and_ends_with_0_on_close(self):
        app = self.start_app()
        self.assertEqual(app.geometry()[2:], WINDOW_SIZE)
        self.assertEqual(self.server.map_state(app.window), "IsViewable")
        self.click(app, CLOSE_GLYPH)
        self.assertEqual(app.wait_exit(), 0, "exit code after the close glyph")
        self.assertEqual(self.server.windows_of(app.pid), [], "no window left behind")

    def test_without_a_display_says_so_and_fails(self):
        env = _base_env()  # no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
        try:
            done = subprocess.run([BINARY], env=env, capture_output=True, text=True, timeout=4)
        except subprocess.TimeoutExpired:
            self.fail("the program kept running without a display")
        self.assertGreater(done.returncode, 0, "exit code: an error, not a crash")
        self.assertIn("display", done.stderr.lower(), f"the message names the missing display: {done.stderr!r}")
