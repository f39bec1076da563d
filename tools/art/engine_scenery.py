"""The engine station's scenery and props: the workshop, the truck's open engine bay, the
engine stand card ("popup"), the parts panel of both grids, the water bottle with its arrow
and drop, the wires and covers that grow in at the end, and the two grid signs.

Places in world units come from engine_geometry; each picture converts them to its own
frame where it needs to line up with the layout (bay slots, grid cells).
"""

import math

import art_shapes
import engine_geometry as geo
import ui_svg as s
from art_svg import NAVY, OUT, THIN, Pic, chrome, ink, rounded_poly, tube

TYRE = "#363b57"
BAY_FLOOR, BAY_DEEP = "#7a88ad", "#5c6a90"


def _star(r, inner=0.45):
    """Five-pointed star of radius r around the picture's centre, a point up (y up)."""
    return s.star_points(0, 0, r, r * inner, 5, 90.0)


def _bolt(p, x, y, r=0.06):
    p.circle(x, y, r, **ink("#e8edf5", 0.02))


def bg_workshop():
    p = Pic(15.0, 10.0)
    p.rect(-7.5, -5, 7.5, 5, 0, fill=p.linear("wall", [(0, "#bfe7f5"), (0.65, "#e7f6e9"), (1, "#fff3cf")]))
    # windows high on the wall, with sky and a cloud
    for cx in (-5.2, 5.6):
        p.rect(cx - 1.3, 2.3, cx + 1.3, 4.4, 0.2, **ink("#ffffff"))
        p.rect(cx - 1.15, 2.45, cx + 1.15, 4.25, 0.12, fill=p.linear("sky%d" % int(cx), [(0, s.SKY), (1, s.SKY_PALE)]))
        p.ellipse(cx - 0.3, 3.6, 0.45, 0.2, fill="#ffffff")
        p.ellipse(cx + 0.1, 3.75, 0.35, 0.22, fill="#ffffff")
        p.line(cx, 2.45, cx, 4.25, stroke="#ffffff", sw=0.1)
        p.line(cx - 1.15, 3.35, cx + 1.15, 3.35, stroke="#ffffff", sw=0.1)
    p.circle(6.3, 4.0, 0.32, fill=s.YELLOW)
    # a stripe of friendly colour along the wall
    p.rect(-7.5, -1.05, 7.5, -0.75, 0, fill="#ffd23f")
    p.rect(-7.5, -1.25, 7.5, -1.05, 0, fill="#ff9f1c")
    # pegboard with tools on the right
    p.rect(5.55, -0.5, 7.35, 1.95, 0.15, **ink("#d9a066", THIN))
    for i in range(7):
        for j in range(9):
            p.circle(5.75 + i * 0.26, -0.3 + j * 0.27, 0.025, fill="#a8743f")
    # wrench
    p.path(rounded_poly(p, [(5.95, -0.2), (6.1, -0.2), (6.1, 1.25), (5.95, 1.25)], 0.05), **ink(s.GREY, THIN))
    p.circle(6.025, 1.4, 0.2, **ink(s.GREY, THIN))
    p.rect(5.97, 1.42, 6.08, 1.65, 0.02, fill="#d9a066")
    # hammer
    p.rect(6.6, -0.2, 6.72, 1.2, 0.04, **ink("#c47a3a", THIN))
    p.rect(6.4, 1.15, 6.95, 1.45, 0.06, **ink("#6b7789", THIN))
    # screwdriver
    p.rect(7.0, 0.65, 7.16, 1.4, 0.06, **ink(s.RED, THIN))
    p.rect(7.05, -0.1, 7.11, 0.65, 0.02, **ink("#dfe6ef", 0.02))
    # ceiling lamps
    for cx in (-1.0, 4.0):
        p.line(cx, 5.0, cx, 4.75, stroke=NAVY, sw=0.04)
        d = p.d().M(cx - 0.45, 4.45).Q(cx, 5.0, cx + 0.45, 4.45).Z()
        p.path(d, **ink(s.GREEN, THIN))
        p.ellipse(cx, 4.42, 0.16, 0.08, fill="#fff6a8")
    # floor
    p.rect(-7.5, -5, 7.5, -3.1, 0, fill=p.linear("floor", [(0, "#9fb2c8"), (1, "#7d92ad")]))
    p.rect(-7.5, -3.2, 7.5, -3.1, 0, fill="#6b7f9a")
    for x in range(-7, 8, 2):
        p.poly([(x - 0.5, -3.55), (x + 0.3, -3.55), (x + 0.5, -3.7), (x - 0.3, -3.7)], fill="#ffd23f")
    # oil can and tyre on the floor at the right, clear of the next button's place
    p.circle(6.9, -2.55, 0.5, **ink(TYRE))
    p.circle(6.9, -2.55, 0.22, fill="#9aa5b4")
    p.rect(5.35, -3.05, 5.8, -2.45, 0.06, **ink(s.GREEN))
    p.rect(5.5, -2.45, 5.65, -2.3, 0.02, **ink(s.YELLOW, 0.02))
    return p


