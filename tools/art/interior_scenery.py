"""The interior station's scenery: the cab cut open along its near side (facing right) on a
sunny road, with the glow of the presentation spot, and the three guide-line trails.

The background is 15 x 10 units centred on the world origin, so its drawing coordinates are
world coordinates; places come from interior_geometry.
"""

import math

import interior_geometry as geo
import ui_svg as s
from art_svg import OUT, THIN, Pic, chrome, ink, rounded_poly

TYRE = "#363b57"
WALL, WALL_DEEP = "#fff3d6", "#f5dfb0"
SLEEPER, SLEEPER_DEEP = "#dfe6ff", "#c4cff5"
FLOOR, FLOOR_DEEP = "#6f7fa8", "#55648c"
CAB, CAB_DEEP = "#ff6f61", s.RED_DEEP


def _hills(p, x0, x1, y, gid, bottom):
    """Rolling green hills across x0 .. x1 about height y, filled down to `bottom`."""
    d = p.d().M(x0, bottom)
    d.L(x0, y + 0.25).C(x0 + 1.0, y + 0.75, x0 + 1.8, y - 0.05, (x0 + x1) / 2, y + 0.35)
    d.C((x0 + x1) / 2 + 1.0, y + 0.8, x1 - 0.8, y, x1, y + 0.3).L(x1, bottom).Z()
    p.path(d, fill=p.linear(gid, [(0, "#9be07a"), (1, s.GREEN)]))


def _cloud(p, x, y, k=1.0):
    for dx, dy, r in ((-0.3, 0, 0.22), (0, 0.1, 0.3), (0.32, 0, 0.22)):
        p.circle(x + dx * k, y + dy * k, r * k, fill="#ffffff")
    p.rect(x - 0.35 * k, y - 0.2 * k, x + 0.35 * k, y, 0.05, fill="#ffffff")


def _tree(p, x, y):
    p.rect(x - 0.06, y, x + 0.06, y + 0.4, 0.02, fill="#a8743f")
    p.circle(x, y + 0.55, 0.28, **ink("#56b845", THIN))


