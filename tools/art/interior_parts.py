"""The interior station's twenty parts and their dashed slots "<image>_slot" (silhouettes and
slots as in art_shapes). Each part has its own outline and colour, so a child tells them
apart at a glance. Sizes and places come from interior_geometry (PARTS); the cab faces right.
"""

import math

import art_shapes
import interior_geometry as geo
import ui_svg as s
from art_shapes import base, bezier, circle_shape, ellipse_shape, poly_shape, rect_shape, ring_shape, thick_line
from art_svg import NAVY, OUT, THIN, chrome, ink, rounded_poly

RUBBER = "#2f3450"
TEAL, TEAL_DEEP = "#3cc7b4", "#1f8f84"
PURPLE, PURPLE_DEEP = "#9a6cf0", "#6a3fc4"
BROWN, BROWN_LIGHT = "#b9773f", "#e0a96d"
WOOD, WOOD_DEEP = "#e3a55f", "#b8743a"


def grad(p, gid, top, bottom):
    return p.linear(gid, [(0, top), (1, bottom)])


def shine(p, x0, y0, x1, y1, r=0.04, op=0.55):
    p.rect(x0, y0, x1, y1, r, fill="#ffffff", opacity=op)


def half_ellipse(cx, cy, rx, ry, up=True, n=28):
    """Points of the half of an ellipse above (or below) its centre line, end to end."""
    sign = 1 if up else -1
    return [(cx + rx * math.cos(math.pi * k / n), cy + sign * ry * math.sin(math.pi * k / n)) for k in range(n + 1)]


def points_shape(p, pts):
    """A shape drawn straight through its points (already smooth)."""
    return art_shapes.Shape(lambda **paint: p.poly(pts, **paint), pts)


def dial(p, x, y, r, needle):
    p.circle(x, y, r, **ink("#ffffff", THIN))
    for k in range(7):
        a = math.radians(210 - k * 40)
        p.line(x + 0.72 * r * math.cos(a), y + 0.72 * r * math.sin(a), x + 0.88 * r * math.cos(a),
               y + 0.88 * r * math.sin(a), stroke=NAVY, sw=0.025)
    a = math.radians(needle)
    p.line(x, y, x + 0.7 * r * math.cos(a), y + 0.7 * r * math.sin(a), stroke=s.RED, sw=0.05)
    p.circle(x, y, 0.05, fill=NAVY)


# --- the driver's place ------------------------------------------------------------------------

def dashboard(p, slot):
    pts = [(-1.12, -0.66), (1.12, -0.66), (1.12, 0.56), (0.75, 0.68), (-0.85, 0.68), (-1.12, 0.42)]
    base(p, slot, [poly_shape(p, pts, 0.16)], grad(p, "d", "#6fe0cf", TEAL_DEEP))
    p.rect(-1.0, 0.45, 0.7, 0.6, 0.06, fill="#9af0e2", opacity=0.8)
    p.rect(-0.98, -0.22, 0.98, 0.42, 0.16, **ink("#1d5f73", THIN))
    dial(p, -0.52, 0.1, 0.28, 130)
    dial(p, 0.18, 0.1, 0.28, 60)
    p.rect(0.58, -0.05, 0.9, 0.3, 0.06, **ink("#b8ff7a", 0.025))
    for k, col in enumerate((s.RED, s.YELLOW, s.GREEN, s.SKY)):
        p.circle(-0.6 + k * 0.34, -0.42, 0.1, **ink(col, 0.025))
    shine(p, -0.9, 0.5, -0.2, 0.56)


def wheel(p, slot):
    cx, cy, rx, ry, rim = -0.2, 0.06, 0.5, 0.66, 0.15
    column = poly_shape(p, thick_line([(cx, cy), (0.74, -0.3)], 0.11), 0.0)
    ring = ring_shape(p, cx, cy, rx, ry, rim)
    spokes = [poly_shape(p, thick_line([(cx, cy), (cx + (rx - 0.08) * math.cos(math.radians(a)),
                                                   cy + (ry - 0.08) * math.sin(math.radians(a)))], 0.065), 0.0)
              for a in (90, 210, 330)]
    hub = ellipse_shape(p, cx, cy, 0.2, 0.24)
    base(p, slot, [column, ring] + spokes + [hub], "#2842a8")
    column.draw(**ink(p.linear("wc", [(0, "#c3cfe0"), (1, "#6b7789")])))
    blue = grad(p, "w", "#5c80f0", "#2842a8")
    for sh in spokes + [ring]:
        sh.draw(**ink(blue))
    p.path(p.d().M(cx - 0.36, cy + 0.38).Q(cx - 0.2, cy + 0.58, cx + 0.05, cy + 0.58), stroke="#ffffff", sw=0.04, opacity=0.6)
    hub.draw(**ink(s.YELLOW))
    p.poly(s.star_points(cx, cy, 0.13, 0.055, 5, 90.0), fill=s.ORANGE)


