"""The README's pictures, made by the suite: python3 tests/e2e/run.py --readme-shots docs/screenshots"""

import os
import time

from harness import ROOT, X11Server, wait_until
import test_x11
from window import (DARK_BACKGROUND, ITEM_OPEN_COPY, MAX_GLYPH, WARM_BACKGROUND, WindowScenario)

SHOTS = os.environ.get("VELMORA_README_SHOTS", os.path.join(ROOT, "docs/screenshots"))


class ReadmeShots(WindowScenario):
    server_factory = staticmethod(lambda: X11Server("openbox"))

    def keep(self, app, name):
        path = os.path.join(SHOTS, name + ".png")
        self.server.screenshot(app.geometry()).save_png(path)
        print(f"wrote {os.path.relpath(path)}")

    def test_start_state_and_open_cascade(self):
        app = self.start_app()
        self.park(app)
        self.wait_background(app, DARK_BACKGROUND, "the dark look")
        time.sleep(0.3)
        self.keep(app, "start")
        self.open_file_then_open(app)
        self.hover(app, ITEM_OPEN_COPY)
        time.sleep(0.5)
        self.keep(app, "menu")

    def test_maximized_sandbox(self):
        app = self.start_app()
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        self.park(app)
        time.sleep(0.5)
        self.keep(app, "maximized")

    def test_sample_style(self):
        app = self.start_app()
        test_x11.Openbox.load_style(self, app, os.path.join(ROOT, "resources/styles/warm.style"))
        self.wait_background(app, WARM_BACKGROUND, "the warm style")
        self.click(app, MAX_GLYPH)
        self.wait_maximized(app)
        self.park(app)
        time.sleep(0.5)
        self.keep(app, "warm-style")

    wait_dialog = test_x11.Openbox.wait_dialog
    wait_maximized = test_x11.X11Checks.wait_maximized
