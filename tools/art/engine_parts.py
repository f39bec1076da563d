"""The engine station's 24 parts, their dashed slots "<image>_slot" and their glows
"<image>_glow" (silhouettes, slots and glows as in art_shapes). Sizes come from engine_geometry (GRID1, GRID2).
"""

import math

import engine_geometry as geo
import art_shapes
import ui_svg as s
from art_shapes import base, bezier, circle_shape, ellipse_shape, gear_points, poly_shape, rect_shape, thick_line
from art_svg import THIN, chrome, ink, rounded_poly

STEEL, STEEL_DEEP = "#a9b7cc", "#6f7f9b"
IRON, IRON_DEEP = "#8593ad", "#56627c"
DARK = "#3a4466"
HOLE = "#2a3150"


def bolt(p, x, y, r=0.05):
    p.circle(x, y, r, **ink("#e8edf5", 0.02))
    p.line(x - r * 0.6, y, x + r * 0.6, y, stroke="#6b7789", sw=0.016)


def shine(p, x0, y0, x1, y1, r=0.04, op=0.55):
    p.rect(x0, y0, x1, y1, r, fill="#ffffff", opacity=op)


def grad(p, gid, top, bottom):
    return p.linear(gid, [(0, top), (1, bottom)])


# --- grid 2: the engine built on the stand -----------------------------------------------------

def eng_block(p, slot):
    base(p, slot, [rect_shape(p, -0.63, -0.65, 0.63, 0.65, 0.14)], grad(p, "b", "#9fb0cc", IRON_DEEP))
    for x in (-0.3, 0.3):
        p.ellipse(x, 0.22, 0.24, 0.24, **ink("#d9e1ee", THIN))
        p.ellipse(x, 0.22, 0.17, 0.17, fill=HOLE)
        p.ellipse(x - 0.05, 0.28, 0.06, 0.05, fill="#56627c")
    for k in range(4):
        y = -0.22 - k * 0.1
        p.line(-0.5, y, 0.5, y, stroke="#4c5873", sw=0.035)
    for x, y in ((-0.52, 0.54), (0.52, 0.54), (-0.52, -0.54), (0.52, -0.54)):
        bolt(p, x, y)
    shine(p, -0.55, 0.52, -0.1, 0.58)


def eng_head(p, slot):
    pts = [(-0.64, -0.46), (0.64, -0.46), (0.58, 0.46), (-0.58, 0.46)]
    base(p, slot, [poly_shape(p, pts, 0.1)], grad(p, "h", "#d6dfeb", STEEL_DEEP))
    p.rect(-0.56, -0.12, 0.56, 0.05, 0.04, fill="#7d8ca8")
    for k in range(4):
        bolt(p, -0.42 + k * 0.28, 0.24, 0.07)
    for k in range(3):
        p.circle(-0.3 + k * 0.3, -0.3, 0.07, fill=HOLE)
    shine(p, -0.5, 0.34, 0.1, 0.39)


def eng_piston(p, slot):
    pts = [(-0.36, 0.62), (0.36, 0.62), (0.36, 0.06), (0.12, -0.04), (0.12, -0.28), (0.29, -0.36),
           (0.29, -0.62), (-0.29, -0.62), (-0.29, -0.36), (-0.12, -0.28), (-0.12, -0.04), (-0.36, 0.06)]
    base(p, slot, [poly_shape(p, pts, 0.07)], chrome(p, "c"))
    for k in range(3):
        y = 0.48 - k * 0.1
        p.line(-0.3, y, 0.3, y, stroke="#6f7f9b", sw=0.035)
    p.circle(0, 0.16, 0.08, **ink("#6f7f9b", 0.02))
    p.rect(-0.07, -0.3, 0.07, 0.06, 0.03, fill="#8d9bb4")
    p.circle(0, -0.48, 0.12, **ink(HOLE, 0.02))
    shine(p, -0.28, 0.5, -0.12, 0.56)