def seat(p, slot):
    foot = rect_shape(p, -0.72, -1.43, 0.72, -1.22, 0.07)
    stand = rect_shape(p, -0.2, -1.3, 0.2, -0.7, 0.04)
    cushion = rect_shape(p, -0.98, -0.8, 0.96, -0.22, 0.22)
    back = poly_shape(p, [(-0.98, -0.5), (-0.36, -0.5), (-0.14, 0.9), (-0.78, 0.98)], 0.22)
    head = rect_shape(p, -0.82, 1.0, -0.18, 1.42, 0.17)
    posts = rect_shape(p, -0.62, 0.88, -0.36, 1.06, 0.03)
    red = grad(p, "s", "#ff7a6e", s.RED_DEEP)
    base(p, slot, [foot, stand, posts, cushion, back, head], red)
    foot.draw(**ink("#4c5573"))
    stand.draw(**ink("#6b7789"))
    posts.draw(**ink("#9aa5b4", THIN))
    back.draw(**ink(red))
    cushion.draw(**ink(red))
    head.draw(**ink(red))
    p.path(rounded_poly(p, [(-0.8, -0.32), (-0.5, -0.32), (-0.33, 0.72), (-0.63, 0.76)], 0.12), fill="#ffb0a8", opacity=0.7)
    p.rect(-0.3, -0.7, 0.82, -0.34, 0.14, fill="#ffb0a8", opacity=0.7)
    for x in (0.0, 0.3, 0.6):
        p.line(x, -0.72, x, -0.3, stroke=s.RED_DEEP, sw=0.03)
    p.rect(-0.7, 1.12, -0.3, 1.3, 0.08, fill="#ffb0a8", opacity=0.7)


def pedals(p, slot):
    bar = rect_shape(p, -0.56, 0.4, 0.56, 0.56, 0.07)
    arm1 = poly_shape(p, thick_line([(-0.12, 0.45), (-0.3, -0.25)], 0.055), 0.0)
    arm2 = poly_shape(p, thick_line([(0.34, 0.45), (0.27, -0.1)], 0.055), 0.0)
    pad1 = poly_shape(p, [(-0.58, -0.52), (-0.06, -0.52), (-0.1, -0.14), (-0.54, -0.14)], 0.08)
    pad2 = rect_shape(p, 0.12, -0.56, 0.44, 0.04, 0.08)
    base(p, slot, [bar, arm1, arm2, pad1, pad2], "#c3cfe0")
    bar.draw(**ink(chrome(p, "pb")))
    for pad in (pad1, pad2):
        pad.draw(**ink(RUBBER))
    for k in range(4):
        y = -0.45 + k * 0.09
        p.line(-0.5, y, -0.13, y, stroke="#6b7aa0", sw=0.03)
    for k in range(5):
        y = -0.48 + k * 0.11
        p.line(0.18, y, 0.38, y, stroke="#6b7aa0", sw=0.03)
    for x in (-0.45, 0.45):
        p.circle(x, 0.48, 0.035, fill="#6b7789")


def gearstick(p, slot):
    boot = poly_shape(p, [(-0.33, -0.67), (0.33, -0.67), (0.13, -0.22), (-0.13, -0.22)], 0.06)
    stick = rect_shape(p, -0.05, -0.3, 0.05, 0.3, 0.03)
    knob = circle_shape(p, 0, 0.43, 0.22)
    base(p, slot, [boot, stick, knob], RUBBER)
    stick.draw(**ink(chrome(p, "gs"), THIN))
    boot.draw(**ink(RUBBER))
    for k in range(3):
        y = -0.58 + k * 0.12
        w = 0.28 - k * 0.05
        p.line(-w, y, w, y, stroke="#565d80", sw=0.03)
    knob.draw(**ink(p.radial("gk", [(0, "#ff9c92"), (1, s.RED_DEEP)], 0.35, 0.3, 0.7)))
    p.ellipse(-0.07, 0.52, 0.07, 0.045, fill="#ffffff", opacity=0.8)