def engine_bay():
    p = Pic(*geo.BAY_SIZE)
    bx, by = geo.BAY

    def w(x, y):
        return x - bx, y - by

    def R(x0, y0, x1, y1, r, **paint):
        a, b = w(x0, y0), w(x1, y1)
        p.rect(a[0], a[1], b[0], b[1], r, **paint)

    # tyres peeking out at the four corners
    for x0, x1 in ((-2.22, -1.7), (4.8, 5.32)):
        for y0, y1 in ((-2.9, -1.3), (2.0, 3.4)):
            R(x0, y0, x1, y1, 0.2, **ink(TYRE))
            for k in range(4):
                yy = y0 + 0.3 + k * 0.34
                R(x0 + 0.06, yy, x1 - 0.06, yy + 0.08, 0.03, fill="#262a40")
    # body of the truck's nose, red, with fenders
    body = [w(-1.95, -3.35), w(5.05, -3.35), w(5.05, 3.75), w(-1.95, 3.75)]
    p.path(rounded_poly(p, body, 0.45), **ink(p.linear("red", [(0, "#ff8479"), (1, s.RED_DEEP)], 0, 0, 1, 0)))
    for x0, x1 in ((-1.85, -1.25), (4.35, 4.95)):
        R(x0, -3.1, x1, 3.4, 0.25, fill="#ff9a90", opacity=0.5)
    # the open bay: dark floor, frame rails, bolts
    R(-1.1, -2.8, 4.2, 3.6, 0.35, **ink(p.linear("bay", [(0, BAY_DEEP), (0.5, BAY_FLOOR), (1, BAY_DEEP)], 0, 0, 1, 0), OUT))
    for x in (0.7, 2.4):
        R(x - 0.17, -2.7, x + 0.17, 3.5, 0.08, fill="#8f9cc0")
        for y in (-2.2, -0.7, 0.8, 2.3):
            p.circle(*w(x, y), 0.05, fill="#8d9bb4")
    for x, y in ((-0.9, -2.6), (4.0, -2.6), (-0.9, 3.4), (4.0, 3.4)):
        _bolt(p, *w(x, y))
    # the windscreen and cab roof at the back (top of the picture)
    ws = [w(-1.6, 3.95), w(4.7, 3.95), w(4.35, 4.45), w(-1.25, 4.45)]
    p.path(rounded_poly(p, ws, 0.12), **ink(p.linear("glass", [(0, "#dff5ff"), (1, "#8fd8ff")])))
    p.line(*w(-0.6, 4.05), *w(-0.2, 4.38), stroke="#ffffff", sw=0.06)
    p.line(*w(-0.3, 4.05), *w(0.05, 4.33), stroke="#ffffff", sw=0.04)
    roof = [w(-1.3, 4.45), w(4.4, 4.45), w(4.3, 4.98), w(-1.2, 4.98)]
    p.path(rounded_poly(p, roof, 0.15), **ink("#e0362c"))
    for x in (-2.1, 5.2):
        R(x - 0.12, 3.55, x + 0.12, 4.3, 0.06, **ink("#4c5573", THIN))
    # front: headlights, grille slot and the chrome bumper
    for x in (-1.35, 4.45):
        p.circle(*w(x, -2.95), 0.26, **ink("#fff6a8"))
        p.circle(*w(x - 0.07, -2.88), 0.08, fill="#ffffff")
    R(-0.6, -3.2, 3.7, -2.85, 0.1, fill="#2a3150")
    bumper = [w(-2.15, -3.8), w(5.25, -3.8), w(5.25, -3.4), w(-2.15, -3.4)]
    p.path(rounded_poly(p, bumper, 0.15), **ink(chrome(p, "bump")))
    R(-0.3, -3.72, 3.4, -3.66, 0.02, fill="#9aa8bb")
    return p


