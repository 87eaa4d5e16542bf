"""The program at twice the pixel density (QT_SCALE_FACTOR=2 on a
2560 x 1600 screen): the same window in device pixels twice as large, and
every hit target where it is drawn."""

from harness import X11Server
from test_x11 import X11Checks
from window import WindowScenario


class HiDpi(X11Checks, WindowScenario):
    server_factory = staticmethod(lambda: X11Server("openbox", width=2560, height=1600))
    extra_env = {"QT_SCALE_FACTOR": "2"}
    scale = 2
    binds_alt_space = True  # openbox's
    alt_space_minimize_keys = ("n",)  # Ico_nify

    def test_open_cascade(self):
        app = self.start_app()
        self.open_file_then_open(app)
        self.save_screenshot(self.shot_name + "-cascade")

    def test_glyph_hit_targets(self):
        self.check_glyph_hit_targets(self.start_app())