def mat(p, slot):
    """Lying on the floor and seen from above it, so it is as tall as every other part: a
    rubber mat slanting away, with ribs across it and a thin front edge."""
    pts = [(-0.95, -0.44), (0.62, -0.44), (0.95, 0.44), (-0.62, 0.44)]
    base(p, slot, [poly_shape(p, pts, 0.12)], grad(p, "m", "#a6ec84", s.GREEN))
    for k in range(5):
        t = -0.26 + k * 0.15
        x0, x1 = -0.95 + 0.33 * (t + 0.44) / 0.88 + 0.22, 0.62 + 0.33 * (t + 0.44) / 0.88 - 0.22
        p.line(x0, t, x1, t, stroke="#3f9a37", sw=0.05)
    p.path(p.d().M(-0.86, -0.42).L(0.54, -0.42), stroke="#2f7d2c", sw=0.05)
    p.line(-0.48, 0.36, 0.78, 0.36, stroke="#e4ffd6", sw=0.03, opacity=0.8)


def mirror(p, slot):
    head = rect_shape(p, -0.06, -0.66, 0.38, 0.66, 0.17)
    arm1 = poly_shape(p, thick_line([(-0.38, 0.3), (-0.02, 0.38)], 0.045), 0.0)
    arm2 = poly_shape(p, thick_line([(-0.38, -0.28), (-0.02, -0.38)], 0.045), 0.0)
    base(p, slot, [arm1, arm2, head], "#6b7789")
    head.draw(**ink(grad(p, "mh", "#ffbf5c", s.ORANGE_DEEP)))
    p.rect(0.02, -0.55, 0.28, 0.55, 0.11, **ink(p.linear("mg", [(0, "#e8f8ff"), (1, s.SKY)]), THIN))
    p.line(0.07, 0.3, 0.2, 0.45, stroke="#ffffff", sw=0.04)
    p.line(0.07, 0.12, 0.23, 0.32, stroke="#ffffff", sw=0.03)
    for y in (0.34, -0.33):
        p.circle(-0.36, y, 0.06, **ink("#9aa5b4", 0.02))


def radio(p, slot):
    base(p, slot, [rect_shape(p, -0.72, -0.35, 0.72, 0.35, 0.12)], grad(p, "r", "#b999ff", PURPLE_DEEP))
    p.circle(-0.38, 0, 0.25, **ink("#4a2d8c", THIN))
    for dx, dy in ((0, 0), (0.1, 0), (-0.1, 0), (0, 0.1), (0, -0.1), (0.07, 0.07), (-0.07, -0.07), (0.07, -0.07), (-0.07, 0.07)):
        p.circle(-0.38 + dx, dy, 0.025, fill="#c9b6ff")
    p.rect(0.0, 0.04, 0.6, 0.24, 0.05, **ink("#b8ff7a", 0.025))
    for k in range(5):
        x = 0.08 + k * 0.11
        h = (0.06, 0.12, 0.09, 0.14, 0.07)[k]
        p.rect(x, 0.08, x + 0.05, 0.08 + h * 0.8, 0.01, fill="#3e9b3a")
    for x, col in ((0.14, s.YELLOW), (0.46, s.ORANGE)):
        p.circle(x, -0.16, 0.1, **ink(col, 0.025))
        p.line(x, -0.16, x, -0.08, stroke=NAVY, sw=0.025)
    shine(p, -0.62, 0.24, -0.2, 0.29)


def lamp(p, slot):
    plate = rect_shape(p, -0.52, 0.14, 0.52, 0.28, 0.06)
    dome = points_shape(p, half_ellipse(0, 0.16, 0.4, 0.42, up=False))
    base(p, slot, [plate, dome], "#ffe27a")
    plate.draw(**ink("#dfe6ef", THIN))
    dome.draw(**ink(p.radial("ld", [(0, "#fffbe0"), (0.6, "#ffe27a"), (1, s.YELLOW_DEEP)], 0.5, 0.3, 0.7)))
    p.ellipse(-0.14, -0.02, 0.09, 0.06, fill="#ffffff", opacity=0.8)
    for x in (-0.22, 0.0, 0.22):
        p.line(x, 0.1, x * 0.8, -0.12, stroke="#ffffff", sw=0.025, opacity=0.6)


