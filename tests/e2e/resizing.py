"""Resizing the window by its own edges and corners: the scenarios every
window manager and compositor runs (the classes of test_x11.py,
test_wayland.py, test_mutter.py, test_kwin.py and test_sway.py mix them in).

The band is a few pixels wide inside the window's edges (thinner across the
strip). A press there hands the resize to the window system, which follows
the pointer from where it is when the program's request reaches it; so a
drag first nudges the pointer until the window follows (the proof that the
press arrived and the resize began), then goes the rest of the way."""

import re
import time

from cursors import drawn_cursor, shape, x_cursor
from harness import NestedCompositor, brightness, run, wait_until
from window import CLOSE_GLYPH, PARK, STRIP_HEIGHT, TITLE_ROW, is_red

# Points of the band, as fractions of the window's size and pixels in from
# its edges, with the cursor they show and the edges they move
# (left, top, right, bottom).
BAND = {
    "right": ((1, 0.6), (-3, 0), "we", (0, 0, 1, 0)),
    "bottom": ((0.6, 1), (0, -3), "ns", (0, 0, 0, 1)),
    "left": ((0, 0.6), (2, 0), "we", (1, 0, 0, 0)),
    "bottom right": ((1, 1), (-3, -3), "nwse", (0, 0, 1, 1)),
    "top left": ((0, 0), (2, 1), "nwse", (1, 1, 0, 0)),
}
# The strip's caption right beside the band across its top, clear of the
# title: it drags and double-clicks.
CAPTION_BESIDE_THE_BAND = (TITLE_ROW[0] + 100, 4)


