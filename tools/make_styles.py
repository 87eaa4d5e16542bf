#!/usr/bin/env python3
"""Writes the program's style files from one set of looks and four palettes.

    python3 tools/make_styles.py          # rewrites every style file
    python3 tools/make_styles.py --check  # fails if a file is out of date

Outputs:
    fmx/resources/default.style   the framework's built-in light style
    resources/styles/dark.style   the main window's style book
    resources/styles/blue.style   a sample style to load with the style button
    resources/styles/warm.style   another sample style

Each look below is a function of the palette. Part names (StyleName) are what
the controls bind: "text", "background", "check", "thumb", "track", ...
A hand-edited .style file can have its index rebuilt with tools/stylepack.py.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------- palettes

DARK = dict(
    background="FF505050",  # the form
    surface="FF404040",  # panels, menus
    field="FF303030",  # edits, list boxes, tracks
    control_top="FF505050",  # button gradient
    control_bottom="FF303030",
    border="FF222222",
    hover="FF707070",
    pressed="FF404040",
    selection="FF606060",
    thumb_top="FF707070",
    thumb_bottom="FF505050",
    text="FFE0E0E0",
    text_dim="FFA0A0A0",
    accent="FFF69E2D",  # focus glow, checked and progress colours
    glow="FFF69E2D",
)

LIGHT = dict(
    background="FFF3F3F3",
    surface="FFFAFAFA",
    field="FFFFFFFF",
    control_top="FFFDFDFD",
    control_bottom="FFE4E4E4",
    border="FFA8A8A8",
    hover="FFE3EFFA",
    pressed="FFC4DDF3",
    selection="FFCDE3F7",
    thumb_top="FFF6F6F6",
    thumb_bottom="FFD2D2D2",
    text="FF1F1F1F",
    text_dim="FF707070",
    accent="FF2B78D0",
    glow="FF3C8CE6",
)

BLUE = dict(
    background="FF1D2B3C",
    surface="FF243548",
    field="FF16212E",
    control_top="FF35516F",
    control_bottom="FF223850",
    border="FF0C141E",
    hover="FF4A6D93",
    pressed="FF1A2C40",
    selection="FF2F4D6E",
    thumb_top="FF5A7DA3",
    thumb_bottom="FF3A5878",
    text="FFE8F1FA",
    text_dim="FF8FA6BE",
    accent="FF4FC3F7",
    glow="FF5ECBFF",
)

WARM = dict(
    background="FFF2E6D6",
    surface="FFF8EFE3",
    field="FFFFF9F1",
    control_top="FFF0D3AC",
    control_bottom="FFDDAE76",
    border="FF8C5C2E",
    hover="FFF5DDBA",
    pressed="FFCF9A5E",
    selection="FFEBC79A",
    thumb_top="FFE7BF8C",
    thumb_bottom="FFC98F52",
    text="FF3A2414",
    text_dim="FF86684E",
    accent="FFD2562A",
    glow="FFE2642F",
)

# ---------------------------------------------------------------- a tiny writer


class O:
    """One object block: class, StyleName, properties, children."""

    def __init__(self, cls, style=None, props=(), kids=()):
        self.cls, self.style, self.props, self.kids = cls, style, list(props), list(kids)

    def render(self, indent=0):
        pad = "  " * indent
        lines = [f"{pad}object : {self.cls}"]
        if self.style:
            lines.append(f"{pad}  StyleName = '{self.style}'")
        for name, value in self.props:
            if isinstance(value, list):  # a collection, one item per dict
                lines.append(f"{pad}  {name} = <")
                for item in value:
                    lines.append(f"{pad}    item")
                    for k, v in item:
                        lines.append(f"{pad}      {k} = {v}")
                    lines.append(f"{pad}    end")
                lines[-1] += ">"
            else:
                lines.append(f"{pad}  {name} = {value}")
        for kid in self.kids:
            lines.append(kid.render(indent + 1))
        lines.append(f"{pad}end")
        return "\n".join(lines)


def c(argb):
    return "x" + argb


def q(text):
    return "'" + text.replace("'", "''") + "'"


def num(v):
    return f"{float(v):g}"


def size(w, h):
    return [("Size.Width", num(w)), ("Size.Height", num(h))]


def margins(left=0, top=0, right=0, bottom=0):
    out = []
    for side, v in (("Left", left), ("Top", top), ("Right", right), ("Bottom", bottom)):
        if v:
            out.append((f"Margins.{side}", num(v)))
    return out


def gradient(top, bottom, prefix="Fill"):
    return [
        (f"{prefix}.Kind", "Gradient"),
        (f"{prefix}.Gradient.Points", [[("Color", c(top)), ("Offset", "0")], [("Color", c(bottom)), ("Offset", "1")]]),
    ]


def no_hit():
    return [("HitTest", "False")]


def color_anim(start, stop, trigger, inverse, prop="Fill.Color", duration=0.15):
    return O("TColorAnimation", None, [
        ("PropertyName", q(prop)),
        ("Duration", num(duration)),
        ("StartValue", c(start)),
        ("StopValue", c(stop)),
        ("Trigger", q(trigger)),
        ("TriggerInverse", q(inverse)),
    ])


def opacity_anim(trigger, inverse, start=0, stop=1, duration=0.1):
    return O("TFloatAnimation", None, [
        ("PropertyName", q("Opacity")),
        ("Duration", num(duration)),
        ("StartValue", num(start)),
        ("StopValue", num(stop)),
        ("Trigger", q(trigger)),
        ("TriggerInverse", q(inverse)),
    ])


def focus_glow(p):
    return O("TGlowEffect", None, [
        ("Trigger", q("IsFocused=true")),
        ("Enabled", "False"),
        ("GlowColor", c(p["glow"])),
        ("Softness", "0.2"),
        ("Opacity", "0.9"),
    ])


def focus_ring(p, radius=2):
    """An outline in the focus colour, shown while the control has the focus:
    for looks with no surface of their own to glow around."""
    return O("TRectangle", "focusring", [("Align", "Contents"), *no_hit(), ("Opacity", "0"), ("Fill.Kind", "None"),
                                         ("Stroke.Color", c(p["glow"])), ("Stroke.Thickness", "1.5"),
                                         ("XRadius", num(radius)), ("YRadius", num(radius))],
             [opacity_anim("IsFocused=true", "IsFocused=false")])


def text_part(p, align="Center", style="text", extra=(), wrap=False, color_key="text"):
    props = [("Align", "Client"), *no_hit(),
             ("TextSettings.FontColor", c(p[color_key])),
             ("TextSettings.HorzAlign", align)]
    if wrap:
        props.append(("TextSettings.WordWrap", "True"))
    props += list(extra)
    return O("TText", style, props)


def hover_overlay(p, radius=0, pressed=True, shape="TRectangle", prop_hover=None):
    """A transparent layer that takes the hover colour, and the pressed one."""
    transparent = "00" + p["hover"][2:]
    kids = [color_anim(transparent, prop_hover or p["hover"], "IsMouseOver=true", "IsMouseOver=false")]
    if pressed:
        kids.append(color_anim(prop_hover or p["hover"], p["pressed"], "IsPressed=true", "IsPressed=false"))
    # Inside the outline, so the border stays visible.
    props = [("Align", "Client"), *margins(1, 1, 1, 1), *no_hit(), ("Fill.Color", c(transparent)),
             ("Stroke.Kind", "None")]
    if shape == "TRectangle" and radius:
        props += [("XRadius", num(radius)), ("YRadius", num(radius))]
    return O(shape, "highlight", props, kids)


def framed(p, style, fill_key="field", radius=2, kids=(), glow=False):
    """A field with a border: edits, list boxes, memo."""
    props = [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p[fill_key])), ("Stroke.Color", c(p["border"]))]
    if radius:
        props += [("XRadius", num(radius)), ("YRadius", num(radius))]
    look_kids = list(kids)
    if glow:
        look_kids.append(focus_glow(p))
    return O("TLayout", style, size(100, 22), [O("TRectangle", "background", props), *look_kids])


def button_look(p, style, radius=3, shape="TRectangle", text=True, glyph=None, w=80, h=22):
    bg_props = [("Align", "Contents"), *no_hit(), *gradient(p["control_top"], p["control_bottom"]),
                ("Stroke.Color", c(p["border"]))]
    if shape == "TRectangle":
        bg_props += [("XRadius", num(radius)), ("YRadius", num(radius))]
    kids = [O(shape, "background", bg_props, [hover_overlay(p, radius, shape=shape)])]
    if glyph:
        kids.append(glyph)
    if text:
        kids.append(text_part(p, extra=margins(3, 2, 3, 2)))
    kids.append(focus_glow(p))
    return O("TLayout", style, size(w, h), kids)


def arrow(p, data, style="glyph", w=8, h=8, align="Center", key="text"):
    return O("TPath", style, [("Align", align), *size(w, h), *no_hit(), ("Data", q(data)),
                               ("WrapMode", "Fit"), ("Fill.Color", c(p[key])), ("Stroke.Kind", "None")])


LEFT = "M 8 0 L 8 8 L 0 4 Z"
RIGHT = "M 0 0 L 8 4 L 0 8 Z"
UP = "M 0 8 L 8 8 L 4 0 Z"
DOWN = "M 0 0 L 8 0 L 4 8 Z"
TICK = "M 0 5 L 3.5 8.5 L 10 1.5"


def scroll_button(p, style, data):
    return O("TLayout", style, size(16, 16), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p["field"])),
                                       ("Stroke.Kind", "None")], [hover_overlay(p)]),
        arrow(p, data, w=7, h=7, key="text_dim"),
    ])


def thumb(p, style, radius=3):
    return O("TRectangle", style, [*size(16, 16), *no_hit(), ("XRadius", num(radius)), ("YRadius", num(radius)),
                                   *gradient(p["thumb_top"], p["thumb_bottom"]), ("Stroke.Color", c(p["border"]))],
             [hover_overlay(p, radius, pressed=False, prop_hover=p["hover"])])


def track(p, style):
    return O("TRectangle", style, [*size(100, 16), *no_hit(), ("Fill.Color", c(p["field"])), ("Stroke.Kind", "None")])


def scroll_thumb_color(p):
    """A thumb that stands out from the track in light and dark palettes."""
    field = int(p["field"][2:], 16)
    lum = ((field >> 16) & 0xFF) * 0.3 + ((field >> 8) & 0xFF) * 0.59 + (field & 0xFF) * 0.11
    return p["thumb_top"] if lum < 128 else p["border"]


def scrollbar(p, style, thick=16, small=False):
    """The scroll bar places "minbutton", "maxbutton", "track" and "thumb" itself
    and shows the arrows that fit its orientation."""
    kids = [O("TRectangle", "track", [*no_hit(), ("Fill.Color", c(p["field"])), ("Stroke.Kind", "None")])]
    if not small:
        def end_button(name, glyphs):
            return O("TLayout", name, [*size(thick, thick), *no_hit()],
                     [O("TRectangle", "background", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p["field"])),
                                                     ("Stroke.Kind", "None")], [hover_overlay(p)]),
                      *[arrow(p, data, style=glyph, w=7, h=7, key="text_dim") for glyph, data in glyphs]])
        kids += [end_button("minbutton", [("leftarrow", LEFT), ("uparrow", UP)]),
                 end_button("maxbutton", [("rightarrow", RIGHT), ("downarrow", DOWN)])]
    inset = 2 if small else 3
    kids.append(O("TRectangle", "thumb", [*size(thick, thick - 2 * inset), *margins(inset, inset, inset, inset),
                                          *no_hit(), ("XRadius", num(thick / 2 - inset)),
                                          ("YRadius", num(thick / 2 - inset)),
                                          ("Fill.Color", c(scroll_thumb_color(p))), ("Stroke.Kind", "None")],
                  [hover_overlay(p, thick / 2 - inset, pressed=False, prop_hover=p["hover"])]))
    return O("TLayout", style, size(150, thick), kids)


def panel(p, style, fill_key="surface", stroke=True, radius=0, cls="TRectangle", extra=()):
    props = [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p[fill_key]))]
    props.append(("Stroke.Color", c(p["border"])) if stroke else ("Stroke.Kind", "None"))
    if radius:
        props += [("XRadius", num(radius)), ("YRadius", num(radius))]
    props += list(extra)
    return O("TLayout", style, size(120, 100), [O(cls, "background", props)])


def label(p, style, align="Leading", color_key="text", ring=False):
    kids = [text_part(p, align, wrap=True, color_key=color_key)]
    if ring:  # labels that take the focus (the title bar's caption buttons)
        kids.append(focus_ring(p))
    return O("TLayout", style, size(120, 17), kids)


def checkbox(p, style, round_=False):
    if round_:
        box = O("TEllipse", "background", [("Align", "Center"), *size(16, 16), *no_hit(),
                                           ("Fill.Color", c(p["field"])), ("Stroke.Color", c(p["border"]))],
                [hover_overlay(p, shape="TEllipse", pressed=False),
                 O("TEllipse", "check", [("Align", "Center"), *size(8, 8), *no_hit(), ("Opacity", "0"),
                                         ("Fill.Color", c(p["accent"])), ("Stroke.Kind", "None")],
                   [opacity_anim("IsChecked=true", "IsChecked=false")])])
    else:
        box = O("TRectangle", "background", [("Align", "Center"), *size(16, 16), *no_hit(), ("XRadius", "2"),
                                             ("YRadius", "2"), ("Fill.Color", c(p["field"])),
                                             ("Stroke.Color", c(p["border"]))],
                [hover_overlay(p, 2, pressed=False),
                 O("TPath", "check", [("Align", "Client"), *margins(3, 3, 3, 3), *no_hit(), ("Opacity", "0"),
                                      ("Data", q(TICK)), ("WrapMode", "Fit"), ("Fill.Kind", "None"),
                                      ("Stroke.Color", c(p["accent"])), ("Stroke.Thickness", "2")],
                   [opacity_anim("IsChecked=true", "IsChecked=false")])])
    return O("TLayout", style, size(120, 19), [
        O("TLayout", "box", [("Align", "Left"), ("Size.Width", "20"), *no_hit()], [box, focus_glow(p)]),
        text_part(p, "Leading", extra=margins(left=4)),
    ])


def list_item(p, style, extra_kids=()):
    transparent = "00" + p["selection"][2:]
    return O("TLayout", style, size(120, 19), [
        O("TRectangle", "selection", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(transparent)),
                                      ("Stroke.Kind", "None")],
          [color_anim(transparent, p["selection"], "IsSelected=true", "IsSelected=false", duration=0.1)]),
        *extra_kids,
        text_part(p, "Leading", extra=margins(left=4)),
    ])


def edit(p, style, extra_kids=()):
    return framed(p, style, kids=[*extra_kids,
                                  O("TLayout", "content", [("Align", "Client"), *margins(3, 2, 3, 2), *no_hit()]),
                                  O("TText", "prompt", [("Align", "Client"), ("Visible", "False"), *no_hit(),
                                                        ("TextSettings.FontColor", c(p["text_dim"])),
                                                        ("TextSettings.HorzAlign", "Leading")]),
                                  O("TText", "text", [("Visible", "False"), *no_hit(),
                                                      ("TextSettings.FontColor", c(p["text"]))]),
                                  O("TRectangle", "selection", [("Visible", "False"), *no_hit(),
                                                                ("Fill.Color", c("70" + p["accent"][2:])),
                                                                ("Stroke.Kind", "None")])],
                  glow=True)


def edit_button(p, style, data, w=18):
    return O("TLayout", style, [("Align", "Right"), ("Size.Width", num(w)), *no_hit()],
             [hover_overlay(p), arrow(p, data, w=7, h=7, key="text_dim")])


# ---------------------------------------------------------------- the looks


def looks(p):
    """The 84 entries, in order."""
    bg_rect = lambda style, key="surface", sides=None: O(  # noqa: E731
        "TRectangle", style, [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p[key])),
                              ("Stroke.Color", c(p["border"])), *([("Sides", sides)] if sides else [])])
    e = {}
    e["switchstyle"] = O("TLayout", "switchstyle", size(78, 35), [
        # Rounded ends at the default size (78 x 35): the radius is half the track's height.
        O("TRectangle", "track", [("Align", "Contents"), *margins(2, 4, 2, 4), *no_hit(), ("XRadius", "13.5"),
                                  ("YRadius", "13.5"), ("Fill.Color", c(p["field"])), ("Stroke.Color", c(p["border"]))],
          [color_anim(p["field"], p["accent"], "IsChecked=true", "IsChecked=false", duration=0.2)]),
        O("TEllipse", "thumb", [*size(23, 23), *margins(6, 6, 6, 6), *no_hit(),
                                *gradient(p["thumb_top"], p["thumb_bottom"]), ("Stroke.Color", c(p["border"]))],
          [hover_overlay(p, shape="TEllipse", pressed=False, prop_hover=p["hover"])]),
        focus_glow(p),
    ])
    e["thumbbarstyle"] = O("TLayout", "thumbbarstyle", size(20, 20), [thumb(p, "thumb")])
    e["scrollbarvtrackstyle"] = O("TLayout", "scrollbarvtrackstyle", size(16, 100), [track(p, "track")])
    e["scrollbarhtrackstyle"] = O("TLayout", "scrollbarhtrackstyle", size(100, 16), [track(p, "track")])
    e["scrollbarleftbutton"] = scroll_button(p, "scrollbarleftbutton", LEFT)
    e["scrollbarrightbutton"] = scroll_button(p, "scrollbarrightbutton", RIGHT)
    e["scrollbartopbutton"] = scroll_button(p, "scrollbartopbutton", UP)
    e["scrollbarbottombutton"] = scroll_button(p, "scrollbarbottombutton", DOWN)
    e["hthumbstyle"] = O("TLayout", "hthumbstyle", size(20, 16), [thumb(p, "thumb")])
    e["vthumbstyle"] = O("TLayout", "vthumbstyle", size(16, 20), [thumb(p, "thumb")])
    e["trackstyle"] = O("TLayout", "trackstyle", size(100, 16), [track(p, "track")])
    e["trackbarstyle"] = O("TLayout", "trackbarstyle", size(100, 20), [
        O("TRectangle", "track", [("Size.Height", "4"), *no_hit(), ("XRadius", "2"), ("YRadius", "2"),
                                  ("Fill.Color", c(p["field"])), ("Stroke.Color", c(p["border"]))]),
        O("TRectangle", "highlight", [("Size.Height", "4"), *no_hit(), ("XRadius", "2"), ("YRadius", "2"),
                                      ("Fill.Color", c(p["accent"])), ("Stroke.Kind", "None")]),
        O("TRectangle", "thumb", [*size(12, 20), *no_hit(), ("XRadius", "3"), ("YRadius", "3"),
                                  *gradient(p["thumb_top"], p["thumb_bottom"]), ("Stroke.Color", c(p["border"]))],
          [hover_overlay(p, 3, pressed=False, prop_hover=p["hover"])]),
        focus_glow(p),
    ])
    e["scrollbarstyle"] = scrollbar(p, "scrollbarstyle")
    e["smallscrollbarhtrackstyle"] = O("TLayout", "smallscrollbarhtrackstyle", size(100, 8), [track(p, "track")])
    e["smallscrollbarvtrackstyle"] = O("TLayout", "smallscrollbarvtrackstyle", size(8, 100), [track(p, "track")])
    e["smallscrollbarstyle"] = scrollbar(p, "smallscrollbarstyle", thick=8, small=True)
    e["scrollboxstyle"] = O("TLayout", "scrollboxstyle", size(120, 100), [
        O("TLayout", "content", [("Align", "Client"), *no_hit()])])
    e["framedscrollboxstyle"] = framed(p, "framedscrollboxstyle", radius=0, kids=[
        O("TLayout", "content", [("Align", "Client"), *margins(1, 1, 1, 1), *no_hit()])])
    e["backgroundstyle"] = O("TRectangle", "backgroundstyle", [*size(50, 50), *no_hit(),
                                                                ("Fill.Color", c(p["background"])),
                                                                ("Stroke.Kind", "None")])
    e["multiviewstyle"] = panel(p, "multiviewstyle", stroke=False)
    e["panelstyle"] = panel(p, "panelstyle", radius=2)
    e["calloutpanelstyle"] = panel(p, "calloutpanelstyle", cls="TCalloutRectangle", radius=2,
                                   extra=[("CalloutWidth", "23"), ("CalloutLength", "11")])
    e["calendarstyle"] = O("TLayout", "calendarstyle", size(220, 180), [
        bg_rect("background", "field"),
        O("TLayout", "header", [("Align", "Top"), ("Size.Height", "24"), *no_hit()],
          [text_part(p, style="text"),
           O("TLayout", "prior", [("Align", "Left"), ("Size.Width", "24"), *no_hit()], [arrow(p, LEFT)]),
           O("TLayout", "next", [("Align", "Right"), ("Size.Width", "24"), *no_hit()], [arrow(p, RIGHT)])]),
        O("TLayout", "days", [("Align", "Client"), *no_hit()]),
    ])
    e["calendarlabelstyle"] = label(p, "calendarlabelstyle", "Center")
    e["statusbarstyle"] = O("TLayout", "statusbarstyle", size(200, 22), [bg_rect("background", sides="[Top]")])
    e["toolbarstyle"] = O("TLayout", "toolbarstyle", size(200, 40), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(), *gradient(p["control_top"], p["surface"]),
                                       ("Stroke.Color", c(p["border"])), ("Sides", "[Bottom]")])])
    e["expandercheckboxstyle"] = checkbox(p, "expandercheckboxstyle")
    e["expanderstyle"] = O("TLayout", "expanderstyle", size(200, 125), [
        O("TRectangle", "content", [("Align", "Contents"), *margins(top=24), *no_hit(),
                                    ("Fill.Color", c(p["surface"])), ("Stroke.Color", c(p["border"]))]),
        O("TRectangle", "header", [("Align", "Top"), ("Size.Height", "25"), *no_hit(),
                                   *gradient(p["control_top"], p["control_bottom"]),
                                   ("Stroke.Color", c(p["border"]))], [
            hover_overlay(p, pressed=False),
            O("TLayout", "button", [("Align", "Left"), ("Size.Width", "22"), *no_hit()],
              [arrow(p, RIGHT, style="arrowright"), arrow(p, DOWN, style="arrowdown")]),
            O("TLayout", "checkbox", [("Align", "Left"), ("Size.Width", "18"), *no_hit()], [
                O("TRectangle", "box", [("Align", "Center"), *size(14, 14), *no_hit(), ("XRadius", "2"),
                                        ("YRadius", "2"), ("Fill.Color", c(p["field"])),
                                        ("Stroke.Color", c(p["border"]))], [
                    O("TPath", "check", [("Align", "Client"), *margins(3, 3, 3, 3), *no_hit(), ("Data", q(TICK)),
                                         ("WrapMode", "Fit"), ("Fill.Kind", "None"), ("Stroke.Color", c(p["accent"])),
                                         ("Stroke.Thickness", "2")])])]),
            text_part(p, "Leading", extra=margins(left=4)),
        ]),
    ])
    e["groupboxstyle"] = O("TLayout", "groupboxstyle", size(120, 100), [
        O("TRectangle", "background", [("Align", "Contents"), *margins(top=8), *no_hit(), ("Fill.Kind", "None"),
                                       ("Stroke.Color", c(p["text_dim"])), ("XRadius", "2"), ("YRadius", "2")]),
        O("TLayout", "header", [("Align", "Top"), ("Size.Height", "17"), *margins(left=8), *no_hit()],
          [text_part(p, "Leading")]),
    ])
    e["imagecontrolstyle"] = framed(p, "imagecontrolstyle", kids=[
        O("TImage", "image", [("Align", "Client"), *margins(4, 4, 4, 4), *no_hit()])], glow=True)
    e["buttonstyle"] = button_look(p, "buttonstyle")
    e["colorbuttonstyle"] = button_look(p, "colorbuttonstyle", text=False, glyph=O(
        "TRectangle", "fill", [("Align", "Client"), *margins(4, 4, 4, 4), *no_hit(), ("Fill.Color", "claWhite"),
                               ("Stroke.Color", c(p["border"]))]))
    e["circlebuttonstyle"] = button_look(p, "circlebuttonstyle", shape="TEllipse", w=32, h=32)
    e["cornerbuttonstyle"] = button_look(p, "cornerbuttonstyle", radius=6)
    e["speedbuttonstyle"] = O("TLayout", "speedbuttonstyle", size(24, 24), [
        hover_overlay(p, 2), text_part(p), focus_glow(p)])
    e["arcdialstyle"] = O("TLayout", "arcdialstyle", size(40, 40), [
        O("TEllipse", "background", [("Align", "Contents"), *no_hit(), *gradient(p["thumb_top"], p["thumb_bottom"]),
                                     ("Stroke.Color", c(p["border"]))]),
        O("TLine", "thumb", [("Align", "Center"), *size(2, 16), ("LineType", "Left"), *no_hit(),
                             ("Stroke.Color", c(p["accent"])), ("Stroke.Thickness", "2")]),
        focus_glow(p),
    ])
    e["splitterstyle"] = O("TLayout", "splitterstyle", size(6, 100), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p["surface"])),
                                       ("Stroke.Kind", "None")], [hover_overlay(p, pressed=False)])])
    e["editstyle"] = edit(p, "editstyle")
    e["transparentbuttonstyle"] = O("TLayout", "transparentbuttonstyle", size(80, 22), [
        hover_overlay(p, 3), text_part(p), focus_glow(p)])
    e["transparentcirclebuttonstyle"] = O("TLayout", "transparentcirclebuttonstyle", size(32, 32), [
        hover_overlay(p, shape="TEllipse"), text_part(p), focus_glow(p)])
    e["spinboxstyle"] = edit(p, "spinboxstyle", [
        edit_button(p, "plusbutton", UP), edit_button(p, "minusbutton", DOWN)])
    e["clearingeditstyle"] = edit(p, "clearingeditstyle", [
        O("TLayout", "clearbutton", [("Align", "Right"), ("Size.Width", "18"), *no_hit()], [
            hover_overlay(p),
            arrow(p, "M 0 1 L 1 0 L 4 3 L 7 0 L 8 1 L 5 4 L 8 7 L 7 8 L 4 5 L 1 8 L 0 7 L 3 4 Z", w=7, h=7,
                  key="text_dim")])])
    e["popupboxstyle"] = button_look(p, "popupboxstyle", glyph=O(
        "TLayout", "arrowbox", [("Align", "Right"), ("Size.Width", "16"), *no_hit()], [arrow(p, DOWN, w=7, h=7)]))
    e["memostyle"] = framed(p, "memostyle", kids=[
        O("TLayout", "content", [("Align", "Client"), *margins(3, 3, 3, 3), *no_hit()]),
        O("TText", "text", [("Visible", "False"), *no_hit(), ("TextSettings.FontColor", c(p["text"]))])],
        glow=True)
    e["numberboxstyle"] = edit(p, "numberboxstyle")
    e["labelstyle"] = label(p, "labelstyle", ring=True)
    e["valuelabelstyle"] = label(p, "valuelabelstyle", "Trailing")
    e["listboxstyle"] = framed(p, "listboxstyle", radius=0, kids=[
        O("TLayout", "content", [("Align", "Client"), *margins(1, 1, 1, 1), *no_hit()]),
        O("TLayout", "vscrollbar", [("Align", "Right"), ("Size.Width", "8"), *margins(0, 1, 1, 1), *no_hit()])],
        glow=True)
    e["listboxplainheader"] = O("TLayout", "listboxplainheader", size(120, 22), [
        bg_rect("background", sides="[Bottom]"), text_part(p, "Leading", extra=margins(left=4))])
    e["listboxfooter"] = O("TLayout", "listboxfooter", size(120, 22), [
        bg_rect("background", sides="[Top]"), text_part(p, "Leading", extra=margins(left=4), color_key="text_dim")])
    e["transparentlistboxstyle"] = O("TLayout", "transparentlistboxstyle", size(120, 100), [
        O("TLayout", "content", [("Align", "Client"), *no_hit()])])
    e["colorlistboxitemstyle"] = list_item(p, "colorlistboxitemstyle", [
        O("TRectangle", "color", [("Align", "Left"), ("Size.Width", "24"), *margins(3, 3, 3, 3), *no_hit(),
                                  ("Fill.Color", "claWhite"), ("Stroke.Color", c(p["border"]))])])
    e["listboxitemstyle"] = list_item(p, "listboxitemstyle")
    e["tabitemstyle"] = O("TLayout", "tabitemstyle", size(80, 24), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p["surface"])),
                                       ("Stroke.Color", c(p["border"])), ("Sides", "[Top, Left, Right]")],
          [color_anim(p["surface"], p["selection"], "IsSelected=true", "IsSelected=false", duration=0.1)]),
        text_part(p),
    ])
    e["checkboxstyle"] = checkbox(p, "checkboxstyle")
    e["radiobuttonstyle"] = checkbox(p, "radiobuttonstyle", round_=True)
    e["progressbarstyle"] = O("TLayout", "progressbarstyle", size(100, 20), [
        O("TRectangle", "track", [("Align", "Contents"), *no_hit(), ("XRadius", "2"), ("YRadius", "2"),
                                  ("Fill.Color", c(p["field"])), ("Stroke.Color", c(p["border"]))]),
        O("TRectangle", "indicator", [("Align", "Left"), ("Size.Width", "0"), *margins(1, 1, 1, 1), *no_hit(),
                                      ("XRadius", "1"), ("YRadius", "1"), ("Fill.Color", c(p["accent"])),
                                      ("Stroke.Kind", "None")]),
    ])
    e["sizegripstyle"] = O("TLayout", "sizegripstyle", size(16, 16), [
        O("TPath", "grip", [("Align", "Contents"), *no_hit(), ("Data", q("M 12 4 L 4 12 M 12 8 L 8 12")),
                            ("WrapMode", "Fit"), ("Fill.Kind", "None"), ("Stroke.Color", c(p["text_dim"]))])])
    e["comboboxstyle"] = button_look(p, "comboboxstyle", glyph=O(
        "TLayout", "arrowbox", [("Align", "Right"), ("Size.Width", "16"), *no_hit()], [arrow(p, DOWN, w=7, h=7)]))
    e["comboeditstyle"] = edit(p, "comboeditstyle", [edit_button(p, "arrow", DOWN)])
    e["combopopupstyle"] = O("TLayout", "combopopupstyle", size(120, 100), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p["surface"])),
                                       ("Stroke.Color", c(p["border"]))]),
        O("TShadowEffect", None, [("Distance", "2"), ("Softness", "0.3"), ("Opacity", "0.5")]),
    ])
    e["expanderbuttonstyle"] = O("TLayout", "expanderbuttonstyle", size(18, 18), [
        hover_overlay(p, 2, pressed=False), arrow(p, RIGHT, style="arrow"),
        O("TPath", "arrowexpanded", [("Align", "Center"), *size(8, 8), *no_hit(), ("Visible", "False"),
                                     ("Data", q(DOWN)), ("WrapMode", "Fit"), ("Fill.Color", c(p["text"])),
                                     ("Stroke.Kind", "None")])])
    e["treeviewstyle"] = framed(p, "treeviewstyle", radius=0, kids=[
        O("TLayout", "content", [("Align", "Client"), *margins(1, 1, 1, 1), *no_hit()])], glow=True)
    e["treeviewitemstyle"] = list_item(p, "treeviewitemstyle", [
        O("TLayout", "button", [("Align", "Left"), ("Size.Width", "16"), *no_hit()], [arrow(p, RIGHT, w=6, h=6)])])
    e["treeviewexpanderbuttonstyle"] = O("TLayout", "treeviewexpanderbuttonstyle", size(16, 16), [
        arrow(p, RIGHT, w=6, h=6)])
    e["tabdotstyle"] = O("TLayout", "tabdotstyle", size(10, 10), [
        O("TEllipse", "dot", [("Align", "Center"), *size(6, 6), *no_hit(), ("Fill.Color", c(p["text_dim"])),
                              ("Stroke.Kind", "None")],
          [color_anim(p["text_dim"], p["accent"], "IsSelected=true", "IsSelected=false", duration=0.1)])])
    e["tabcontrolstyle"] = O("TLayout", "tabcontrolstyle", size(200, 150), [
        O("TLayout", "tabs", [("Align", "Top"), ("Size.Height", "24"), *no_hit()]),
        O("TRectangle", "background", [("Align", "Client"), *no_hit(), ("Fill.Color", c(p["surface"])),
                                       ("Stroke.Color", c(p["border"]))])])
    e["droptargetstyle"] = O("TLayout", "droptargetstyle", size(120, 80), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p["field"])),
                                       ("Stroke.Color", c(p["text_dim"])), ("Stroke.Dash", "Dash"),
                                       ("XRadius", "4"), ("YRadius", "4")]),
        text_part(p, wrap=True)])
    e["textcellstyle"] = O("TLayout", "textcellstyle", size(80, 22), [
        O("TLayout", "content", [("Align", "Client"), *margins(2, 1, 2, 1), *no_hit()]),
        text_part(p, "Leading", extra=margins(left=2))])
    e["checkcellstyle"] = checkbox(p, "checkcellstyle")
    e["progresscellstyle"] = O("TLayout", "progresscellstyle", size(80, 22), [
        O("TRectangle", "indicator", [("Align", "Left"), ("Size.Width", "0"), *margins(2, 4, 2, 4), *no_hit(),
                                      ("Fill.Color", c(p["accent"])), ("Stroke.Kind", "None")])])
    e["popupcellstyle"] = O("TLayout", "popupcellstyle", size(80, 22), [
        text_part(p, "Leading", extra=margins(left=2)),
        O("TLayout", "arrowbox", [("Align", "Right"), ("Size.Width", "16"), *no_hit()], [arrow(p, DOWN, w=7, h=7)])])
    e["imagecellstyle"] = O("TLayout", "imagecellstyle", size(40, 22), [
        O("TImage", "image", [("Align", "Client"), *margins(1, 1, 1, 1), *no_hit()])])
    e["headeritemstyle"] = O("TLayout", "headeritemstyle", size(80, 22), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(),
                                       *gradient(p["control_top"], p["control_bottom"]),
                                       ("Stroke.Color", c(p["border"])), ("Sides", "[Right, Bottom]")],
          [hover_overlay(p)]),
        text_part(p, "Leading", extra=margins(left=4))])
    e["gridstyle"] = framed(p, "gridstyle", radius=0, kids=[
        O("TLayout", "header", [("Align", "Top"), ("Size.Height", "22"), *no_hit()]),
        O("TLayout", "content", [("Align", "Client"), *margins(1, 1, 1, 1), *no_hit()])], glow=True)
    e["menubarstyle"] = O("TLayout", "menubarstyle", size(200, 24), [bg_rect("background", sides="[Bottom]")])
    e["menuviewstyle"] = O("TLayout", "menuviewstyle", size(150, 100), [
        O("TRectangle", "background", [("Align", "Contents"), *no_hit(), ("Fill.Color", c(p["surface"])),
                                       ("Stroke.Color", c(p["border"]))]),
        O("TLayout", "content", [("Align", "Client"), *margins(2, 2, 2, 2), *no_hit()]),
        O("TShadowEffect", None, [("Distance", "2"), ("Softness", "0.3"), ("Opacity", "0.5")]),
    ])
    e["menubaritemstyle"] = O("TLayout", "menubaritemstyle", size(60, 24), [
        hover_overlay(p, pressed=False), text_part(p, extra=margins(6, 0, 6, 0))])
    e["menuitemstyle"] = O("TLayout", "menuitemstyle", size(150, 24), [
        hover_overlay(p, pressed=False),
        O("TImage", "glyph", [("Align", "Left"), ("Size.Width", "20"), *margins(2, 2, 2, 2), *no_hit()]),
        O("TLayout", "submenu", [("Align", "Right"), ("Size.Width", "16"), *no_hit()], [arrow(p, RIGHT, w=6, h=6)]),
        O("TText", "shortcut", [("Align", "Right"), ("Size.Width", "50"), *no_hit(),
                                ("TextSettings.FontColor", c(p["text_dim"])), ("TextSettings.HorzAlign", "Trailing")]),
        text_part(p, "Leading", extra=margins(left=4)),
    ])
    e["menuseparatorstyle"] = O("TLayout", "menuseparatorstyle", [*size(150, 8), *margins(1, 1, 1, 1)], [
        O("TLine", "line", [("Align", "Top"), ("Size.Height", "1"), *margins(3, 2, 3, 0), *no_hit(),
                            ("LineType", "Top"), ("Stroke.Color", "claSilver")])])
    e["aniindicatorstyle"] = O("TLayout", "aniindicatorstyle", size(32, 32), [
        O("TEllipse", "indicator", [("Align", "Contents"), *margins(2, 2, 2, 2), *no_hit(), ("Fill.Kind", "None"),
                                    ("Stroke.Color", c(p["accent"])), ("Stroke.Thickness", "3"),
                                    ("Stroke.Dash", "Dash")])])
    e["timeeditstyle"] = edit(p, "timeeditstyle", [edit_button(p, "arrow", DOWN)])
    e["dateeditstyle"] = edit(p, "dateeditstyle", [edit_button(p, "arrow", DOWN)])
    e["spineditbutton"] = button_look(p, "spineditbutton", radius=2, w=18, h=18)
    return e


ORDER = """switchstyle thumbbarstyle scrollbarvtrackstyle scrollbarhtrackstyle scrollbarleftbutton
scrollbarrightbutton scrollbartopbutton scrollbarbottombutton hthumbstyle vthumbstyle trackstyle trackbarstyle
scrollbarstyle smallscrollbarhtrackstyle smallscrollbarvtrackstyle smallscrollbarstyle scrollboxstyle
framedscrollboxstyle backgroundstyle multiviewstyle panelstyle calloutpanelstyle calendarstyle calendarlabelstyle
statusbarstyle toolbarstyle expandercheckboxstyle expanderstyle groupboxstyle imagecontrolstyle buttonstyle
colorbuttonstyle circlebuttonstyle cornerbuttonstyle speedbuttonstyle arcdialstyle splitterstyle editstyle
transparentbuttonstyle transparentcirclebuttonstyle spinboxstyle clearingeditstyle popupboxstyle memostyle
numberboxstyle labelstyle valuelabelstyle listboxstyle listboxplainheader listboxfooter transparentlistboxstyle
colorlistboxitemstyle listboxitemstyle tabitemstyle checkboxstyle radiobuttonstyle progressbarstyle sizegripstyle
comboboxstyle comboeditstyle combopopupstyle expanderbuttonstyle treeviewstyle treeviewitemstyle
treeviewexpanderbuttonstyle tabdotstyle tabcontrolstyle droptargetstyle textcellstyle checkcellstyle
progresscellstyle popupcellstyle imagecellstyle headeritemstyle gridstyle menubarstyle menuviewstyle
menubaritemstyle menuitemstyle menuseparatorstyle aniindicatorstyle timeeditstyle dateeditstyle
spineditbutton""".split()


def extra_looks(p):
    """Looks beyond the 84, for controls the main window's book leaves to the
    default style (the book keeps exactly its 84 entries)."""
    magnifier = O("TLayout", "glyph", [("Align", "Center"), *size(12, 12), *no_hit()], [
        O("TEllipse", "lens", [("Position.X", "0.75"), ("Position.Y", "0.75"), *size(8, 8), *no_hit(),
                               ("Fill.Kind", "None"), ("Stroke.Color", c(p["text_dim"])),
                               ("Stroke.Thickness", "1.5")]),
        O("TPath", "handle", [*size(12, 12), *no_hit(), ("Data", q("M 7.5 7.5 L 11.5 11.5")),
                              ("WrapMode", "Original"), ("Fill.Kind", "None"), ("Stroke.Color", c(p["text_dim"])),
                              ("Stroke.Thickness", "2"), ("Stroke.Cap", "Round")]),
    ])
    return {
        "searcheditbuttonstyle": O("TLayout", "searcheditbuttonstyle", size(24, 20), [
            hover_overlay(p, 2), magnifier]),
    }


# Style files that hold exactly the 84 looks and nothing more.
EXACT = {"resources/styles/dark.style"}


def container(palette, extras=True):
    e = looks(palette)
    assert list(e) == ORDER, "the looks must be listed in ORDER"
    names = list(ORDER)
    if extras:
        more = extra_looks(palette)
        e.update(more)
        names += list(more)
    entries = [(name, (e[name].render() + "\n").encode("utf-8")) for name in names]
    head = "FMX_STYLE 2.5\n" + "".join(f"{n} {len(b)}\n" for n, b in entries) + "\n"
    return head.encode("ascii") + b"".join(b for _, b in entries)


OUTPUTS = {
    "fmx/resources/default.style": LIGHT,
    "resources/styles/dark.style": DARK,
    "resources/styles/blue.style": BLUE,
    "resources/styles/warm.style": WARM,
}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for rel, palette in OUTPUTS.items():
        path = os.path.join(ROOT, rel)
        data = container(palette, extras=rel not in EXACT)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        if check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote", rel)
    if stale:
        print("out of date:", ", ".join(stale), "(run python3 tools/make_styles.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
