"""The paint station's own pictures (Paint/): the paint shop, the machine's track, the spray
machine, its hint arrow, the control panel with its on switch, and the spray mist particle.
Coordinates are world units from each sprite's centre, y up; numbers in comments are world
places from paint_geometry."""

import math

import paint_geometry as geo
import ui_svg as s
from art_svg import NAVY, THIN, FramedPic, Pic, chrome, ink, tube

LILAC, LILAC_DEEP = "#efe7ff", "#d9cdf5"
BOOTH, BOOTH_DEEP = "#5b6b92", "#3b4770"
MINT = "#e3f7f1"
FLOOR, FLOOR_DEEP = "#c9d1e3", "#aab4cc"
SPLATS = [s.RED, "#3d8bf2", s.YELLOW, s.GREEN, s.ORANGE, "#a06bdc", s.PINK]


def splat(p, cx, cy, r, colour, seed):
    """A round paint splat with a few drops around it."""
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        k = 1.0 + 0.22 * math.sin(seed * 3.1 + i * 2.3)
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    p.poly(pts, fill=colour, opacity=0.85)
    for i in range(3):
        a = seed * 1.7 + i * 2.1
        p.circle(cx + r * 1.55 * math.cos(a), cy + r * 1.55 * math.sin(a), r * 0.18, fill=colour, opacity=0.85)
    p.rect(cx - r * 0.12, cy - r * 1.6, cx + r * 0.12, cy - r * 0.6, r * 0.12, fill=colour, opacity=0.85)


def bg_paintshop():
    p = Pic(15.0, 10.0)
    fy = geo.FLOOR_Y
    # wall and ceiling beam
    p.rect(-7.5, fy, 7.5, 5.0, 0, fill=p.linear("wall", [(0, "#f6f1ff"), (1, LILAC)]))
    p.rect(-7.5, 4.55, 7.5, 5.0, 0, fill=BOOTH_DEEP)
    for k in range(16):
        x = -7.5 + k * 1.0
        p.line(x, 4.58, x + 0.5, 4.97, stroke=BOOTH, sw=0.06)
        p.line(x + 0.5, 4.97, x + 1.0, 4.58, stroke=BOOTH, sw=0.06)
    # a rainbow stripe along the wall and splats on the left wall
    for i, c in enumerate(SPLATS):
        p.rect(-7.5, -0.95 - i * 0.09, -3.05, -0.86 - i * 0.09, 0, fill=c)
    for (x, y, r), c, seed in zip([(-6.9, 4.0, 0.28), (-3.75, 4.05, 0.22), (-7.1, -2.2, 0.2)],
                                  [s.PINK, "#3d8bf2", s.YELLOW], (1, 2, 3)):
        splat(p, x, y, r, c, seed)
    # the palette sign above the panel
    p.rect(-6.55, 3.62, -4.15, 4.42, 0.2, **ink("#ffffff"))
    pal = p.d().M(-5.8, 3.72).C(-6.45, 3.72, -6.45, 4.32, -5.6, 4.32).C(-4.85, 4.32, -4.55, 4.1, -4.6, 3.92)
    pal.C(-4.65, 3.78, -4.95, 3.88, -5.05, 3.78).C(-5.15, 3.68, -5.4, 3.72, -5.8, 3.72).Z()
    p.path(pal, **ink("#f3c98b", THIN))
    for (x, y), c in zip([(-5.95, 4.05), (-5.65, 4.17), (-5.3, 4.15), (-5.0, 4.05)], SPLATS):
        p.circle(x, y, 0.08, fill=c)
    p.circle(-5.95, 3.85, 0.07, fill="#ffffff", stroke=NAVY, sw=0.02)
    tube(p, p.d().M(-4.75, 3.75).L(-4.35, 4.35), 0.06, "#8a5a3c", 0.02)
    # the spray booth behind the truck: frame, mint back wall, lamps, side nozzles
    bx0, bx1, by1 = -3.1, 7.35, 3.95
    p.rect(bx0, fy, bx1, by1, 0.25, **ink(BOOTH))
    p.rect(bx0 + 0.3, fy, bx1 - 0.3, by1 - 0.45, 0.12, fill=p.linear("back", [(0, "#f4fffb"), (1, MINT)]))
    for k in range(1, 10):
        x = bx0 + 0.3 + k * (bx1 - bx0 - 0.6) / 10
        p.line(x, fy + 0.05, x, by1 - 0.5, stroke="#cdeee4", sw=0.03)
    for k in range(1, 6):
        y = fy + k * (by1 - 0.45 - fy) / 6
        p.line(bx0 + 0.35, y, bx1 - 0.35, y, stroke="#cdeee4", sw=0.03)
    for k in range(5):
        x = bx0 + 1.2 + k * 2.05
        p.rect(x - 0.7, by1 - 0.38, x + 0.7, by1 - 0.12, 0.1, **ink("#fffbe0", THIN))
        p.rect(x - 0.6, by1 - 0.32, x + 0.6, by1 - 0.26, 0.03, fill="#ffffff")
        p.poly([(x - 0.6, by1 - 0.45), (x + 0.6, by1 - 0.45), (x + 1.1, by1 - 1.6), (x - 1.1, by1 - 1.6)],
               fill="#fffbe0", opacity=0.35)
    for x in (bx0 + 0.15, bx1 - 0.15):
        for y in (2.2, 0.6, -1.0):
            p.rect(x - 0.1, y - 0.16, x + 0.1, y + 0.16, 0.05, **ink(chrome(p, "noz"), THIN))
    # floor with tiles and a few drips of paint
    p.rect(-7.5, -5.0, 7.5, fy, 0, fill=p.linear("floor", [(0, FLOOR), (1, FLOOR_DEEP)]))
    p.rect(-7.5, fy - 0.12, 7.5, fy, 0, fill="#8e98b3")
    for k in range(1, 4):
        y = fy - k * 0.55 * (1 + 0.35 * k)
        p.line(-7.5, y, 7.5, y, stroke="#b8c1d6", sw=0.03)
    for k in range(-8, 9):
        p.line(k * 0.95, fy - 0.12, k * 1.6, -5.0, stroke="#b8c1d6", sw=0.03)
    for (x, y, r), c in zip([(-1.6, -4.3, 0.22), (5.0, -3.4, 0.16), (-6.8, -4.4, 0.18), (0.4, -4.6, 0.12)], SPLATS[1:]):
        p.ellipse(x, y, r * 1.8, r * 0.7, fill=c, opacity=0.7)
    return p


