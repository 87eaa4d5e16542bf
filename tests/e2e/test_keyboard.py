"""The title bar and its menus from the keyboard, under openbox."""

import re

from harness import X11Server, wait_until
from window import (CLOSE_GLYPH, FILE_PANEL_PROBE, GLYPH_SIZE, MAX_GLYPH, MIN_GLYPH, OPEN_PANEL_PROBE,
                    WindowScenario)

# The panel that 打开-剪切 opens, beside it, and a dark part of it.
CUT_ABOUT_PANEL_PROBE = (465, 106, 30, 8)
# The 保存 item of the File panel, right of its caption.
ITEM_SAVE_PROBE = (170, 140, 30, 8)


def is_orange(p):
    """The focus colour of the window's dark style (FFF69E2D), blended."""
    return p[0] > 180 and 100 < p[1] < 200 and p[2] < 110


class Keyboard(WindowScenario):
    server_factory = staticmethod(lambda: X11Server("openbox"))

    def ring_pixels(self, app, where):
        """Orange pixels on the edges of a caption button: its focus ring."""
        x, y = where
        half = GLYPH_SIZE // 2
        box = self.region(app, (x - half, y - half, GLYPH_SIZE, GLYPH_SIZE))
        edges = [box.crop(0, 0, 3, GLYPH_SIZE), box.crop(GLYPH_SIZE - 3, 0, 3, GLYPH_SIZE)]
        return sum(e.count(is_orange) for e in edges)

    def wait_ring(self, app, where, shown, what):
        def check():
            n = self.ring_pixels(app, where)
            if (n >= 20) if shown else (n == 0):
                return True
            raise AssertionError(f"{n} orange pixels on the button's edges")
        wait_until(check, what)

    def test_f10_and_arrows_choose_an_item(self):
        app = self.start_app(VELMORA_DEBUG_INPUT=0)
        self.park(app)
        self.server.key("F10")
        self.server.key("Down")
        self.wait_menu(app, FILE_PANEL_PROBE, True, "Down on the menu bar to open 文件")
        # 打开, 新建, then 保存: the highlight stands on 保存.
        self.server.key("Down", "Down")
        wait_until(lambda: self.mean_brightness(app, ITEM_SAVE_PROBE) > 40, "保存 to be highlighted")
        self.save_screenshot(self.shot_name + "-highlighted")
        self.server.key("Return")
        self.wait_menu(app, FILE_PANEL_PROBE, False, "Return on 保存 to close the menus")
        self.assertTrue(app.running())

    def test_the_chosen_item_gets_its_click(self):
        app = self.start_app(VELMORA_DEBUG_INPUT=1)
        self.park(app)
        # Alt alone takes the menu bar; 编辑, its second item 剪切.
        self.server.key("alt")
        self.server.key("Right", "Down", "Down", "Return")
        wait_until(lambda: "click" in app.log() and "rect_ITEM_EditCut" in app.log(),
                   "the click of 剪切 in the program's input log")

    def test_escape_closes_an_open_cascade_level_by_level(self):
        app = self.start_app()
        self.park(app)
        # 文件 > 打开 > 打开-剪切 > 剪切-关于: three panels.
        self.server.key("F10", "Down", "Right", "Down", "Right")
        self.wait_menu(app, CUT_ABOUT_PANEL_PROBE, True, "the panel of 打开-剪切 to open")
        self.save_screenshot(self.shot_name + "-three-levels")
        self.server.key("Escape")
        self.wait_menu(app, CUT_ABOUT_PANEL_PROBE, False, "the first Escape to close the deepest panel")
        self.wait_menu(app, OPEN_PANEL_PROBE, True, "the 打开 panel to stay")
        self.server.key("Escape")
        self.wait_menu(app, OPEN_PANEL_PROBE, False, "the second Escape to close the 打开 panel")
        self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel to stay")
        self.server.key("Escape")
        self.wait_menu(app, FILE_PANEL_PROBE, False, "the third Escape to close the File panel")

        # Menus opened by the pointer close the same way.
        self.open_file_then_open(app)
        self.server.key("Escape")
        self.wait_menu(app, OPEN_PANEL_PROBE, False, "Escape to close the 打开 panel the pointer opened")
        self.wait_menu(app, FILE_PANEL_PROBE, True, "the File panel to stay")
        self.server.key("Escape")
        self.wait_menu(app, FILE_PANEL_PROBE, False, "Escape to close the File panel")

    def tab_until(self, app, name):
        """Tabs one stop at a time, each time waiting for the program to say
        where focus went, until it stands on the control called `name`."""
        def focus_moves():
            return re.findall(r"\[input\] focus  -> (\S+):", app.log())
        for _ in range(60):
            seen = len(focus_moves())
            self.server.key("Tab")
            wait_until(lambda: len(focus_moves()) > seen, "Tab to move focus")
            if focus_moves()[-1] == name:
                return
        raise AssertionError(f"Tab never reached {name}; it went to {focus_moves()[-20:]}")

    def test_tab_reaches_the_caption_buttons_and_return_acts(self):
        # The input log names each control focus moves to.
        app = self.start_app(VELMORA_DEBUG_INPUT=1)
        self.park(app)
        self.tab_until(app, "lblMinBtn")
        self.wait_ring(app, MIN_GLYPH, True, "the focus ring on the minimize button")
        self.save_screenshot(self.shot_name + "-focus-ring")
        self.tab_until(app, "lblMaxBtn")
        self.wait_ring(app, MAX_GLYPH, True, "Tab to move on to maximize")
        self.wait_ring(app, MIN_GLYPH, False, "the ring to leave minimize")
        self.tab_until(app, "lblCloseBtn")
        self.wait_ring(app, CLOSE_GLYPH, True, "Tab to move on to close")
        self.server.key("Return")
        self.assertEqual(app.wait_exit(), 0)

    def test_alt_f4_closes_like_the_close_glyph(self):
        app = self.start_app()
        self.server.key("alt+F4")
        self.assertEqual(app.wait_exit(), 0)