def eng_crank(p, slot):
    top = [(-0.64, 0.14), (-0.42, 0.14), (-0.42, 0.48), (-0.14, 0.48), (-0.14, 0.14), (0.64, 0.14)]
    bottom = [(0.64, -0.14), (0.42, -0.14), (0.42, -0.48), (0.14, -0.48), (0.14, -0.14), (-0.64, -0.14)]
    base(p, slot, [poly_shape(p, top + bottom, 0.06)], grad(p, "k", "#c3cfe0", STEEL_DEEP))
    for x in (-0.28, 0.28):
        y = 0.31 if x < 0 else -0.31
        p.circle(x, y, 0.09, **ink(s.ORANGE, 0.02))
    for x in (-0.53, 0.0, 0.53):
        p.rect(x - 0.05, -0.1, x + 0.05, 0.1, 0.03, fill="#ffd23f", opacity=0.8)
    shine(p, -0.62, 0.06, -0.45, 0.1)


def eng_oilpan(p, slot):
    pts = [(-0.64, 0.47), (0.64, 0.47), (0.64, 0.26), (0.5, 0.26), (0.4, -0.47), (-0.4, -0.47),
           (-0.5, 0.26), (-0.64, 0.26)]
    base(p, slot, [poly_shape(p, pts, 0.07)], grad(p, "o", "#7b88a6", "#414b69"))
    for k in range(5):
        x = -0.42 + k * 0.21
        bolt(p, x, 0.37, 0.045)
    for k in range(3):
        x = -0.22 + k * 0.22
        p.line(x, 0.12, x * 0.85, -0.3, stroke="#2f3754", sw=0.04)
    p.circle(0.22, -0.38, 0.06, **ink("#ffd23f", 0.02))


def eng_valvecover(p, slot):
    pts = [(-0.64, -0.46), (0.64, -0.46), (0.6, 0.14), (0.4, 0.46), (-0.4, 0.46), (-0.6, 0.14)]
    base(p, slot, [poly_shape(p, pts, 0.12)], grad(p, "v", "#ff8a7f", s.RED_DEEP))
    p.rect(-0.6, -0.46, 0.6, -0.3, 0.04, fill="#b8241c")
    for k in range(4):
        x = -0.39 + k * 0.26
        p.rect(x - 0.06, -0.22, x + 0.06, 0.2, 0.05, fill="#ffb3ab")
    p.circle(0.32, 0.27, 0.1, **ink(s.YELLOW, 0.025))
    for x in (-0.5, 0.5):
        bolt(p, x, -0.38, 0.045)


def eng_sparkplug(p, slot):
    pts = [(-0.07, 0.63), (0.07, 0.63), (0.07, 0.5), (0.15, 0.45), (0.15, 0.06), (0.27, 0.03),
           (0.27, -0.2), (0.16, -0.23), (0.16, -0.5), (0.05, -0.52), (0.05, -0.63), (-0.05, -0.63),
           (-0.05, -0.52), (-0.16, -0.5), (-0.16, -0.23), (-0.27, -0.2), (-0.27, 0.03), (-0.15, 0.06),
           (-0.15, 0.45), (-0.07, 0.5)]
    base(p, slot, [poly_shape(p, pts, 0.03)], "#f4f6fb")
    p.rect(-0.26, -0.2, 0.26, 0.03, 0.03, **ink(chrome(p, "n"), THIN))
    for k in range(3):
        y = -0.29 - k * 0.07
        p.line(-0.15, y, 0.15, y - 0.03, stroke="#8d9bb4", sw=0.025)
    for k in range(3):
        y = 0.14 + k * 0.1
        p.line(-0.13, y, 0.13, y, stroke="#c8d0e0", sw=0.03)
    p.rect(-0.06, 0.5, 0.06, 0.62, 0.02, fill="#9aa5b4")
    p.rect(-0.04, -0.62, 0.04, -0.52, 0.01, fill=s.ORANGE)


def eng_flywheel(p, slot):
    base(p, slot, [poly_shape(p, gear_points(0, 0, 0.62, 0.53, 18), 0.02)], grad(p, "f", "#ffd86b", "#d79a00"))
    p.circle(0, 0, 0.42, **ink("#a3b0c6", THIN))
    for k in range(6):
        a = math.pi * k / 3
        p.circle(0.26 * math.cos(a), 0.26 * math.sin(a), 0.05, fill=DARK)
    p.circle(0, 0, 0.13, **ink(STEEL, THIN))
    p.circle(0, 0, 0.05, fill=HOLE)


