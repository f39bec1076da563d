"""The crane panel ("controller") and its buttons: four direction buttons and the drop
button, each with a held look (_down) for the sprite button's image collection.

Button places on the panel (local to its centre): up (0, 1.2), left (-0.85, 0.4),
right (0.85, 0.4), down (0, -0.4), drop (0, -1.35).
"""

import ui_svg as s
from art_svg import OUT, THIN, Pic, ink, rounded_poly

PANEL, PANEL_DEEP = "#3f7fe0", "#2a5bb8"


def panel():
    p = Pic(3.2, 3.9)
    # two straps it hangs from when it slides down from above
    for x in (-1.0, 1.0):
        p.rect(x - 0.07, 1.6, x + 0.07, 1.95, 0.03, **ink("#9aa5b4", THIN))
    p.rect(-1.55, -1.9, 1.55, 1.78, 0.32, **ink(p.linear("pb", [(0, "#6aa0ff"), (1, PANEL_DEEP)])))
    p.rect(-1.4, -1.76, 1.4, 1.64, 0.24, fill="none", stroke=s.YELLOW, sw=0.06)
    # recesses under the cross of direction buttons and under the drop button
    cross = [(-0.42, 1.64), (0.42, 1.64), (0.42, 0.82), (1.3, 0.82), (1.3, -0.02), (0.42, -0.02),
             (0.42, -0.82), (-0.42, -0.82), (-0.42, -0.02), (-1.3, -0.02), (-1.3, 0.82), (-0.42, 0.82)]
    p.path(rounded_poly(p, cross, 0.16), fill="#1f4594", stroke="#5d8fe8", sw=0.03)
    p.circle(0, 0.4, 0.2, fill="#2c56aa")
    p.circle(0, 0.4, 0.09, fill=s.YELLOW)
    p.circle(0, -1.35, 0.56, fill="#1f4594", stroke="#5d8fe8", sw=0.03)
    for x, y in ((-1.28, 1.5), (1.28, 1.5), (-1.28, -1.62), (1.28, -1.62)):
        p.circle(x, y, 0.07, **ink("#dfe6ef", 0.025))
        p.line(x - 0.04, y, x + 0.04, y, stroke="#6b7789", sw=0.02)
    return p


def arrow_points(direction):
    pts = [(-0.09, -0.2), (0.09, -0.2), (0.09, 0.0), (0.2, 0.0), (0, 0.22), (-0.2, 0.0), (-0.09, 0.0)]
    turn = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, -y),
            "left": lambda x, y: (-y, x), "right": lambda x, y: (y, x)}[direction]
    return [turn(x, y) for x, y in pts]


def direction_button(direction, held):
    p = Pic(0.8, 0.8)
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
    p = Pic(0.95, 0.95)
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

