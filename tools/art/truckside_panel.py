"""The crane panel ("controller") and its buttons: four direction buttons and the drop
button, each with a held look (_down) for the sprite button's image collection.

The panel's picture, its box around the panel's origin and the button places and sizes
come from truckside_geometry (PANEL_BOX, BUTTONS): every button is big enough for a small
finger on a phone (at least an eighth of the view tall).
"""

import ui_svg as s
from art_svg import OUT, THIN, framed, ink, rounded_poly
import truckside_geometry as geo

PANEL, PANEL_DEEP = "#3f7fe0", "#2a5bb8"


def panel():
    x0, y0, x1, y1 = geo.PANEL_BOX
    p = framed(geo.PANEL_BOX)
    at = {name: (pos[0], pos[1], size[0]) for name, pos, img, size, down, up in geo.BUTTONS}
    top = y1 - 0.3  # the straps hang above the body
    # two straps it hangs from when it slides down from above
    cx = (x0 + x1) / 2
    for x in (cx - 1.2, cx + 1.2):
        p.rect(x - 0.08, top - 0.2, x + 0.08, y1 - 0.02, 0.03, **ink("#9aa5b4", THIN))
    p.rect(x0 + 0.05, y0 + 0.05, x1 - 0.05, top, 0.4, **ink(p.linear("pb", [(0, "#6aa0ff"), (1, PANEL_DEEP)])))
    p.rect(x0 + 0.22, y0 + 0.22, x1 - 0.22, top - 0.17, 0.3, fill="none", stroke=s.YELLOW, sw=0.07)
    # recesses under the cross of direction buttons and under the drop button
    ux, uy, b = at["btnUp"]
    dx, dy, _ = at["btnDown"]
    lx, ly, _ = at["btnLeft"]
    rx, _, _ = at["btnRight"]
    h = b / 2 + 0.08
    cross = [(ux - h, uy + h), (ux + h, uy + h), (ux + h, ly + h), (rx + h, ly + h), (rx + h, ly - h),
             (dx + h, ly - h), (dx + h, dy - h), (dx - h, dy - h), (dx - h, ly - h), (lx - h, ly - h),
             (lx - h, ly + h), (ux - h, ly + h)]
    p.path(rounded_poly(p, cross, 0.2), fill="#1f4594", stroke="#5d8fe8", sw=0.035)
    p.circle(ux, ly, 0.22, fill="#2c56aa")
    p.circle(ux, ly, 0.1, fill=s.YELLOW)
    ox, oy, d = at["btnDrop"]
    p.circle(ox, oy, d / 2 + 0.1, fill="#1f4594", stroke="#5d8fe8", sw=0.035)
    for x, y in ((x0 + 0.4, top - 0.35), (x1 - 0.4, top - 0.35), (x0 + 0.4, y0 + 0.4), (x1 - 0.4, y0 + 0.4)):
        p.circle(x, y, 0.08, **ink("#dfe6ef", 0.03))
        p.line(x - 0.045, y, x + 0.045, y, stroke="#6b7789", sw=0.025)
    return p


def _size(name):
    return next(size for n, pos, img, size, down, up in geo.BUTTONS if n == name)


def arrow_points(direction):
    pts = [(-0.09, -0.2), (0.09, -0.2), (0.09, 0.0), (0.2, 0.0), (0, 0.22), (-0.2, 0.0), (-0.09, 0.0)]
    turn = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, -y),
            "left": lambda x, y: (-y, x), "right": lambda x, y: (y, x)}[direction]
    return [turn(x, y) for x, y in pts]


def direction_button(direction, held):
    """Drawn at 0.8 units and scaled to the button's size."""
    p = framed((-0.4, -0.4, 0.4, 0.4), _size("btnUp")[0] / 0.8)
    dy = -0.03 if held else 0.0
    top, bottom = ("#ffb347", s.ORANGE_DEEP) if not held else (s.ORANGE_DEEP, "#c76400")
    if not held:
        p.rect(-0.35, -0.37, 0.35, 0.31, 0.15, fill="#b35800")
    p.rect(-0.35, -0.34 + dy, 0.35, 0.36 + dy, 0.15, **ink(p.linear("b", [(0, top), (1, bottom)]), OUT))
    if not held:
        p.rect(-0.25, 0.2, 0.2, 0.27, 0.035, fill="#ffd59a")
    p.poly([(x, y + dy) for x, y in arrow_points(direction)], **ink("#ffffff", THIN))
    return p


def drop_button(held):
    """Drawn at 0.95 units and scaled to the button's size."""
    p = framed((-0.475, -0.475, 0.475, 0.475), _size("btnDrop")[0] / 0.95)
    dy = -0.03 if held else 0.0
    top, bottom = ("#ff8379", s.RED_DEEP) if not held else (s.RED_DEEP, "#b8241c")
    if not held:
        p.circle(0, -0.03, 0.42, fill="#a3221b")
    p.circle(0, dy, 0.42, **ink(p.linear("d", [(0, top), (1, bottom)]), OUT))
    if not held:
        p.ellipse(-0.12, 0.22, 0.14, 0.07, fill="#ffc2bc")
    # a part going down onto its place: arrow over a bar
    p.poly([(x * 0.9, y * 0.9 + 0.06 + dy) for x, y in arrow_points("down")], **ink("#ffffff", THIN))
    p.rect(-0.22, -0.25 + dy, 0.22, -0.15 + dy, 0.04, **ink("#ffffff", THIN))
    return p


IMAGES = {"panel": panel}
for _d in ("up", "down", "left", "right"):
    IMAGES["btn_" + _d] = (lambda d: lambda: direction_button(d, False))(_d)
    IMAGES["btn_" + _d + "_down"] = (lambda d: lambda: direction_button(d, True))(_d)
IMAGES["btn_drop"] = lambda: drop_button(False)
IMAGES["btn_drop_down"] = lambda: drop_button(True)