def fan(p, slot):
    foot = rect_shape(p, -0.3, -0.47, 0.3, -0.33, 0.06)
    neck = rect_shape(p, -0.05, -0.36, 0.05, -0.1, 0.02)
    cage = circle_shape(p, 0, 0.1, 0.36)
    base(p, slot, [foot, neck, cage], "#8fd8ff")
    foot.draw(**ink(s.SKY_DEEP, THIN))
    neck.draw(**ink("#9aa5b4", THIN))
    cage.draw(**ink("#e6f7ff"))
    for k in range(3):
        a = 2 * math.pi * k / 3 + 0.4
        d = p.d().M(0.03 * math.cos(a), 0.1 + 0.03 * math.sin(a))
        d.C(0.2 * math.cos(a + 0.5), 0.1 + 0.2 * math.sin(a + 0.5), 0.3 * math.cos(a + 0.2),
            0.1 + 0.3 * math.sin(a + 0.2), 0.29 * math.cos(a - 0.15), 0.1 + 0.29 * math.sin(a - 0.15))
        d.C(0.22 * math.cos(a - 0.4), 0.1 + 0.22 * math.sin(a - 0.4), 0.1 * math.cos(a - 0.5),
            0.1 + 0.1 * math.sin(a - 0.5), 0.03 * math.cos(a - 0.3), 0.1 + 0.03 * math.sin(a - 0.3)).Z()
        p.path(d, **ink(s.SKY, 0.025))
    for k in range(12):
        a = math.pi * k / 6
        p.line(0.12 * math.cos(a), 0.1 + 0.12 * math.sin(a), 0.33 * math.cos(a), 0.1 + 0.33 * math.sin(a),
               stroke=s.SKY_DEEP, sw=0.015, opacity=0.6)
    p.circle(0, 0.1, 0.07, **ink(s.YELLOW, 0.02))


# --- the sleeper ---------------------------------------------------------------------------------

def mattress(p, slot):
    base(p, slot, [rect_shape(p, -1.78, -0.33, 1.78, 0.33, 0.26)], grad(p, "mt", "#7fb8ff", "#3a6fd8"))
    p.rect(-1.68, -0.08, 1.68, -0.02, 0.03, fill="#2f5cb8", opacity=0.6)
    for k in range(7):
        x = -1.35 + k * 0.45
        p.circle(x, 0.12, 0.045, fill="#dceaff")
        p.circle(x + 0.22, -0.2, 0.045, fill="#dceaff")
    shine(p, -1.55, 0.2, -0.6, 0.26)


def pillow(p, slot):
    pts = [(-0.58, -0.31), (0, -0.22), (0.58, -0.31), (0.5, 0), (0.58, 0.31), (0, 0.22), (-0.58, 0.31), (-0.5, 0)]
    base(p, slot, [poly_shape(p, pts, 0.14)], "#ffffff")
    for x in (-0.28, 0.0, 0.28):
        p.rect(x - 0.05, -0.18, x + 0.05, 0.18, 0.04, fill=s.PINK, opacity=0.8)
    p.ellipse(-0.2, 0.12, 0.14, 0.04, fill="#fff0f4")


def teddy(p, slot):
    body = ellipse_shape(p, 0, -0.2, 0.31, 0.33)
    head = circle_shape(p, 0, 0.24, 0.26)
    ears = [circle_shape(p, x, 0.44, 0.1) for x in (-0.21, 0.21)]
    arms = [ellipse_shape(p, x, -0.14, 0.1, 0.17) for x in (-0.31, 0.31)]
    feet = [ellipse_shape(p, x, -0.48, 0.17, 0.11) for x in (-0.23, 0.23)]
    fur = grad(p, "t", BROWN_LIGHT, BROWN)
    base(p, slot, ears + arms + feet + [body, head], fur)
    for e in ears:
        e.draw(**ink(fur))
    for x in (-0.21, 0.21):
        p.circle(x, 0.44, 0.05, fill="#ffd9b0")
    for sh in arms + feet + [body, head]:
        sh.draw(**ink(fur))
    for x in (-0.23, 0.23):
        p.ellipse(x, -0.49, 0.09, 0.06, fill="#ffd9b0")
    p.ellipse(0, -0.24, 0.17, 0.19, fill="#ffd9b0")
    p.ellipse(0, 0.17, 0.12, 0.09, fill="#ffd9b0")
    p.ellipse(0, 0.21, 0.05, 0.035, fill=NAVY)
    p.path(p.d().M(-0.06, 0.13).Q(0, 0.08, 0.06, 0.13), stroke=NAVY, sw=0.025)
    for x in (-0.1, 0.1):
        p.circle(x, 0.31, 0.035, fill=NAVY)
    p.poly([(-0.12, 0.02), (0.0, -0.03), (0.12, 0.02), (0.12, -0.08), (0.0, -0.03), (-0.12, -0.08)], **ink(s.RED, 0.02))


