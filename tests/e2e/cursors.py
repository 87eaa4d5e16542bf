"""The pointer's shape as a person sees it on the screen.

Where the X server shows the cursor itself (a program under an X11 window
manager, and kwin and sway, which show their cursor as the X cursor of
their window), XFixes hands out the cursor's picture and hot spot. Where a
nested compositor draws its pointer into its output (weston, mutter), the
picture is what differs around the pointer from the same place with the
pointer gone.

`shape` names the picture by where it reaches from the hot spot: an arrow
points from its tip (the hot spot) down and right; a resize cursor is a
double arrow through the hot spot, across (`we`), up and down (`ns`), or
along a diagonal (`nwse`, `nesw`)."""

import ctypes


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


_libs = None


def _load():
    global _libs
    if _libs is None:
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XFree.argtypes = [ctypes.c_void_p]
        xfixes = ctypes.CDLL("libXfixes.so.3")
        xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
        xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        _libs = (x11, xfixes)
    return _libs


def x_cursor(display):
    """The X server's cursor: the set of its opaque pixels, relative to its
    hot spot."""
    x11, xfixes = _load()
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        raise AssertionError(f"cannot open display {display} to read the cursor")
    try:
        image = xfixes.XFixesGetCursorImage(dpy)
        if not image:
            raise AssertionError("XFixesGetCursorImage gave nothing")
        try:
            c = image.contents
            return {(i % c.width - c.xhot, i // c.width - c.yhot)
                    for i in range(c.width * c.height) if (c.pixels[i] >> 24) & 0xFF >= 128}
        finally:
            x11.XFree(image)
    finally:
        x11.XCloseDisplay(dpy)


def drawn_cursor(with_pointer, without_pointer, hot):
    """The pointer drawn by a compositor: the pixels that differ between two
    pictures of the same box, one with the pointer at `hot` (a point of the
    box) and one with it elsewhere."""
    hx, hy = hot
    found = set()
    for y in range(with_pointer.height):
        for x in range(with_pointer.width):
            a, b = with_pointer.pixel(x, y), without_pointer.pixel(x, y)
            if sum(abs(p - q) for p, q in zip(a, b)) > 48:
                found.add((x - hx, y - hy))
    return found


def shape(pixels):
    """'arrow', 'we', 'ns', 'nwse', 'nesw', or 'unknown' (with what it
    saw)."""
    if len(pixels) < 8:
        return f"unknown ({len(pixels)} pixels)"
    left = max(0, -min(x for x, _ in pixels))
    right = max(0, max(x for x, _ in pixels))
    up = max(0, -min(y for _, y in pixels))
    down = max(0, max(y for _, y in pixels))
    if left <= 3 and up <= 3:
        return "arrow"
    reach = f"reaches {left} left, {right} right, {up} up, {down} down"
    # A double arrow across is clearly wider than high, and the other way
    # round; the diagonal ones are about square.
    wide, high = left + right + 1, up + down + 1
    if min(left, right) >= 5 and wide >= 1.25 * high:
        return "we"
    if min(up, down) >= 5 and high >= 1.25 * wide:
        return "ns"
    nw = sum(1 for x, y in pixels if x < -2 and y < -2)
    se = sum(1 for x, y in pixels if x > 2 and y > 2)
    ne = sum(1 for x, y in pixels if x > 2 and y < -2)
    sw = sum(1 for x, y in pixels if x < -2 and y > 2)
    if nw and se and nw + se > 3 * (ne + sw):
        return "nwse"
    if ne and sw and ne + sw > 3 * (nw + se):
        return "nesw"
    return f"unknown ({reach}; quarters nw {nw} ne {ne} sw {sw} se {se})"
