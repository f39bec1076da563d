"""The final showcase's own pictures (Final/): the stage, two bunches of balloons, a golden
star, three kinds of confetti, and the home and new-truck buttons. Coordinates are world units
from each sprite's centre, y up; numbers in comments are world places from final_geometry."""

import math

import final_geometry as geo
import ui_svg as s
from art_svg import NAVY, THIN, Pic, ink
from decor_scenery import FLAGS, bunting, wallpaper_stars

CURTAIN, CURTAIN_DEEP, CURTAIN_LIGHT = "#e8384f", "#a81f36", "#ff7a8a"
GOLD, GOLD_DEEP = "#ffd23f", "#e8a200"
NIGHT, NIGHT_DEEP = "#4a3f8f", "#2b2360"
STAGE, STAGE_DEEP, STAGE_LIGHT = "#c98a52", "#9a6334", "#e8b07a"
BALLOONS = [s.RED, "#3d8bf2", s.YELLOW, s.GREEN, "#a06bdc", s.ORANGE, s.PINK]


def curtain(p, x0, x1, y0, y1, folds, side):
    """A gathered stage curtain from x0 to x1 (its free edge curving towards the middle)."""
    p.rect(x0, y0, x1, y1, 0, fill=p.linear("cur%s" % side, [(0, CURTAIN_LIGHT), (0.5, CURTAIN), (1, CURTAIN_DEEP)],
                                             0, 0, 1, 0))
    w = (x1 - x0) / folds
    for k in range(folds + 1):
        x = x0 + k * w
        p.line(x, y0 + 0.1, x + (0.25 if side == "l" else -0.25), y1, stroke=CURTAIN_DEEP, sw=0.07)
        p.line(x + w * 0.45, y0 + 0.2, x + w * 0.45, y1, stroke=CURTAIN_LIGHT, sw=0.04, opacity=0.7)
    # the golden tie-back
    mid, edge = (x0 + x1) / 2, x1 if side == "l" else x0
    p.rect(x0 - 0.05, -0.32, x1 + 0.05, -0.14, 0.09, **ink(GOLD, THIN))
    p.circle(edge, -0.23, 0.1, **ink(GOLD_DEEP, THIN))
    p.poly([(edge - 0.05, -0.3), (edge + 0.05, -0.3), (edge + 0.1, -0.7), (edge - 0.1, -0.7)],
           **ink(GOLD, THIN))
    p.line(mid, -0.14, mid, -0.32, stroke=GOLD_DEEP, sw=0.03)