def popup_stand():
    pw, ph = geo.POPUP_SIZE
    p = Pic(pw, ph)
    hw, hh = pw / 2 - 0.05, ph / 2 - 0.05
    p.rect(-hw, -hh, hw, hh, 0.45, **ink(p.linear("frame", [(0, "#ffb347"), (1, s.ORANGE_DEEP)]), OUT))
    p.rect(-hw + 0.28, -hh + 0.28, hw - 0.28, hh - 0.28, 0.28,
           **ink(p.linear("print", [(0, "#7cc3f2"), (1, "#3f8fd6")]), THIN))
    # blueprint grid lines
    for k in range(-6, 7):
        x = k * 0.55
        p.line(x, -hh + 0.32, x, hh - 0.32, stroke="#ffffff", sw=0.012, opacity=0.35)
    for k in range(-6, 8):
        y = k * 0.55
        p.line(-hw + 0.32, y, hw - 0.32, y, stroke="#ffffff", sw=0.012, opacity=0.35)
    # a light halo where the engine is built
    p.ellipse(0, 0.35, 2.45, 3.25, fill="#ffffff", opacity=0.18)
    # the engine stand under the oil pan: a red frame on castors
    p.rect(-0.25, -3.05, 0.25, -2.45, 0.06, **ink(s.RED))
    p.rect(-1.8, -3.35, 1.8, -3.0, 0.1, **ink(p.linear("st", [(0, "#ff8479"), (1, s.RED_DEEP)])))
    p.rect(-0.9, -2.52, 0.9, -2.4, 0.04, **ink(s.RED_DEEP, THIN))
    for x in (-1.5, 1.5):
        p.circle(x, -3.55, 0.18, **ink(TYRE, THIN))
        p.circle(x, -3.55, 0.06, fill="#9aa5b4")
    # corner bolts of the card
    for x, y in ((-hw + 0.15, hh - 0.15), (hw - 0.15, hh - 0.15), (-hw + 0.15, -hh + 0.15), (hw - 0.15, -hh + 0.15)):
        _bolt(p, x, y, 0.07)
    # tools drawn in the corners of the card
    p.path(rounded_poly(p, [(-3.2, 3.35), (-2.35, 2.5), (-2.25, 2.6), (-3.1, 3.45)], 0.04), **ink("#dfe6ef", THIN))
    p.circle(-2.25, 2.45, 0.16, **ink("#dfe6ef", THIN))
    p.rect(2.5, -3.4, 3.3, -2.9, 0.08, **ink(s.RED, THIN))
    p.rect(2.75, -2.9, 3.05, -2.78, 0.03, fill="#4c5573")
    return p


def grid_panel():
    gw, gh = geo.GRID_PANEL
    p = Pic(gw, gh)
    hw, hh = gw / 2 - 0.04, gh / 2 - 0.04
    p.rect(-hw - 0.3, -hh, hw, hh, 0.3, **ink(p.linear("gp", [(0, "#ffe27a"), (1, s.YELLOW_DEEP)], 0, 0, 1, 0), OUT))
    p.rect(-hw - 0.3, -hh + 0.12, hw - 0.12, hh - 0.12, 0.22, fill="none", stroke="#ffffff", sw=0.04, opacity=0.6)
    cw, ch = geo.CELL
    for n in range(1, 13):
        cx, cy = geo.cell(n)
        p.rect(cx - cw / 2 + 0.04, cy - ch / 2 + 0.04, cx + cw / 2 - 0.04, cy + ch / 2 - 0.04, 0.16,
               **ink("#fff6dc", THIN))
        p.rect(cx - cw / 2 + 0.12, cy - ch / 2 + 0.1, cx + cw / 2 - 0.12, cy - ch / 2 + 0.18, 0.03,
               fill="#f2d99a")
    return p