def eng_oilfilter(p, slot):
    base(p, slot, [rect_shape(p, -0.36, -0.52, 0.36, 0.52, 0.16)], grad(p, "q", "#6fb6ff", "#2f6fd0"))
    for k in range(5):
        x = -0.24 + k * 0.12
        p.line(x, 0.3, x, 0.46, stroke="#1f4b9a", sw=0.035)
    p.rect(-0.3, -0.28, 0.3, 0.14, 0.05, fill="#ffffff")
    d = p.d().M(0, 0.09).C(0.1, -0.04, 0.1, -0.2, 0, -0.2).C(-0.1, -0.2, -0.1, -0.04, 0, 0.09).Z()
    p.path(d, fill="#f7b500")
    shine(p, -0.3, -0.45, -0.22, 0.25, 0.04, 0.4)


def eng_intake(p, slot):
    pts = [(-0.62, -0.52), (0.62, -0.52), (0.62, -0.08)]
    for x in (0.48, 0.0, -0.48):
        pts += [(x + 0.14, -0.08), (x + 0.14, 0.52), (x - 0.14, 0.52), (x - 0.14, -0.08)]
    pts += [(-0.62, -0.08)]
    base(p, slot, [poly_shape(p, pts, 0.06)], grad(p, "i", "#e3e9f2", "#8d9bb4"))
    for x in (-0.48, 0.0, 0.48):
        p.ellipse(x, 0.42, 0.08, 0.05, fill=HOLE)
    p.circle(-0.36, -0.3, 0.12, **ink(HOLE, 0.02))
    for x in (0.15, 0.45):
        bolt(p, x, -0.3, 0.05)


def eng_exhaust(p, slot):
    pts = [(-0.62, 0.47), (0.62, 0.47), (0.62, 0.24), (0.5, 0.22), (0.5, -0.47), (0.18, -0.47),
           (0.18, -0.05), (0.05, 0.0), (-0.12, 0.0), (-0.14, 0.22), (-0.3, 0.22), (-0.3, 0.0),
           (-0.5, 0.0), (-0.5, 0.22), (-0.62, 0.24)]
    base(p, slot, [poly_shape(p, pts, 0.07)], grad(p, "x", "#ffab5c", "#c44b14"))
    p.rect(-0.6, 0.3, 0.6, 0.46, 0.04, fill="#8d4a2a")
    for x in (-0.4, 0.0, 0.4):
        bolt(p, x, 0.38, 0.045)
    p.ellipse(0.34, -0.4, 0.12, 0.05, fill=HOLE)
    for x, y in ((-0.4, 0.1), (0.3, -0.15)):
        p.ellipse(x, y, 0.05, 0.03, fill="#ffe08a", opacity=0.8)


def eng_starter(p, slot):
    pts = [(-0.62, -0.46), (0.3, -0.46), (0.3, -0.2), (0.62, -0.2), (0.62, 0.16), (0.3, 0.16),
           (0.3, 0.28), (0.1, 0.28), (0.1, 0.48), (-0.42, 0.48), (-0.42, 0.28), (-0.62, 0.28)]
    base(p, slot, [poly_shape(p, pts, 0.07)], grad(p, "s", "#6b7aa0", DARK))
    p.rect(-0.4, 0.28, 0.08, 0.46, 0.06, **ink(chrome(p, "sol"), THIN))
    p.poly(gear_points(0.5, -0.02, 0.14, 0.1, 8), **ink("#ffd23f", 0.02))
    for k in range(4):
        x = -0.48 + k * 0.2
        p.line(x, -0.38, x, 0.2, stroke="#2f3754", sw=0.04)
    p.rect(-0.58, -0.12, 0.26, -0.02, 0.02, fill=s.RED)


# --- grid 1: what goes into the truck ---------------------------------------------------------