def bg_cab():
    p = Pic(15.0, 10.0)
    # the day outside: sky, far hills, the road the truck stands on
    p.rect(-7.5, -5, 7.5, 5, 0, fill=p.linear("sky", [(0, s.SKY), (0.7, s.SKY_PALE), (1, "#e9f8ff")]))
    _hills(p, -7.5, 7.5, -3.9, "hillsFar", -4.6)
    p.rect(-7.5, -5.0, 7.5, -4.55, 0, fill="#8d97ab")
    p.rect(-7.5, -4.6, 7.5, -4.5, 0, fill="#c6ccd8")
    for x in range(-7, 8, 3):
        p.rect(x - 0.5, -4.82, x + 0.5, -4.72, 0.03, fill="#ffffff")
    # under the cab: chassis rail, fuel tank, steps and the front tyre (tucked under the body)
    p.rect(-7.5, -4.05, 5.9, -3.6, 0.1, **ink("#4c5573"))
    p.rect(-3.2, -4.45, -1.0, -3.75, 0.3, **ink(chrome(p, "tank")))
    p.rect(-2.9, -4.2, -1.3, -4.12, 0.03, fill="#9aa8bb")
    wx, wy, wr = geo.WHEEL_AXLE
    p.circle(wx, wy, wr, **ink(TYRE))
    p.circle(wx, wy, wr * 0.55, **ink(chrome(p, "rim"), THIN))
    p.circle(wx, wy, wr * 0.2, fill="#6b7789")
    for k in range(6):
        a = math.pi * k / 3
        p.circle(wx + wr * 0.38 * math.cos(a), wy + wr * 0.38 * math.sin(a), 0.04, fill="#6b7789")
    # the cab body: red walls around the cut, roof lights, the windscreen seen from the side
    outer = [(-7.35, -3.7), (6.8, -3.7), (7.1, -2.9), (7.1, 0.5), (6.88, 4.4), (6.4, 4.85), (-7.35, 4.85)]
    p.path(rounded_poly(p, outer, 0.3), **ink(p.linear("cab", [(0, CAB), (1, CAB_DEEP)]), OUT))
    p.rect(-7.3, -3.55, 6.95, -3.38, 0.05, fill=s.YELLOW)
    for x in (-5.5, -3.0, -0.5, 2.0):
        p.rect(x - 0.22, 4.85, x + 0.22, 4.98, 0.05, **ink(s.ORANGE, 0.025))
    glass = [(6.55, 0.95), (7.08, 0.6), (6.87, 4.32), (6.3, 4.38)]
    p.path(rounded_poly(p, glass, 0.06), **ink(p.linear("ws", [(0, "#e8f8ff"), (1, "#8fd8ff")], 0, 0, 1, 0), THIN))
    p.line(6.7, 1.3, 6.62, 2.2, stroke="#ffffff", sw=0.05)
    p.line(6.85, 1.2, 6.8, 1.7, stroke="#ffffff", sw=0.04)
    # inside: the far wall, ceiling and floor
    inner = [(geo.BACK, geo.FLOOR), (geo.FRONT, geo.FLOOR), (geo.FRONT, 0.9), (6.3, geo.CEILING), (geo.BACK, geo.CEILING)]
    p.path(rounded_poly(p, inner, 0.2), **ink(p.linear("wall", [(0, "#fffaf0"), (1, WALL_DEEP)]), OUT))
    # the sleeper: a cooler wall, round window, cap hook, the bunk board and its front panel
    p.path(rounded_poly(p, [(geo.BACK, geo.FLOOR), (-2.0, geo.FLOOR), (-2.0, geo.CEILING), (geo.BACK, geo.CEILING)], 0.2),
           fill=p.linear("sleeper", [(0, SLEEPER), (1, SLEEPER_DEEP)]))
    for k in range(6):
        y = -2.6 + k * 1.2
        p.line(geo.BACK + 0.2, y, -2.2, y, stroke="#ffffff", sw=0.03, opacity=0.5)
    cx, cy, r = geo.SLEEPER_WINDOW
    p.circle(cx, cy, r + 0.12, **ink("#ffffff", THIN))
    p.circle(cx, cy, r, fill=p.linear("porthole", [(0, s.SKY), (1, s.SKY_PALE)]))
    _cloud(p, cx - 0.1, cy + 0.1, 0.6)
    p.line(cx - 0.3, cy - 0.15, cx + 0.05, cy + 0.3, stroke="#ffffff", sw=0.05, opacity=0.7)
    p.path(p.d().M(-6.3, 1.95).L(-6.3, 1.72).Q(-6.3, 1.6, -6.18, 1.62), stroke="#6b7789", sw=0.06)
    p.circle(-6.3, 1.98, 0.06, fill="#6b7789")
    x0, x1, top = geo.BUNK
    p.rect(x0, top - 0.25, x1, top, 0.06, **ink(p.linear("bunk", [(0, "#f2c58a"), (1, "#c98b4a")])))
    p.rect(x1 - 0.22, geo.FLOOR, x1, top - 0.2, 0.05, **ink("#d9a066", THIN))
    p.rect(-7.0, 2.72, -3.6, 2.86, 0.03, fill="#c98b4a")  # the locker's shelf
    # the far door: its panel, window with the day outside, speaker and handle
    p.rect(0.7, -2.85, 6.25, 4.05, 0.25, fill="none", stroke=WALL_DEEP, sw=0.08)
    wx0, wy0, wx1, wy1 = geo.WINDOW
    win = [(wx0, wy0), (wx1, wy0), (wx1 - 0.15, wy1), (wx0, wy1)]
    p.path(rounded_poly(p, [(wx0 - 0.12, wy0 - 0.12), (wx1 + 0.12, wy0 - 0.12), (wx1 - 0.05, wy1 + 0.12),
                            (wx0 - 0.12, wy1 + 0.12)], 0.2), **ink("#ffffff", THIN))
    p.path(rounded_poly(p, win, 0.15), fill=p.linear("door", [(0, s.SKY), (1, s.SKY_PALE)]))
    _hills(p, wx0, wx1 - 0.1, wy0 + 0.15, "hillsDoor", wy0)
    _tree(p, 2.1, wy0 + 0.35)
    _tree(p, 5.4, wy0 + 0.4)
    _cloud(p, 2.2, 2.85, 0.7)
    p.circle(5.2, 2.8, 0.28, fill=s.YELLOW)
    p.rect(wx0, wy0 - 0.02, wx1, wy0 + 0.1, 0.03, fill="#ffffff")
    p.circle(2.75, -2.1, 0.32, **ink("#c9d3e6", THIN))
    for k in range(6):
        a = math.pi * k / 3
        p.circle(2.75 + 0.16 * math.cos(a), -2.1 + 0.16 * math.sin(a), 0.035, fill="#6b7789")
    p.circle(2.75, -2.1, 0.04, fill="#6b7789")
    # the overhead console the radio hangs in, and the dashboard's wall below the windscreen
    p.rect(3.75, 4.12, 6.3, 4.4, 0.06, fill="#c9d3e6")
    p.rect(geo.FRONT - 0.22, geo.FLOOR, geo.FRONT, 0.9, 0.04, fill=WALL_DEEP)
    # ceiling and floor bands
    p.rect(geo.BACK, geo.CEILING - 0.18, 6.32, geo.CEILING, 0.05, fill="#ffffff", opacity=0.6)
    p.rect(geo.BACK, geo.FLOOR - 0.32, geo.FRONT, geo.FLOOR, 0.04, **ink(p.linear("floor", [(0, FLOOR), (1, FLOOR_DEEP)]), THIN))
    for k in range(24):
        x = geo.BACK + 0.3 + k * 0.55
        p.line(x, geo.FLOOR - 0.25, x + 0.2, geo.FLOOR - 0.07, stroke="#8f9cc0", sw=0.03)
    # the glow of the presentation spot, where every part waits to be taken
    sx, sy = geo.SPOT
    p.ellipse(sx, sy, 1.6, 1.75, fill=p.radial("spot", [(0, "#ffffff", 0.95), (0.55, "#fff4b8", 0.6), (1, "#fff4b8", 0)]))
    return p