BOTTLE_BODY = [(-0.45, -0.88), (0.45, -0.88), (0.45, 0.3), (0.2, 0.52), (0.2, 0.66), (-0.2, 0.66),
               (-0.2, 0.52), (-0.45, 0.3)]


def _bottle_outline(p, slot):
    """The bottle's silhouette (body and cap), for its slot and its glow."""
    art_shapes.base(p, slot, [art_shapes.poly_shape(p, BOTTLE_BODY, 0.12),
                              art_shapes.rect_shape(p, -0.23, 0.66, 0.23, 0.88, 0.06)], "#eefaff")


def bottle_slot():
    return art_shapes.picture(_bottle_outline, geo.BOTTLE_SIZE, True)


def bottle_glow():
    return art_shapes.picture(_bottle_outline, geo.BOTTLE_SIZE, art_shapes.GLOW)


def bottle():
    # the picture's bottom-left corner is the object's origin (pivot (0, 0))
    p = Pic(*geo.BOTTLE_SIZE)
    p.path(rounded_poly(p, BOTTLE_BODY, 0.12), **ink("#eefaff"))
    p.rect(-0.37, -0.8, 0.37, 0.12, 0.09, fill=p.linear("wat", [(0, "#8fd8ff"), (1, "#3aa8ec")]))
    p.ellipse(0, 0.12, 0.37, 0.05, fill="#c4ecff")
    p.rect(-0.45, -0.5, 0.45, -0.1, 0.0, fill="#ffffff", opacity=0.9)
    d = p.d().M(0, -0.15).C(0.1, -0.27, 0.1, -0.42, 0, -0.42).C(-0.1, -0.42, -0.1, -0.27, 0, -0.15).Z()
    p.path(d, fill=s.SKY_DEEP)
    p.rect(-0.23, 0.66, 0.23, 0.88, 0.06, **ink(s.SKY_DEEP, THIN))
    for k in range(3):
        x = -0.13 + k * 0.13
        p.line(x, 0.7, x, 0.84, stroke="#1f6fb8", sw=0.025)
    p.rect(-0.38, -0.72, -0.3, 0.25, 0.04, fill="#ffffff", opacity=0.7)
    return p


def arrow_water():
    p = Pic(0.9, 1.1)
    pts = [(-0.17, 0.5), (0.17, 0.5), (0.17, 0.0), (0.4, 0.0), (0.0, -0.5), (-0.4, 0.0), (-0.17, 0.0)]
    p.path(rounded_poly(p, pts, 0.06), **ink(p.linear("aw", [(0, "#8fd8ff"), (1, s.SKY_DEEP)]), 0.07))
    p.rect(-0.08, 0.08, -0.02, 0.42, 0.02, fill="#ffffff", opacity=0.8)
    return p


def water_drop():
    p = Pic(0.3, 0.3)
    d = p.d().M(0, 0.14).C(0.07, 0.04, 0.11, -0.02, 0.11, -0.05).C(0.11, -0.11, 0.06, -0.14, 0, -0.14)
    d.C(-0.06, -0.14, -0.11, -0.11, -0.11, -0.05).C(-0.11, -0.02, -0.07, 0.04, 0, 0.14).Z()
    p.path(d, fill="#5ec8f2", stroke="#2f9ee0", sw=0.015)
    p.ellipse(-0.04, -0.05, 0.025, 0.04, fill="#ffffff", opacity=0.8)
    return p


def _cable(p, pts, colour, plug):
    d = p.d().M(*pts[0])
    d.C(*pts[1], *pts[2], *pts[3])
    tube(p, d, 0.13, colour)
    for x, y in (pts[0], pts[3]):
        p.circle(x, y, 0.12, **ink(plug, THIN))
        p.circle(x, y, 0.045, fill="#ffffff")