def bg_stage():
    p = Pic(15.0, 10.0)
    fy = geo.STAGE_Y
    # the back wall at night with stars, and two light cones from the spotlights
    p.rect(-7.5, fy, 7.5, 5.0, 0, fill=p.linear("wall", [(0, NIGHT), (1, "#7d6bd0")]))
    wallpaper_stars(p, -7.2, fy + 0.4, 7.3, 4.8, "#8f80e0", step=1.0, r=0.08, seed=1)
    for x0, x1 in ((-5.7, 1.2), (5.7, -1.2)):
        p.poly([(x0 - 0.25, 4.2), (x0 + 0.25, 4.2), (x1 + 3.0 * (1 if x1 > x0 else -1) * 0.55, fy),
                (x1 - 3.0 * (1 if x1 > x0 else -1) * 0.75, fy)], fill="#fff6c8", opacity=0.22)
    # the stage floor with its turntable, the front edge and footlights
    p.rect(-7.5, -5.0, 7.5, fy, 0, fill=p.linear("floor", [(0, STAGE_LIGHT), (1, STAGE)]))
    for k in range(1, 4):
        y = fy - k * 0.22
        p.line(-7.5, y, 7.5, y, stroke=STAGE_DEEP, sw=0.025, opacity=0.6)
    p.ellipse(0, fy - 0.12, 6.9, 0.38, fill="#b97a45", stroke=NAVY, sw=0.03)
    p.ellipse(0, fy - 0.1, 6.5, 0.28, fill="#e0a064")
    p.ellipse(0, fy - 0.1, 6.5, 0.28, fill="none", stroke="#fff3c4", sw=0.03, opacity=0.8)
    p.rect(-7.5, -5.0, 7.5, fy - 0.95, 0, fill=p.linear("front", [(0, "#7a3b2a"), (1, "#4d2218")]))
    p.rect(-7.5, fy - 1.0, 7.5, fy - 0.9, 0, fill=GOLD_DEEP)
    for x, y in geo.FOOTLIGHTS:  # unlit: each lit bulb is a sprite of its own that blinks
        p.ellipse(x, y, 0.22, 0.1, fill="#8a7448", stroke=NAVY, sw=0.02)
    # curtains at both sides and the scalloped pelmet with bunting under it
    curtain(p, -7.5, -6.55, fy, 5.0, 3, "l")
    curtain(p, 6.55, 7.5, fy, 5.0, 3, "r")
    p.rect(-7.5, 4.35, 7.5, 5.0, 0, fill=CURTAIN_DEEP)
    for k in range(16):
        x = -7.5 + k * 1.0 + 0.5
        p.path(p.d().M(x - 0.5, 4.4).Q(x, 3.85, x + 0.5, 4.4).Z(), fill=CURTAIN, stroke=NAVY, sw=0.025)
    p.line(-7.5, 4.4, 7.5, 4.4, stroke=GOLD, sw=0.06)
    bunting(p, -6.5, 3.95, 0.0, 3.95, 0.35, 8)
    bunting(p, 0.0, 3.95, 6.5, 3.95, 0.35, 8, colours=list(reversed(FLAGS)))
    # the spotlights hanging from the pelmet, aimed at the truck
    for x, a in ((-5.7, -35), (5.7, 35)):
        r = math.radians(a)
        p.rect(x - 0.05, 4.0, x + 0.05, 4.4, 0.02, fill="#3a3f5c")
        pts = [(-0.22, 0.18), (0.22, 0.18), (0.3, -0.25), (-0.3, -0.25)]
        turned = [(x + px * math.cos(r) - py * math.sin(r), 4.0 + px * math.sin(r) + py * math.cos(r)) for px, py in pts]
        p.poly(turned, **ink("#3a3f5c", THIN))
        lx, ly = x - 0.28 * math.sin(r) * -1, 4.0 - 0.28 * math.cos(r)
        p.ellipse(lx, ly, 0.24, 0.09, fill="#fff6c8", stroke=NAVY, sw=0.02)
    return p


def balloon(p, x, y, r, colour, tail_to):
    p.path(p.d().M(x, y - r * 1.15).Q(x + 0.15, (y - r + tail_to[1]) / 2, tail_to[0], tail_to[1]),
           stroke="#ffffff", sw=0.025)
    p.ellipse(x, y, r, r * 1.15, **ink(colour, THIN))
    p.poly([(x - 0.07, y - r * 1.15 - 0.08), (x + 0.07, y - r * 1.15 - 0.08), (x, y - r * 1.12)], fill=colour,
           stroke=NAVY, sw=0.02)
    p.ellipse(x - r * 0.35, y + r * 0.4, r * 0.18, r * 0.28, fill="#ffffff", opacity=0.55)


def balloons(colours, seed):
    def draw():
        p = Pic(2.0, 3.2)
        knot = (0.0, -1.5)
        spots = [(-0.5, 0.95, 0.38), (0.45, 1.05, 0.4), (0.0, 0.45, 0.42), (-0.55, 0.1, 0.34), (0.5, 0.2, 0.36)]
        for k, (x, y, r) in enumerate(spots):
            balloon(p, x, y, r, colours[(k + seed) % len(colours)], knot)
        p.path(p.d().M(-0.15, knot[1]).Q(0.1, knot[1] + 0.05, 0.15, knot[1] - 0.08), stroke=CURTAIN, sw=0.05)
        return p
    return draw