def _guide(name):
    """Chevrons pointing back along the trail (at the spot), spaced one step apart from the
    object's origin outwards; the far ones fade out so the jump back does not show."""
    _, _, target, degrees, _ = [g for g in geo.GUIDES if g[0] == name][0]
    (w, h), (px, py) = geo.guide_picture_box(degrees)
    p = Pic(w, h)
    ox, oy = (px - 0.5) * w, (py - 0.5) * h
    a = math.radians(degrees)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    for k in range(geo.GUIDE_MARKS):
        cx, cy = ox + k * geo.GUIDE_STEP * ux, oy + k * geo.GUIDE_STEP * uy
        tip = (cx - 0.1 * ux, cy - 0.1 * uy)
        arms = [(cx + 0.1 * ux + 0.15 * nx, cy + 0.1 * uy + 0.15 * ny), tip,
                (cx + 0.1 * ux - 0.15 * nx, cy + 0.1 * uy - 0.15 * ny)]
        op = (0.55, 0.95, 0.9, 0.75, 0.5, 0.25)[k]
        p.polyline(arms, stroke=s.ORANGE, sw=0.1, opacity=op)
    return p


def guide_line1():
    return _guide("line1")


def guide_line2():
    return _guide("line2")


def guide_line3():
    return _guide("line3")


IMAGES = {f.__name__: f for f in (bg_cab, guide_line1, guide_line2, guide_line3)}
