"""The program at twice the pixel density (QT_SCALE_FACTOR=2 on a
2560 x 1600 screen): the same window in device pixels twice as large, and
every hit target where it is drawn."""

from harness import X11Server
from test_x11 import X11Checks
from window import CLOSE_GLYPH, MAX_GLYPH, MIN_GLYPH, WindowScenario, is_gold, is_red


class HiDpi(X11Checks, WindowScenario):
    server_factory = staticmethod(lambda: X11Server("openbox", width=2560, height=1600))
    extra_env = {"QT_SCALE_FACTOR": "2"}
    scale = 2

    def test_open_cascade(self):
        app = self.start_app()
        self.open_file_then_open(app)
        self.save_screenshot(self.shot_name + "-cascade")

    def test_glyph_hit_targets(self):
        app = self.start_app()
        # Near each glyph's left and right edge (12 of its 16 half-width):
        # still that glyph, glowing in its own colour.
        for (gx, gy), colour in ((MIN_GLYPH, is_gold), (MAX_GLYPH, is_gold), (CLOSE_GLYPH, is_red)):
            for offset in (-12, 12):
                self.hover(app, (gx + offset, gy))
                self.wait_glow(app, (gx, gy), colour, f"the glyph at {gx} to glow when hovered {offset} px off its centre")
                for other in (MIN_GLYPH, MAX_GLYPH, CLOSE_GLYPH):
                    if other != (gx, gy):
                        self.wait_glow(app, other, None, f"no glow on the glyph at {other[0]}")