def wire_red():
    p = Pic(1.9, 0.8)  # battery (left end) to the engine (right end)
    _cable(p, [(-0.8, -0.25), (-0.5, 0.45), (0.4, 0.45), (0.78, -0.2)], s.RED, "#ffd23f")
    return p


def wire_blue():
    p = Pic(1.1, 1.0)  # alternator (upper right) to the engine (lower left)
    _cable(p, [(0.4, 0.3), (0.1, 0.5), (-0.3, 0.0), (-0.38, -0.32)], s.SKY_DEEP, "#ffd23f")
    return p


def cover_grille():
    p = Pic(3.6, 0.62)
    p.rect(-1.75, -0.26, 1.75, 0.26, 0.14, **ink(chrome(p, "g")))
    for k in range(13):
        x = -1.5 + k * 0.25
        if abs(x) > 0.3:
            p.rect(x - 0.05, -0.16, x + 0.05, 0.16, 0.03, fill="#4c5878")
    p.poly(_star(0.26), **ink(s.YELLOW, THIN))
    return p


def cover_engine():
    p = Pic(1.05, 0.8)
    p.rect(-0.48, -0.35, 0.48, 0.35, 0.15, **ink(p.linear("ce", [(0, "#ff8479"), (1, s.RED_DEEP)])))
    p.poly(_star(0.24), **ink(s.YELLOW, THIN))
    for x, y in ((-0.38, 0.25), (0.38, 0.25), (-0.38, -0.25), (0.38, -0.25)):
        _bolt(p, x, y, 0.045)
    p.rect(-0.4, 0.22, -0.05, 0.28, 0.02, fill="#ffffff", opacity=0.5)
    return p


def _sign(colour, deep):
    p = Pic(2.0, 0.9)
    p.rect(-0.95, -0.4, 0.95, 0.4, 0.3, **ink(p.linear("sg", [(0, colour), (1, deep)])))
    p.rect(-0.85, -0.3, 0.85, 0.3, 0.22, fill="none", stroke="#ffffff", sw=0.04, opacity=0.7)
    return p


def mark_engine():
    """Sign of grid 2: a small engine and a wrench (the engine is being built)."""
    p = _sign(s.GREEN, s.GREEN_DEEP)
    p.rect(-0.55, -0.22, 0.05, 0.18, 0.06, **ink("#a9b7cc", THIN))
    p.rect(-0.45, 0.18, -0.05, 0.27, 0.03, **ink(s.RED, 0.025))
    p.circle(-0.25, -0.02, 0.1, **ink("#ffd23f", 0.025))
    p.path(rounded_poly(p, [(0.25, -0.22), (0.35, -0.22), (0.6, 0.12), (0.5, 0.16)], 0.03), **ink("#dfe6ef", THIN))
    p.circle(0.58, 0.18, 0.09, **ink("#dfe6ef", THIN))
    return p


def mark_truck():
    """Sign of grid 1: a little truck with its engine going in."""
    p = _sign(s.ORANGE, s.ORANGE_DEEP)
    p.rect(-0.6, -0.15, 0.2, 0.2, 0.05, **ink(s.YELLOW, THIN))
    p.rect(0.2, -0.15, 0.6, 0.25, 0.06, **ink(s.RED, THIN))
    p.rect(0.32, 0.06, 0.52, 0.2, 0.03, fill="#8fd8ff")
    for x in (-0.4, 0.4):
        p.circle(x, -0.2, 0.1, **ink(TYRE, 0.025))
    p.rect(-0.35, -0.05, -0.05, 0.12, 0.03, **ink("#a9b7cc", 0.02))
    return p


IMAGES = {f.__name__: f for f in (
    bg_workshop, engine_bay, popup_stand, grid_panel, bottle, bottle_slot, bottle_glow, arrow_water, water_drop,
    wire_red, wire_blue, cover_grille, cover_engine, mark_engine, mark_truck)}