def track():
    """The machine's rail (world y about -2.81, x 0.73 .. 4.62)."""
    p = Pic(3.9, 0.3)
    p.rect(-1.93, -0.13, 1.93, 0.07, 0.08, **ink("#6b7789", THIN))
    p.rect(-1.85, -0.01, 1.85, 0.04, 0.02, fill="#c8d1de")
    for k in range(9):
        x = -1.7 + k * 0.425
        p.rect(x - 0.05, -0.11, x + 0.05, -0.03, 0.02, fill="#3b4770")
    for x in (-1.93, 1.93):
        p.rect(x - 0.04, -0.15, x + 0.04, 0.12, 0.02, **ink(s.YELLOW, 0.02))
    return p


def machine():
    """The spray machine: a smiling paint cart with a nozzle on top and wheels in the track, drawn
    on a 1 x 1 square scaled up to fill its picture."""
    w, h = geo.MACHINE_SIZE
    k = geo.MACHINE_DRAWN
    p = FramedPic(w, h, (-0.5, -0.5, 0.5, 0.5), k, ((w - k) / 2, (h - k) / 2))
    # wheels on the rail
    for x in (-0.26, 0.26):
        p.circle(x, -0.38, 0.1, **ink("#363b57", THIN))
        p.circle(x, -0.38, 0.04, fill="#c8d1de")
    # body with a rainbow band
    body = p.linear("cart", [(0, "#5fe0d0"), (1, "#1fa69a")])
    p.rect(-0.44, -0.33, 0.44, 0.22, 0.14, **ink(body))
    for i, c in enumerate(SPLATS[:5]):
        p.rect(-0.4 + i * 0.16, -0.3, -0.24 + i * 0.16, -0.22, 0.0, fill=c)
    # face
    for x in (-0.15, 0.15):
        p.circle(x, 0.02, 0.075, fill="#ffffff", stroke=NAVY, sw=0.02)
        p.circle(x + 0.015, 0.01, 0.035, fill=NAVY)
    p.path(p.d().M(-0.12, -0.1).Q(0, -0.19, 0.12, -0.1), stroke=NAVY, sw=0.03)
    # the paint tank and the nozzle on top
    p.rect(-0.12, 0.2, 0.12, 0.33, 0.03, **ink("#dfe6ef", THIN))
    p.poly([(-0.1, 0.33), (0.1, 0.33), (0.05, 0.47), (-0.05, 0.47)], **ink(chrome(p, "noz"), THIN))
    # handles to hold on both sides
    for k in (-1, 1):
        p.rect(k * 0.44 - 0.04, -0.15, k * 0.44 + 0.04, 0.1, 0.03, **ink(s.ORANGE, THIN))
    return p


