"""Where things are in the main window, and the checks that scenarios on
every display server share.

Points are in the window's own device-independent pixels (the stored
layouts'); a negative x counts from the window's right edge.
"""

import time

from harness import NestedCompositor, Scenario, brightness, hex_rgb, near, rgb_of, wait_until

MIN_GLYPH = (-80, 16)
MAX_GLYPH = (-48, 16)
CLOSE_GLYPH = (-16, 16)
GLYPH_SIZE = 32
FILE_LABEL = (89, 47)
EDIT_LABEL = (139, 47)
HELP_LABEL = (189, 47)
# An empty part of the strip (right of the menu labels): presses there go to
# the strip itself, so they drag and double-click.
STRIP = (330, 48)
TITLE_ROW = (430, 16)
# Items of the File panel and of the 打开 panel beside it.
ITEM_OPEN = (139, 81)
ITEM_OPEN_COPY = (276, 83)
# Dark insides of the two panels, clear of text, icons and arrows, and the
# bare background under each when the panels are closed.
FILE_PANEL_PROBE = (150, 132, 40, 24)
OPEN_PANEL_PROBE = (306, 152, 20, 8)
# The "打开新样式" button (loads a style file) and a bare stretch of background.
STYLE_BUTTON = (465, 243)
BACKGROUND_PROBE = (700, 320)
# Out of the way of every control (the pointer parks here before a look).
PARK = (700, 200)

WINDOW_SIZE = (860, 385)
STRIP_HEIGHT = 64

DARK_BACKGROUND = rgb_of("FF505050")
WARM_BACKGROUND = rgb_of("FFF2E6D6")


def is_gold(p):
    return p[0] > 200 and p[1] > 160 and p[2] < 90


def is_red(p):
    return p[0] > 200 and p[1] < 90 and p[2] < 90