def part_engine(p, slot):
    pts = [(-0.5, 0.7), (0.5, 0.7), (0.6, 0.46), (0.66, 0.46), (0.66, -0.46), (0.5, -0.5),
           (0.42, -0.7), (-0.42, -0.7), (-0.5, -0.5), (-0.66, -0.46), (-0.66, 0.46), (-0.6, 0.46)]
    base(p, slot, [poly_shape(p, pts, 0.09)], grad(p, "e", "#9fb0cc", IRON_DEEP))
    cover = [(-0.48, 0.68), (0.48, 0.68), (0.58, 0.42), (-0.58, 0.42)]
    p.path(rounded_poly(p, cover, 0.06), **ink(grad(p, "ec", "#ff8a7f", s.RED_DEEP), THIN))
    for k in range(3):
        x = -0.25 + k * 0.25
        p.rect(x - 0.05, 0.47, x + 0.05, 0.63, 0.03, fill="#ffb3ab")
    p.path(rounded_poly(p, [(-0.5, -0.5), (0.5, -0.5), (0.42, -0.68), (-0.42, -0.68)], 0.05),
           fill="#414b69")
    p.circle(0, -0.05, 0.28, **ink(STEEL, THIN))
    p.circle(0, -0.05, 0.12, **ink("#ffd23f", 0.02))
    p.circle(0, -0.05, 0.04, fill=HOLE)
    for x in (-0.5, 0.5):
        p.rect(x - 0.08, -0.3, x + 0.08, 0.3, 0.04, fill="#6f7f9b")
    bolt(p, -0.5, 0.36)
    bolt(p, 0.5, 0.36)


def part_radiator(p, slot):
    pts = [(-0.64, -0.52), (0.64, -0.52), (0.64, 0.42), (0.13, 0.42), (0.13, 0.53), (-0.13, 0.53),
           (-0.13, 0.42), (-0.64, 0.42)]
    base(p, slot, [poly_shape(p, pts, 0.07)], chrome(p, "r"))
    p.rect(-0.54, -0.42, 0.54, 0.24, 0.05, fill="#39466b")
    for k in range(11):
        x = -0.48 + k * 0.096
        p.line(x, -0.38, x, 0.2, stroke="#8fa1c4", sw=0.03)
    p.rect(-0.6, 0.26, 0.6, 0.38, 0.04, fill="#6fb6ff")
    p.rect(-0.11, 0.42, 0.11, 0.51, 0.03, fill=s.SKY_DEEP)


def part_battery(p, slot):
    pts = [(-0.57, -0.46), (0.57, -0.46), (0.57, 0.3), (0.44, 0.3), (0.44, 0.47), (0.2, 0.47),
           (0.2, 0.3), (-0.2, 0.3), (-0.2, 0.47), (-0.44, 0.47), (-0.44, 0.3), (-0.57, 0.3)]
    base(p, slot, [poly_shape(p, pts, 0.05)], grad(p, "bt", "#55618a", "#2c3452"))
    p.rect(-0.44, 0.3, -0.2, 0.46, 0.04, fill=s.RED)
    p.rect(0.2, 0.3, 0.44, 0.46, 0.04, fill=s.SKY_DEEP)
    p.rect(-0.55, 0.12, 0.55, 0.28, 0.03, fill=s.GREEN)
    p.rect(-0.4, 0.18, -0.24, 0.22, 0.01, fill="#ffffff")
    p.rect(-0.34, 0.13, -0.3, 0.27, 0.01, fill="#ffffff")
    p.rect(0.24, 0.18, 0.4, 0.22, 0.01, fill="#ffffff")
    bolt_pts = [(0.06, 0.02), (-0.14, -0.2), (-0.02, -0.2), (-0.08, -0.4), (0.14, -0.14),
                (0.02, -0.14)]
    p.poly(bolt_pts, **ink(s.YELLOW, 0.025))


def part_airfilter(p, slot):
    base(p, slot, [ellipse_shape(p, 0, 0, 0.62, 0.5)], chrome(p, "a"))
    p.ellipse(0, 0, 0.5, 0.39, fill="#3f7fe0")
    for k in range(16):
        a = 2 * math.pi * k / 16
        p.line(0.32 * math.cos(a), 0.25 * math.sin(a), 0.48 * math.cos(a), 0.37 * math.sin(a),
               stroke="#9cc2ff", sw=0.03)
    p.ellipse(0, 0, 0.28, 0.22, **ink(chrome(p, "a2"), THIN))
    wing = [(-0.24, 0.07), (-0.05, 0.03), (0, 0.08), (0.05, 0.03), (0.24, 0.07), (0.24, -0.07),
            (0.05, -0.03), (0, -0.08), (-0.05, -0.03), (-0.24, -0.07)]
    p.path(rounded_poly(p, wing, 0.03), **ink(s.YELLOW, 0.02))