def curtain(p, slot):
    ys = [1.5, 0.6, -0.05, -0.15, -0.9, -1.55]
    left = [-0.4, -0.3, -0.1, -0.1, -0.2, -0.32]
    right = [0.4, 0.32, 0.12, 0.12, 0.24, 0.38]
    rail = rect_shape(p, -0.44, 1.47, 0.44, 1.6, 0.05)
    cloth = [(x, y) for x, y in zip(left, ys)] + [(x, y) for x, y in zip(right[::-1], ys[::-1])]
    base(p, slot, [rail, poly_shape(p, cloth, 0.08)], s.ORANGE)
    n = 5
    for k in range(0, n, 2):
        f0, f1 = k / n, (k + 1) / n
        a = [(l + (r - l) * f0, y) for l, r, y in zip(left, right, ys)]
        b = [(l + (r - l) * f1, y) for l, r, y in zip(left, right, ys)]
        p.poly(a + b[::-1], fill="#ffe27a")
    p.path(rounded_poly(p, cloth, 0.08), fill="none", stroke=NAVY, sw=OUT)
    p.rect(-0.17, -0.2, 0.17, 0.0, 0.06, **ink(s.RED, THIN))
    rail.draw(**ink("#9aa5b4", THIN))
    for k in range(5):
        p.circle(-0.32 + k * 0.16, 1.53, 0.04, fill="#ffffff")


def locker(p, slot):
    base(p, slot, [rect_shape(p, -1.28, -0.63, 1.28, 0.63, 0.12)], grad(p, "lk", WOOD, WOOD_DEEP))
    for x0, x1 in ((-1.15, -0.04), (0.04, 1.15)):
        p.rect(x0, -0.5, x1, 0.5, 0.08, **ink("#f2c58a", THIN))
        cx = (x0 + x1) / 2
        p.poly(s.star_points(cx, 0.05, 0.2, 0.09, 5, 90.0), fill=WOOD_DEEP, opacity=0.6)
    for x in (-0.15, 0.15):
        p.circle(x, 0, 0.06, **ink(s.YELLOW, 0.02))
    p.rect(-1.22, -0.63, 1.22, -0.55, 0.03, fill=WOOD_DEEP)


def coolbox(p, slot):
    body = rect_shape(p, -0.66, -0.53, 0.66, 0.24, 0.1)
    lid = rect_shape(p, -0.7, 0.18, 0.7, 0.4, 0.08)
    handle = poly_shape(p, thick_line(bezier((-0.32, 0.38), (-0.25, 0.55), (0.25, 0.55), (0.32, 0.38), 10), 0.045), 0.0)
    base(p, slot, [handle, body, lid], "#ffffff")
    handle.draw(**ink("#9aa5b4", THIN))
    body.draw(**ink("#f4fbff"))
    lid.draw(**ink(grad(p, "cb", "#6fb6ff", "#2f6fd0")))
    for k in range(3):
        a = math.pi * k / 3
        p.line(-0.22 * math.cos(a), -0.15 - 0.22 * math.sin(a), 0.22 * math.cos(a), -0.15 + 0.22 * math.sin(a),
               stroke=s.SKY_DEEP, sw=0.045)
    p.circle(0, -0.15, 0.05, fill="#ffffff")
    for x in (-0.55, 0.55):
        p.rect(x - 0.05, -0.45, x + 0.05, 0.12, 0.03, fill="#dbe9f5")


def duck(p, slot):
    body = ellipse_shape(p, -0.02, -0.14, 0.33, 0.19)
    tail = poly_shape(p, [(-0.36, -0.05), (-0.3, 0.1), (-0.18, -0.06)], 0.03)
    head = circle_shape(p, 0.12, 0.14, 0.16)
    beak = poly_shape(p, [(0.22, 0.06), (0.37, 0.1), (0.24, 0.17)], 0.03)
    base(p, slot, [tail, body, beak, head], s.YELLOW)
    beak.draw(**ink(s.ORANGE, THIN))
    head.draw(**ink(s.YELLOW))
    p.ellipse(-0.06, -0.12, 0.16, 0.08, fill=s.YELLOW_DEEP, opacity=0.7)
    p.circle(0.16, 0.18, 0.035, fill=NAVY)
    p.circle(0.17, 0.19, 0.012, fill="#ffffff")