def star(size):
    def draw():
        p = Pic(size, size)
        k = size / 1.0
        p.poly(s.star_points(0, 0, 0.47 * k, 0.21 * k, 5, 90), **ink(p.radial("sb", [(0, "#fff6b0"), (1, GOLD)]), THIN))
        p.poly(s.star_points(-0.03 * k, 0.05 * k, 0.2 * k, 0.09 * k, 5, 90), fill="#fffbe0")
        return p
    return draw


def footlight():
    """A lit footlight bulb with its glow, drawn over the unlit one."""
    p = Pic(0.7, 0.4)
    p.ellipse(0, 0, 0.35, 0.2, fill=p.radial("fl", [(0, "#ffffff", 1), (0.45, "#fff08a", 0.85), (1, "#ffe45c", 0)]))
    p.ellipse(0, 0, 0.22, 0.1, fill="#fff6b8", stroke=NAVY, sw=0.02)
    p.ellipse(-0.06, 0.03, 0.08, 0.03, fill="#ffffff", opacity=0.8)
    return p


def sign():
    """The showcase's wooden sign, hanging by two ropes from its top middle; the star on it is
    a sprite of its own."""
    w, h = geo.SIGN_SIZE
    p = Pic(w, h)
    top, board = h / 2, h / 2 - 0.22
    for x in (-0.45, 0.45):
        p.line(0, top - 0.02, x, board - 0.05, stroke="#8a5a2b", sw=0.05)
    p.circle(0, top - 0.04, 0.05, **ink(GOLD_DEEP, THIN))
    p.rect(-w / 2 + 0.04, -h / 2 + 0.04, w / 2 - 0.04, board, 0.12,
           **ink(p.linear("wood", [(0, STAGE_LIGHT), (1, STAGE)]), THIN))
    p.rect(-w / 2 + 0.14, -h / 2 + 0.14, w / 2 - 0.14, board - 0.1, 0.08, fill="none", stroke=GOLD, sw=0.05)
    for x in (-0.6, 0.6):
        p.circle(x, (board - h / 2) / 2, 0.06, **ink(GOLD_DEEP, THIN))
    return p


def glow():
    """A soft golden halo for behind a button."""
    gw = geo.GLOW_SIZE[0] / 2
    p = Pic(*geo.GLOW_SIZE)
    p.circle(0, 0, gw, fill=p.radial("halo", [(0, "#fff6b0", 0), (0.62, "#fff6b0", 0.0), (0.75, "#ffe27a", 0.85),
                                              (1, "#ffd23f", 0)]))
    return p


def confetti(pieces):
    """A small cluster of paper bits; each particle of a confetti effect is one."""
    def draw():
        p = Pic(0.4, 0.4)
        for kind, x, y, a, colour in pieces:
            r = math.radians(a)
            if kind == "strip":
                pts = [(-0.11, -0.035), (0.11, -0.035), (0.11, 0.035), (-0.11, 0.035)]
            elif kind == "square":
                pts = [(-0.06, -0.06), (0.06, -0.06), (0.06, 0.06), (-0.06, 0.06)]
            else:
                pts = s.star_points(0, 0, 0.08, 0.035, 5, 90)
            p.poly([(x + px * math.cos(r) - py * math.sin(r), y + px * math.sin(r) + py * math.cos(r)) for px, py in pts],
                   fill=colour)
        return p
    return draw


def round_button(colour, deep, held, draw_icon):
    def draw():
        p = Pic(*geo.BUTTON_SIZE)
        sink = 0.06 if held else 0.0
        face = s.shade(colour, 0.85) if held else colour
        p.circle(0, -0.07, 0.92, fill=s.shade(deep, 0.6))
        p.circle(0, -sink, 0.92, **ink(p.radial("b%s%d" % (colour[1:], held), [(0, s.shade(face, 1.35)), (1, face)],
                                               fx=0.4, fy=0.35)))
        p.circle(0, -sink, 0.78, fill="none", stroke="#ffffff", sw=0.05, opacity=0.45)
        p.ellipse(-0.32, 0.5 - sink, 0.3, 0.14, fill="#ffffff", opacity=0.35)
        draw_icon(p, -sink)
        return p
    return draw