def part_fan(p, slot):
    base(p, slot, [circle_shape(p, 0, 0, 0.62)], "#4a5575")
    p.circle(0, 0, 0.53, fill="#dff5ff")
    for k in range(4):
        a = math.pi / 2 * k + 0.35
        d = p.d().M(0.08 * math.cos(a), 0.08 * math.sin(a))
        c = (a + 0.55, a + 0.2)
        d.C(0.3 * math.cos(c[0]), 0.3 * math.sin(c[0]), 0.5 * math.cos(c[1]), 0.5 * math.sin(c[1]),
            0.48 * math.cos(a), 0.48 * math.sin(a))
        d.C(0.45 * math.cos(a - 0.35), 0.45 * math.sin(a - 0.35), 0.2 * math.cos(a - 0.5),
            0.2 * math.sin(a - 0.5), 0.08 * math.cos(a - 0.4), 0.08 * math.sin(a - 0.4)).Z()
        p.path(d, **ink(s.ORANGE, THIN))
    p.circle(0, 0, 0.12, **ink(s.RED, THIN))
    p.circle(0, 0, 0.04, fill="#ffffff")


def part_belt(p, slot):
    base(p, slot, [rect_shape(p, -0.47, -0.67, 0.47, 0.67, 0.47)], "#2b2f45")
    p.rect(-0.37, -0.57, 0.37, 0.57, 0.37, fill="#e9edf5")
    for cy, r in ((0.3, 0.26), (-0.33, 0.22)):
        p.circle(0, cy, r + 0.06, fill="#2b2f45")
        p.circle(0, cy, r, **ink(chrome(p, "p%d" % int(r * 100)), THIN))
        p.circle(0, cy, r * 0.35, **ink(s.ORANGE, 0.02))
    for k in range(14):
        a = 2 * math.pi * k / 14
        x, y = 0.42 * math.cos(a), 0.62 * math.sin(a) * (0.95)
        p.circle(x, y, 0.02, fill="#5b637f")


def part_gearbox(p, slot):
    pts = [(-0.64, -0.56), (0.64, -0.56), (0.64, -0.2), (0.3, 0.06), (0.26, 0.56), (-0.26, 0.56),
           (-0.3, 0.06), (-0.64, -0.2)]
    base(p, slot, [poly_shape(p, pts, 0.1)], grad(p, "g", "#6fd1c2", "#2e8f82"))
    for k in range(4):
        x = -0.45 + k * 0.3
        p.line(x, -0.5, x * 0.9, -0.22, stroke="#1f6e63", sw=0.04)
    for x in (-0.52, 0.52):
        bolt(p, x, -0.45)
    p.rect(-0.05, 0.0, 0.05, 0.34, 0.02, fill="#5b637f")
    p.circle(0, 0.38, 0.1, **ink(s.RED, THIN))
    p.rect(-0.18, 0.48, 0.18, 0.54, 0.02, fill="#1f6e63")


def part_gears(p, slot):
    big = gear_points(-0.2, -0.08, 0.46, 0.37, 12)
    small = gear_points(0.36, 0.3, 0.28, 0.21, 9, 0.17)
    base(p, slot, [poly_shape(p, big, 0.02), poly_shape(p, small, 0.02)], s.ORANGE)
    p.circle(-0.2, -0.08, 0.24, fill="#ffc46b")
    p.circle(-0.2, -0.08, 0.09, **ink("#ffffff", THIN))
    p.circle(0.36, 0.3, 0.13, fill="#ffc46b")
    p.circle(0.36, 0.3, 0.05, **ink("#ffffff", THIN))


def part_hose(p, slot):
    centre = bezier((-0.5, -0.3), (-0.1, -0.6), (0.05, 0.55), (0.48, 0.28))
    base(p, slot, [poly_shape(p, thick_line(centre, 0.17), 0.0)], grad(p, "hs", "#5ec8f2", "#2f7fd0"))
    for t in (2, 5, 8, 11, 14):
        x, y = centre[t]
        p.circle(x, y, 0.04, fill="#c4ecff")
    for end in (centre[0], centre[-1]):
        p.circle(end[0], end[1], 0.15, **ink(chrome(p, "cl%d" % int(end[0] * 10 + 10)), THIN))
        p.circle(end[0], end[1], 0.07, fill=HOLE)