def arrow_sideways():
    p = Pic(1.9, 0.75)
    pts = [(-0.9, 0), (-0.5, 0.33), (-0.5, 0.13), (0.5, 0.13), (0.5, 0.33), (0.9, 0), (0.5, -0.33),
           (0.5, -0.13), (-0.5, -0.13), (-0.5, -0.33)]
    p.poly(pts, **ink(p.linear("arr", [(0, "#ffc46b"), (1, s.ORANGE_DEEP)])))
    p.line(-0.45, 0.06, 0.45, 0.06, stroke="#ffe0a8", sw=0.04)
    return p


def panel():
    """Control panel (world x -7.3 .. -3.4, y -3.9 .. 3.4): the on switch's ring at the top,
    four pot holders, a gauge, the hose that leaves to the booth."""
    p = Pic(*geo.PANEL_SIZE)
    w, h = geo.PANEL_SIZE[0] / 2, geo.PANEL_SIZE[1] / 2
    ox, oy = geo.PANEL_AT
    p.rect(-w + 0.05, -h + 0.05, w - 0.05, h - 0.05, 0.3, **ink(p.linear("pf", [(0, "#7d8db5"), (1, BOOTH_DEEP)])))
    p.rect(-w + 0.22, -h + 0.22, w - 0.22, h - 0.22, 0.2, fill=s.CREAM)
    for x, y in ((-w + 0.16, h - 0.16), (w - 0.16, h - 0.16), (-w + 0.16, -h + 0.16), (w - 0.16, -h + 0.16)):
        p.circle(x, y, 0.05, fill="#c8d1de")
    # the on switch's ring
    cx, cy = geo.ON_AT[0] - ox, geo.ON_AT[1] - oy
    p.circle(cx, cy, 0.92, fill="#e9e1c8", stroke="#c8bea2", sw=0.04)
    # shelves under the pots
    for row in geo.POT_Y:
        y = row - oy - geo.POT_SIZE[1] / 2 - 0.08
        p.rect(-w + 0.35, y - 0.06, w - 0.35, y + 0.06, 0.04, **ink("#c8a06e", THIN))
    # gauge and the hose
    gy = -h + 0.85
    p.circle(-0.8, gy, 0.42, **ink("#ffffff"))
    for i in range(5):
        a = math.radians(200 - i * 55)
        p.line(-0.8 + 0.3 * math.cos(a), gy + 0.3 * math.sin(a), -0.8 + 0.36 * math.cos(a),
               gy + 0.36 * math.sin(a), stroke=NAVY, sw=0.03)
    p.line(-0.8, gy, -0.62, gy + 0.22, stroke=s.RED, sw=0.05)
    p.circle(-0.8, gy, 0.05, fill=NAVY)
    for i, c in enumerate((s.GREEN, s.YELLOW, s.RED)):
        p.circle(0.25 + i * 0.35, gy, 0.12, **ink(c, THIN))
    return p


def btn_on(held):
    def draw():
        p = Pic(*geo.ON_SIZE)
        sink = 0.05 if held else 0.0
        face = s.GREEN_DEEP if held else s.GREEN
        p.circle(0, -0.06, 0.74, fill=s.shade(s.GREEN_DEEP, 0.6))
        p.circle(0, -sink, 0.74, **ink(p.radial("on%d" % held, [(0, s.shade(face, 1.35)), (1, face)], fx=0.4, fy=0.35)))
        p.circle(0, -sink, 0.6, fill="none", stroke="#ffffff", sw=0.04, opacity=0.5)
        # the power sign
        r = 0.3
        a0, a1 = math.radians(125), math.radians(55)
        d = p.d().M(r * math.cos(a0), r * math.sin(a0) - sink).A(r, r, r * math.cos(a1), r * math.sin(a1) - sink, 1, False)
        p.path(d, stroke="#ffffff", sw=0.12)
        p.line(0, 0.4 - sink, 0, 0.05 - sink, stroke="#ffffff", sw=0.12)
        return p
    return draw


def spray():
    """A soft white puff; the spray tints it with the chosen colour."""
    p = Pic(0.4, 0.4)
    p.circle(0, 0, 0.19, fill=p.radial("puff", [(0, "#ffffff", 1), (0.6, "#ffffff", 0.8), (1, "#ffffff", 0)]))
    return p


IMAGES = {
    "bg_paintshop": bg_paintshop,
    "track": track,
    "machine": machine,
    "arrow_sideways": arrow_sideways,
    "panel": panel,
    "btn_on": btn_on(False),
    "btn_on_down": btn_on(True),
    "spray": spray,
}