def house(p, dy):
    roof = [(-0.6, 0.02), (0.0, 0.56), (0.6, 0.02)]
    p.rect(-0.42, -0.5 + dy, 0.42, 0.06 + dy, 0.06, fill="#ffffff", stroke=NAVY, sw=THIN)
    p.poly([(x, y + dy) for x, y in roof], fill="#ffffff", stroke=NAVY, sw=THIN)
    p.rect(0.22, 0.18 + dy, 0.36, 0.46 + dy, 0.02, fill="#ffffff", stroke=NAVY, sw=THIN)
    p.rect(-0.13, -0.5 + dy, 0.13, -0.1 + dy, 0.05, fill=s.RED, stroke=NAVY, sw=0.03)
    p.rect(-0.34, -0.2 + dy, -0.2, -0.06 + dy, 0.02, fill="#8fd8ff", stroke=NAVY, sw=0.02)


def new_truck(p, dy):
    """A small truck inside a turning arrow: build another one."""
    r = 0.6
    for start, end in ((165, 25), (345, 205)):
        pts = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a)) + dy)
               for a in range(start, end - 1, -10)]
        p.polyline(pts, stroke=NAVY, sw=0.19)
        p.polyline(pts, stroke="#ffffff", sw=0.11)
        # the arrow's head, pointing on round the circle (clockwise)
        e = math.radians(end)
        x, y = r * math.cos(e), r * math.sin(e) + dy
        tx, ty = math.sin(e), -math.cos(e)  # clockwise tangent
        nx, ny = math.cos(e), math.sin(e)
        head = [(x + 0.2 * tx, y + 0.2 * ty), (x + 0.17 * nx, y + 0.17 * ny), (x - 0.17 * nx, y - 0.17 * ny)]
        p.poly(head, fill="#ffffff", stroke=NAVY, sw=0.03)
    # the truck
    p.rect(-0.42, -0.2 + dy, 0.12, 0.16 + dy, 0.05, fill=s.YELLOW, stroke=NAVY, sw=0.03)
    p.rect(0.1, -0.2 + dy, 0.42, 0.08 + dy, 0.06, fill=s.RED, stroke=NAVY, sw=0.03)
    p.rect(0.2, -0.04 + dy, 0.34, 0.05 + dy, 0.02, fill="#8fd8ff")
    for x in (-0.26, 0.26):
        p.circle(x, -0.24 + dy, 0.09, fill="#3a3f5c", stroke=NAVY, sw=0.02)
        p.circle(x, -0.24 + dy, 0.035, fill="#dfe6ef")


IMAGES = {
    "bg_stage": bg_stage,
    "balloons_left": balloons(BALLOONS, 0),
    "balloons_right": balloons(BALLOONS, 3),
    "star_big": star(1.0),
    "star_sign": star(geo.SIGN_STAR),
    "footlight": footlight,
    "sign": sign,
    "glow": glow,
    "confetti1": confetti([("strip", -0.08, 0.07, 30, s.RED), ("square", 0.1, -0.08, 20, s.YELLOW)]),
    "confetti2": confetti([("strip", 0.07, 0.08, -40, "#3d8bf2"), ("star", -0.09, -0.07, 0, s.GREEN)]),
    "confetti3": confetti([("square", -0.08, -0.05, 45, "#a06bdc"), ("strip", 0.08, 0.09, 70, s.ORANGE),
                           ("star", 0.1, -0.1, 0, s.PINK)]),
    "home": round_button("#3d8bf2", "#2566c8", False, house),
    "home_down": round_button("#3d8bf2", "#2566c8", True, house),
    "replay": round_button(s.GREEN, s.GREEN_DEEP, False, new_truck),
    "replay_down": round_button(s.GREEN, s.GREEN_DEEP, True, new_truck),
}