def part_exhaust(p, slot):
    pts = [(-0.64, -0.3), (-0.64, -0.1), (-0.4, -0.1), (-0.4, 0.3), (0.42, 0.3), (0.42, 0.5),
           (0.64, 0.5), (0.64, 0.22), (0.46, 0.22), (0.46, -0.48), (-0.4, -0.48), (-0.4, -0.3)]
    base(p, slot, [poly_shape(p, pts, 0.08)], chrome(p, "m"))
    for k in range(3):
        x = -0.2 + k * 0.22
        p.line(x, -0.42, x, 0.24, stroke="#9aa8bb", sw=0.03)
    p.rect(-0.36, -0.2, 0.42, -0.05, 0.03, fill=s.RED)
    p.ellipse(0.53, 0.45, 0.08, 0.04, fill=HOLE)


def part_alternator(p, slot):
    body = circle_shape(p, 0.1, 0, 0.45)
    pulley = rect_shape(p, -0.58, -0.2, -0.22, 0.2, 0.06)
    ears = rect_shape(p, -0.02, -0.54, 0.22, 0.54, 0.08)
    base(p, slot, [ears, pulley, body], grad(p, "al", "#e3e9f2", "#8d9bb4"))
    p.circle(0.1, 0, 0.34, fill="#c3cfe0")
    for k in range(8):
        a = math.pi * k / 4
        p.line(0.1 + 0.12 * math.cos(a), 0.12 * math.sin(a), 0.1 + 0.3 * math.cos(a),
               0.3 * math.sin(a), stroke="#6f7f9b", sw=0.035)
    p.circle(0.1, 0, 0.09, **ink(s.YELLOW, 0.02))
    p.rect(-0.56, -0.17, -0.26, 0.17, 0.05, fill="#2b2f45")
    bolt(p, 0.1, 0.45, 0.045)
    bolt(p, 0.1, -0.45, 0.045)


def part_watertank(p, slot):
    pts = [(-0.46, -0.63), (0.46, -0.63), (0.46, 0.42), (0.2, 0.42), (0.2, 0.63), (-0.2, 0.63),
           (-0.2, 0.42), (-0.46, 0.42)]
    base(p, slot, [poly_shape(p, pts, 0.1)], "#f2fbff")
    p.rect(-0.38, -0.55, 0.38, -0.02, 0.08, fill="#8fd8ff")
    p.rect(-0.38, -0.06, 0.38, 0.0, 0.02, fill="#5ec8f2")
    p.rect(0.26, 0.14, 0.38, 0.18, 0.01, fill="#6b7789")
    p.rect(0.26, -0.3, 0.38, -0.26, 0.01, fill="#6b7789")
    p.rect(-0.2, 0.42, 0.2, 0.62, 0.06, **ink(s.SKY_DEEP, THIN))
    d = p.d().M(-0.12, -0.1).C(-0.04, -0.22, -0.04, -0.34, -0.12, -0.34).C(-0.2, -0.34, -0.2, -0.22, -0.12, -0.1).Z()
    p.path(d, fill="#ffffff")
    shine(p, -0.36, 0.05, -0.28, 0.36, 0.03, 0.6)


DRAW = {f.__name__: f for f in (
    eng_block, eng_head, eng_piston, eng_crank, eng_oilpan, eng_valvecover, eng_sparkplug,
    eng_flywheel, eng_oilfilter, eng_intake, eng_exhaust, eng_starter,
    part_engine, part_radiator, part_battery, part_airfilter, part_fan, part_belt, part_gearbox,
    part_gears, part_hose, part_exhaust, part_alternator, part_watertank)}


def picture(name, size, slot):
    return art_shapes.picture(DRAW[name], size, slot)


IMAGES = {}
for _img, _size, _place, _what in geo.GRID1 + geo.GRID2:
    IMAGES[_img] = (lambda n, sz: lambda: picture(n, sz, False))(_img, _size)
    IMAGES[_img + "_slot"] = (lambda n, sz: lambda: picture(n, sz, True))(_img, _size)
    IMAGES[_img + "_glow"] = (lambda n, sz: lambda: picture(n, sz, art_shapes.GLOW))(_img, _size)