def freshener(p, slot):
    string = rect_shape(p, -0.018, 0.26, 0.018, 0.6, 0.01)
    loop = circle_shape(p, 0, 0.6, 0.045)
    tree = poly_shape(p, [(0, 0.32), (0.17, 0.08), (0.09, 0.08), (0.24, -0.18), (0.12, -0.18), (0.27, -0.45),
                          (0.05, -0.45), (0.05, -0.62), (-0.05, -0.62), (-0.05, -0.45), (-0.27, -0.45),
                          (-0.12, -0.18), (-0.24, -0.18), (-0.09, 0.08), (-0.17, 0.08)], 0.03)
    base(p, slot, [string, loop, tree], grad(p, "fr", "#8fe06a", s.GREEN_DEEP), THIN)
    string.draw(fill="#ffffff", stroke=NAVY, sw=0.012)
    loop.draw(fill="none", stroke=NAVY, sw=0.02)
    for x, y in ((-0.05, 0.05), (0.08, -0.2), (-0.1, -0.32)):
        p.circle(x, y, 0.03, fill="#ffffff", opacity=0.8)


def extinguisher(p, slot):
    body = rect_shape(p, -0.25, -0.63, 0.17, 0.3, 0.17)
    valve = rect_shape(p, -0.11, 0.26, 0.05, 0.44, 0.03)
    lever = poly_shape(p, [(-0.22, 0.42), (0.2, 0.46), (0.2, 0.53), (-0.22, 0.52)], 0.03)
    hose = poly_shape(p, thick_line(bezier((0.04, 0.36), (0.3, 0.34), (0.29, 0.0), (0.24, -0.3), 10), 0.035), 0.0)
    base(p, slot, [hose, valve, lever, body], s.RED)
    hose.draw(**ink(RUBBER, THIN))
    valve.draw(**ink(chrome(p, "ev"), THIN))
    lever.draw(**ink("#4c5573", THIN))
    body.draw(**ink(grad(p, "ex", "#ff7a6e", s.RED_DEEP)))
    p.rect(-0.2, -0.28, 0.12, -0.02, 0.04, fill="#ffffff")
    p.poly(s.star_points(-0.04, -0.15, 0.1, 0.045, 5, 90.0), fill=s.RED)
    shine(p, -0.19, -0.5, -0.13, 0.18, 0.03, 0.5)


def cap(p, slot):
    crown = points_shape(p, half_ellipse(-0.1, -0.17, 0.38, 0.4))
    visor = poly_shape(p, [(0.18, -0.22), (0.49, -0.24), (0.44, -0.12), (0.18, -0.1)], 0.05)
    button = circle_shape(p, -0.1, 0.24, 0.05)
    band = rect_shape(p, -0.49, -0.29, 0.24, -0.14, 0.05)
    base(p, slot, [visor, band, crown, button], s.PINK)
    visor.draw(**ink("#e0527a", THIN))
    crown.draw(**ink(grad(p, "cp", "#ffc2d1", s.PINK)))
    p.poly(half_ellipse(-0.02, -0.16, 0.2, 0.3), fill="#ffffff")
    band.draw(**ink("#e0527a", THIN))
    button.draw(**ink("#e0527a", THIN))
    p.circle(-0.02, 0.0, 0.06, fill=s.YELLOW)


DRAW = {f.__name__: f for f in (
    dashboard, wheel, seat, pedals, gearstick, mat, mirror, radio, lamp, fan, mattress, pillow,
    teddy, curtain, locker, coolbox, duck, freshener, extinguisher, cap)}

IMAGES = {}
for _img, _size, _place, _what in geo.PARTS:
    _k = geo.DRAWN_LARGER.get(_img, 1.0)
    IMAGES[_img] = (lambda n, sz, k: lambda: art_shapes.picture(DRAW[n], sz, False, k))(_img, _size, _k)
    IMAGES[_img + "_slot"] = (lambda n, sz, k: lambda: art_shapes.picture(DRAW[n], sz, True, k))(_img, _size, _k)