class OwnEdges:
    """Reaching the window's own edges: where the band is, the cursor it
    shows, and drags on it."""

    def away_from_the_screens_edges(self, app):
        """Where the compositor draws the pointer, a resize cursor on an edge
        that touches the screen's is cut off: the window is dragged by its
        caption toward the middle first. Returns the window's geometry."""
        x, y, w, h = app.geometry()
        server = self.server
        room = 40 * self.scale
        drawn = isinstance(server, NestedCompositor) and server.draws_cursor
        if not drawn or (room <= x <= server.width - w - room and room <= y <= server.height - h - room):
            return (x, y, w, h)
        cx, cy = self.point(app, CAPTION_BESIDE_THE_BAND, (x, y, w, h))
        server.drag(cx, cy, (server.width - w) // 2 - x, (server.height - h) // 2 - y, steps=15)

        def placed():
            nx, ny, nw, nh = app.geometry()
            if (nw, nh) == (w, h) and room <= nx <= server.width - w - room and room <= ny <= server.height - h - room:
                return (nx, ny, nw, nh)
            raise AssertionError(f"window at {(nx, ny, nw, nh)}")
        return wait_until(placed, "the window dragged away from the screen's edges")

    def band_point(self, geometry, part):
        (fx, fy), (ox, oy), _, _ = BAND[part]
        gx, gy, gw, gh = geometry
        return (gx + int(fx * gw) + ox * self.scale, gy + int(fy * gh) + oy * self.scale)

    def wait_cursor(self, app, at, expected, what):
        server = self.server
        server.move(*at)
        if isinstance(server, NestedCompositor) and server.draws_cursor:
            # The compositor draws the pointer: compare the box around it with
            # the same box once the pointer is away (in the window's middle,
            # or beside it when that is where it was).
            gx, gy, gw, gh = app.geometry()
            away = (gx + gw // 2, gy + gh // 2)
            if abs(away[0] - at[0]) < 100 and abs(away[1] - at[1]) < 100:
                away = (away[0] - 200, away[1])
            box = (max(0, at[0] - 32), max(0, at[1] - 32), 64, 64)
            hot = (at[0] - box[0], at[1] - box[1])

            def seen():
                server.move(*at)
                time.sleep(0.15)
                with_pointer = server.screenshot(box)
                server.move(*away)
                time.sleep(0.15)
                found = shape(drawn_cursor(with_pointer, server.screenshot(box), hot))
                if found == expected:
                    return True
                raise AssertionError(f"the pointer is drawn as {found}")
        else:
            def seen():
                found = shape(x_cursor(f":{server.display}"))
                if found == expected:
                    return True
                raise AssertionError(f"the cursor is {found}")
        wait_until(seen, f"{what} ({expected})")

    def drag_band(self, app, part, travel, steps=10):
        """Presses on the band, nudges the pointer along `travel` until the
        window follows, goes the rest of the way and releases. Returns the
        pixels the pointer had gone when the window first followed."""
        before = app.geometry()
        x, y = self.band_point(before, part)
        dx, dy = travel[0] * self.scale, travel[1] * self.scale
        ux, uy = (dx > 0) - (dx < 0), (dy > 0) - (dy < 0)
        self.server.move(x, y)
        self.server.press(x, y)
        nudged = [0]

        def follows():
            nudged[0] += 1
            self.server.move(x + ux * nudged[0], y + uy * nudged[0])
            if app.geometry()[2:] != before[2:]:
                return True
            raise AssertionError(f"the window is still {before[2]}x{before[3]} with the pointer "
                                 f"{nudged[0]} px along")
        try:
            wait_until(follows, f"the window to follow a press on its {part} band")
            for i in range(1, steps + 1):
                self.server.move(x + dx * i // steps, y + dy * i // steps)
                time.sleep(0.03)
        finally:
            self.server.release()
        return nudged[0]

    def check_resize(self, app, part, travel):
        """A drag on the band changes the size (and, for the left and top
        edges, the place) by the pointer's travel; the window draws its strip
        across the new width."""
        x, y, w, h = app.geometry()
        left, top, right, bottom = BAND[part][3]
        nudged = self.drag_band(app, part, travel)
        s = self.scale
        dx, dy = travel[0] * s, travel[1] * s
        want = (x + left * dx, y + top * dy, w + (right - left) * dx, h + (bottom - top) * dy)
        # The window system starts from where the pointer is when the request
        # reaches it: at most the nudge behind the press.
        slack = nudged + s

        def resized():
            now = app.geometry()
            if all(abs(a - b) <= slack for a, b in zip(now, want)):
                return now
            raise AssertionError(f"window at {now}, wanted {want} (within {slack} px), was {(x, y, w, h)}")
        wait_until(resized, f"the {part} band dragged by {travel} to resize the window by as much")
        self.wait_drawn(app, f"the window resized by its {part} band to draw its strip")

    def wait_drawn(self, app, what):
        def drawn():
            geometry = app.geometry()

            def light(box):
                return self.region(app, box, geometry=geometry).count(lambda p: brightness(p) > 500)
            # The title stays in the middle of the caption row, the close
            # glyph at the right edge.
            middle = geometry[2] // self.scale // 2
            title, glyph = light((middle - 40, 4, 80, 24)), light((CLOSE_GLYPH[0] - 12, 4, 24, 24))
            if title > 20 and glyph > 8:
                return True
            raise AssertionError(f"{title} light pixels of the title, {glyph} of the close glyph")
        wait_until(drawn, what)

    def minimum_width(self, app):
        """The least width the program asks of an X11 window manager (none
        to read on Wayland)."""
        if isinstance(self.server, NestedCompositor):
            return None
        out = run(["xprop", "-id", str(app.window), "WM_NORMAL_HINTS"], self.server.env, check=False)
        found = re.search(r"minimum size: (\d+) by (\d+)", out)
        return int(found.group(1)) if found else None


class ResizeChecks(OwnEdges):
    """What must hold wherever the window runs at scale 1."""

    # Whether the window system maximizes the window (sway keeps none
    # maximized).
    maximizes = True

    # ------------------------------------------------------------ scenarios
    def test_edge_drags_resize_by_the_pointers_travel(self):
        app = self.start_app()
        self.check_resize(app, "right", (-120, 0))
        self.check_resize(app, "bottom", (0, -80))
        self.check_resize(app, "left", (60, 0))

    def test_corner_drags_resize_by_the_pointers_travel_down_to_the_minimum(self):
        app = self.start_app()
        self.check_resize(app, "bottom right", (-100, -60))
        self.check_resize(app, "top left", (40, 30))
        x, y, w, h = app.geometry()
        # Far past the minimum: the window stops there, 64 high (the strip)
        # and as wide as the strip needs, and still draws the whole strip.
        self.drag_band(app, "bottom right", (-w, -h))
        least = self.minimum_width(app)

        def smallest():
            nx, ny, nw, nh = app.geometry()
            if nh == STRIP_HEIGHT * self.scale and (nw == least if least else nw < w) and (nx, ny) == (x, y):
                return True
            raise AssertionError(f"window at {(nx, ny, nw, nh)}, was {(x, y, w, h)}; least width {least}")
        wait_until(smallest, "the window to stop at its minimum size")
        self.wait_drawn(app, "the smallest window to draw its strip")

    def test_the_band_shows_the_resize_cursor(self):
        app = self.start_app()
        geometry = self.away_from_the_screens_edges(app)
        # Over the sandbox the pointer is an arrow: the reading works, and
        # what follows is the band's doing.
        self.wait_cursor(app, self.point(app, PARK, geometry), "arrow", "the arrow over the sandbox")
        for part in ("right", "bottom", "bottom right", "top left", "left"):
            self.wait_cursor(app, self.band_point(geometry, part), BAND[part][2],
                             f"the {part} band's resize cursor")

    def test_the_caption_beside_the_band_drags_and_double_clicks(self):
        app = self.start_app()
        before = app.geometry()
        x, y = self.point(app, CAPTION_BESIDE_THE_BAND, before)
        # Toward the side with room: a window pushed off the screen would
        # show less of itself.
        sx = 1 if before[0] + before[2] + 150 <= self.server.width else -1
        sy = 1 if before[1] + before[3] + 90 <= self.server.height else -1
        self.server.drag(x, y, 150 * sx, 90 * sy, steps=15)
        nested = isinstance(self.server, NestedCompositor)

        def moved():
            nx, ny, nw, nh = app.geometry()
            dx, dy = (nx - before[0]) * sx, (ny - before[1]) * sy
            # The program moves the window by the drag's offset; a compositor
            # takes the move over a few pixels into the drag.
            close = (120 <= dx <= 150 and 60 <= dy <= 90) if nested else (dx, dy) == (150, 90)
            if (nw, nh) == before[2:] and close:
                return (nx, ny, nw, nh)
            raise AssertionError(f"window at {(nx, ny, nw, nh)}, was at {before}")
        placed = wait_until(moved, "the window to follow a drag of the caption beside the band")

        self.server.double_click(*self.point(app, CAPTION_BESIDE_THE_BAND, placed))
        if not self.maximizes:
            # sway keeps no window maximized: the double-click leaves the
            # window as it is, neither resized nor moved.
            time.sleep(0.5)
            self.assertEqual(app.geometry(), placed, "the double-click beside the band")
            return
        screen = (0, 0, self.server.width, self.server.height)
        wait_until(lambda: app.geometry() == screen or None,
                   "a double-click on the caption beside the band to maximize the window")
        self.server.double_click(*self.point(app, CAPTION_BESIDE_THE_BAND, screen))
        wait_until(lambda: app.geometry() == placed or None, "a second double-click to restore it")


class TiledResizeChecks(OwnEdges):
    """A tiling compositor sizes a tiled window itself and takes no resize
    from the program's edges (sway). The band still shows the resize cursor
    there: the program is not told that its window is tiled."""

    def test_a_band_drag_leaves_the_tile_as_the_compositor_sized_it(self):
        app = self.start_app()
        before = app.geometry()
        at = self.band_point(before, "right")
        # The pointer is on the band: the proof that it arrives there.
        self.wait_cursor(app, at, "we", "the right band's resize cursor")
        self.server.press(*at)
        for i in range(1, 11):
            self.server.move(at[0] - 12 * i, at[1])
            time.sleep(0.03)
        self.server.release()
        # The program has seen everything up to here once the glyph under
        # the pointer glows; the tile has not changed meanwhile.
        self.hover(app, CLOSE_GLYPH, before)
        self.wait_glow(app, CLOSE_GLYPH, is_red, "the close glyph to glow after the drag", before)
        self.assertEqual(app.geometry(), before, "the tile after a drag on the band")