class WindowScenario(Scenario):
    """Scenario helpers for the main window, whatever the display server."""

    def window_size(self):
        return (WINDOW_SIZE[0] * self.scale, WINDOW_SIZE[1] * self.scale)

    def point(self, app, where, geometry=None):
        return self.at(app, where[0], where[1], geometry)

    def click(self, app, where, geometry=None):
        self.server.click(*self.point(app, where, geometry))

    def hover(self, app, where, geometry=None):
        self.server.move(*self.point(app, where, geometry))

    def park(self, app, geometry=None):
        self.hover(app, PARK, geometry)

    def region(self, app, box, shot=None, geometry=None):
        """The part of the screen at `box` (x, y, w, h in window pixels)."""
        x, y = self.point(app, box[:2], geometry)
        s = self.scale
        if shot is None:
            return self.server.screenshot((x, y, box[2] * s, box[3] * s))
        return shot.crop(x, y, box[2] * s, box[3] * s)

    def glyph(self, app, where, shot=None, geometry=None):
        x, y = where
        half = GLYPH_SIZE // 2
        return self.region(app, (x - half, y - half, GLYPH_SIZE, GLYPH_SIZE), shot, geometry)

    def mean_brightness(self, app, box, geometry=None):
        return brightness(self.region(app, box, geometry=geometry).mean())

    # ------------------------------------------------------------ waits with meaning
    def wait_menu(self, app, probe, open_, what, geometry=None):
        def check():
            b = self.mean_brightness(app, probe, geometry)
            if (b < 100) if open_ else (b > 180):
                return True
            raise AssertionError(f"mean brightness {b:.0f} at {probe}")
        wait_until(check, what)

    def wait_background(self, app, colour, what, geometry=None):
        def check():
            p = self.region(app, BACKGROUND_PROBE + (1, 1), geometry=geometry).pixel(0, 0)
            if near(p, colour, 6):
                return True
            raise AssertionError(f"background {hex_rgb(p)}")
        wait_until(check, what)

    def wait_glow(self, app, where, kind, what, geometry=None):
        """kind: is_gold, is_red, or None for no glow at all."""
        def check():
            g = self.glyph(app, where, geometry=geometry)
            gold, red = g.count(is_gold), g.count(is_red)
            if kind is is_gold and gold >= 4 and red == 0:
                return True
            if kind is is_red and red >= 4 and gold == 0:
                return True
            if kind is None and gold == 0 and red == 0:
                return True
            raise AssertionError(f"{gold} gold and {red} red pixels in the glyph")
        wait_until(check, what)

    def check_glyph_hit_targets(self, app):
        """Near each glyph's left and right edge (12 of its 16 half-width):
        still that glyph, glowing in its own colour, and no other."""
        geometry = app.geometry()
        glyphs = [(MIN_GLYPH, is_gold), (MAX_GLYPH, is_gold), (CLOSE_GLYPH, is_red)]
        # Where the window system keeps no minimized or maximized state,
        # those glyphs cannot act and never glow.
        if not getattr(self, "states_act", True):
            glyphs = glyphs[2:]
        for (gx, gy), colour in glyphs:
            for offset in (-12, 12):
                self.hover(app, (gx + offset, gy), geometry)
                self.wait_glow(app, (gx, gy), colour, f"the glyph at {gx} to glow when hovered {offset} px off its centre",
                               geometry)
                for other in (MIN_GLYPH, MAX_GLYPH, CLOSE_GLYPH):
                    if other != (gx, gy):
                        self.wait_glow(app, other, None, f"no glow on the glyph at {other[0]}", geometry)

    def start_app(self, wait=True, sync_pointer=True, **env):
        app = super().start_app(wait=wait, sync_pointer=sync_pointer, **env)
        if wait and sync_pointer:
            self.prove_pointer(app)
        return app

    def prove_pointer(self, app):
        """Where the compositor does not show its pointer on the screen, the
        program's window shows where it is: the close glyph glows under it.
        Then the pointer goes back where it was."""
        server = self.server
        if not isinstance(server, NestedCompositor) or server.draws_cursor:
            return
        geometry = app.geometry()
        # Two moves: a compositor may tell only that the pointer entered on
        # the first, and this proof must not depend on the program's answer
        # to that.
        self.hover(app, (CLOSE_GLYPH[0] - 1, CLOSE_GLYPH[1]), geometry)
        self.hover(app, CLOSE_GLYPH, geometry)
        try:
            self.wait_glow(app, CLOSE_GLYPH, is_red, "the close glyph under the pointer to glow", geometry)
        except AssertionError as e:
            raise AssertionError(f"pointer input does not reach the program through {server.name} "
                                 f"where it is sent: {e}")
        server.sync_pointer()
        self.wait_glow(app, CLOSE_GLYPH, None, "the close glyph to stop glowing once the pointer has left it",
                       geometry)

    def glyph_picture(self, app, where, geometry=None):
        """The glyph's pixels with the pointer parked away from it."""
        self.park(app, geometry)
        time.sleep(0.2)
        return self.glyph(app, where, geometry=geometry).rgb

    def open_file_then_open(self, app, geometry=None):
        """Opens 文件 and rests on 打开, so the 打开 panel opens beside it."""
        self.click(app, FILE_LABEL, geometry)
        self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel to open", geometry)
        self.hover(app, ITEM_OPEN, geometry)
        self.wait_menu(app, OPEN_PANEL_PROBE, True, "the 打开 panel to open beside 打开", geometry)

    def choose_open_copy(self, app, geometry=None):
        self.open_file_then_open(app, geometry)
        # Along the item's row into the panel beside it, then rest and click.
        x0, y0 = self.point(app, ITEM_OPEN, geometry)
        x1, y1 = self.point(app, ITEM_OPEN_COPY, geometry)
        for i in range(1, 5):
            self.server.move(x0 + (x1 - x0) * i // 4, y0 + (y1 - y0) * i // 4)
            time.sleep(0.05)
        time.sleep(0.3)
        self.server.click(x1, y1)
        self.wait_menu(app, FILE_PANEL_PROBE, False, "the File panel to close after choosing 打开-复制", geometry)
        self.wait_menu(app, OPEN_PANEL_PROBE, False, "the 打开 panel to close after choosing 打开-复制", geometry)
