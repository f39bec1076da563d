"""The garage's own pictures (Garage/): the car park's front, the edges of the parking window,
its three levels, the fifteen painted bays with their numbers, the lift buttons and the sign
of the empty garage. Coordinates are world units from each sprite's centre, y up; numbers in
comments are world places from garage_geometry."""

import garage_geometry as geo
import ui_pieces as pc
import ui_svg as s
from art_svg import NAVY, OUT, THIN, Pic, ink
from decor_scenery import FLAGS, bunting

CONCRETE, CONCRETE_DEEP, CONCRETE_LIGHT = "#c3cad8", "#8f99ad", "#e3e8f0"
FLOOR, FLOOR_DEEP = "#8d98ae", "#6f7a92"
INSIDE = "#3a3f5c"  # the dark inside of the building behind the window
PARK_BLUE, PARK_BLUE_DEEP = "#2f7fe0", "#1f5cb0"
FACADE, FACADE_DEEP = "#fff0d2", "#ffd9a0"
# each level's wall: (light, main, deep)
LEVELS = [("#fff3b0", "#ffe07a", "#f2b92c"), ("#c8f5d2", "#9fe3b0", "#4fb86e"), ("#cfe8ff", "#9fd0ff", "#4a94e0")]

# --- digits as strokes -----------------------------------------------------------------------------
# skeletons in a box 0.6 wide and 1 tall (bottom-left at 0, 0; y up): (kind, points) pieces,
# "L" a polyline, "Q" a chain of quadratic curves (start, then control and end pairs)
DIGITS = {
    "0": [("Q", [(0.3, 1), (0, 1), (0, 0.5), (0, 0), (0.3, 0), (0.6, 0), (0.6, 0.5), (0.6, 1), (0.3, 1)])],
    "1": [("L", [(0.1, 0.76), (0.36, 1), (0.36, 0)])],
    "2": [("Q", [(0.04, 0.78), (0.08, 1), (0.3, 1), (0.56, 1), (0.56, 0.74), (0.56, 0.5), (0.3, 0.3)]),
          ("L", [(0.3, 0.3), (0.02, 0), (0.6, 0)])],
    "3": [("Q", [(0.04, 0.86), (0.14, 1), (0.3, 1), (0.56, 1), (0.56, 0.76), (0.56, 0.54), (0.28, 0.54),
                 (0.6, 0.54), (0.6, 0.26), (0.6, 0), (0.3, 0), (0.1, 0), (0.02, 0.14)])],
    "4": [("L", [(0.44, 0), (0.44, 1), (0.02, 0.3), (0.62, 0.3)])],
    "5": [("L", [(0.56, 1), (0.1, 1), (0.06, 0.56)]),
          ("Q", [(0.06, 0.56), (0.2, 0.64), (0.32, 0.64), (0.6, 0.64), (0.6, 0.32), (0.6, 0), (0.3, 0),
                 (0.1, 0), (0.02, 0.14)])],
    "6": [("Q", [(0.54, 0.92), (0.44, 1), (0.32, 1), (0.02, 1), (0.02, 0.44), (0.02, 0), (0.31, 0),
                 (0.6, 0), (0.6, 0.3), (0.6, 0.6), (0.31, 0.6), (0.1, 0.6), (0.03, 0.4)])],
    "7": [("L", [(0.02, 1), (0.6, 1), (0.2, 0)])],
    "8": [("Q", [(0.3, 0.54), (0.06, 0.54), (0.06, 0.77), (0.06, 1), (0.3, 1), (0.54, 1), (0.54, 0.77),
                 (0.54, 0.54), (0.3, 0.54), (0.02, 0.54), (0.02, 0.27), (0.02, 0), (0.3, 0), (0.58, 0),
                 (0.58, 0.27), (0.58, 0.54), (0.3, 0.54)])],
    "9": [("Q", [(0.58, 0.6), (0.5, 0.4), (0.3, 0.4), (0.02, 0.4), (0.02, 0.7), (0.02, 1), (0.3, 1),
                 (0.58, 1), (0.58, 0.6), (0.58, 0.1), (0.12, 0)])],
}
DIGIT_W, DIGIT_GAP = 0.6, 0.28


def number_width(text, h):
    return (len(text) * DIGIT_W + (len(text) - 1) * DIGIT_GAP) * h


def number(p, text, cx, cy, h, colour, sw):
    """The digits of `text` as round strokes, h tall, centred on (cx, cy)."""
    x0 = cx - number_width(text, h) / 2
    for ch in text:
        for kind, pts in DIGITS[ch]:
            pts = [(x0 + x * h, cy + (y - 0.5) * h) for x, y in pts]
            d = p.d().M(*pts[0])
            if kind == "L":
                for q in pts[1:]:
                    d.L(*q)
            else:
                for i in range(1, len(pts) - 1, 2):
                    d.Q(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1])
            p.path(d, stroke=colour, sw=sw)
        x0 += (DIGIT_W + DIGIT_GAP) * h


def letter_p(p, x, y, h, colour, sw):
    """A capital P h tall with its stem's foot at (x, y): the parking sign's letter."""
    d = p.d().M(x, y).L(x, y + h).L(x + 0.3 * h, y + h).Q(x + 0.62 * h, y + h, x + 0.62 * h, y + 0.74 * h)
    d.Q(x + 0.62 * h, y + 0.47 * h, x + 0.3 * h, y + 0.47 * h).L(x, y + 0.47 * h)
    p.path(d, stroke=colour, sw=sw)


def px_group(p, elements, x, y, k):
    """Pixel-drawn pieces (ui_pieces, drawn in their own px box) placed with their box's top-left
    corner at (x, y) units and scaled by k (a 500 px wide piece scaled 0.2 is 1 unit wide)."""
    p.add(s.group(elements, transform="translate(%s %s) scale(%s)" % (s.num(p.X(x)), s.num(p.Y(y)), s.num(k))))


def cloud(p, x, y, k):
    for dx, dy, r in ((-0.45, 0.0, 0.3), (-0.1, 0.15, 0.42), (0.35, 0.05, 0.34), (0.7, -0.05, 0.24)):
        p.circle(x + dx * k, y + dy * k, r * k, fill="#ffffff", stroke="#b8e2f7", sw=0.04)
    p.rect(x - 0.7 * k, y - 0.28 * k, x + 0.9 * k, y - 0.05 * k, 0.12 * k, fill="#ffffff")


# --- the car park's front ----------------------------------------------------------------------------
def bg_garage():
    p = Pic(15.0, 10.0)
    top = geo.WINDOW_BOX[3]
    roof = 3.55
    # the sky over the roof
    p.rect(-7.5, roof, 7.5, 5.0, 0, fill=p.linear("sky", [(0, "#5ec8f2"), (1, "#b8ecff")]))
    cloud(p, -3.4, 4.45, 0.8)
    cloud(p, 2.6, 4.35, 0.65)
    p.circle(6.9, 4.75, 0.75, fill="#fff27a", stroke="#f2a100", sw=0.05)
    # flags on the roof
    for x, c in ((-4.6, FLAGS[0]), (-1.9, FLAGS[2]), (1.9, FLAGS[3]), (3.3, FLAGS[1])):
        p.line(x, roof, x, roof + 1.0, stroke=NAVY, sw=0.05)
        p.poly([(x, roof + 1.0), (x + 0.5, roof + 0.85), (x, roof + 0.7)], **ink(c, THIN))
    # the front wall with a striped parapet and bunting under it
    p.rect(-7.5, top - 0.2, 7.5, roof, 0, fill=p.linear("facade", [(0, FACADE), (1, FACADE_DEEP)]))
    p.rect(-7.6, roof - 0.25, 7.6, roof + 0.12, 0.06, **ink(s.RED))
    for k in range(16):
        x = -7.5 + k * 1.0
        p.rect(x + 0.5, roof - 0.22, x + 1.0, roof + 0.09, 0, fill=s.shade(s.RED, 1.35))
    p.rect(-7.6, roof - 0.25, 7.6, roof + 0.12, 0.06, fill="none", stroke=NAVY, sw=OUT)
    bunting(p, -5.4, roof - 0.3, -1.35, roof - 0.3, 0.3, 7, size=0.3)
    bunting(p, 1.35, roof - 0.3, 3.45, roof - 0.3, 0.22, 4, size=0.3, colours=list(reversed(FLAGS)))
    # windows with four panes and a flower box each
    for x in (-4.45, -2.35, 2.4):
        p.rect(x - 0.5, 1.35, x + 0.5, 2.3, 0.08, **ink("#cfeeff"))
        p.line(x, 1.35, x, 2.3, stroke=NAVY, sw=0.04)
        p.line(x - 0.5, 1.82, x + 0.5, 1.82, stroke=NAVY, sw=0.04)
        p.poly([(x - 0.38, 1.95), (x - 0.22, 2.2), (x - 0.12, 2.2), (x - 0.28, 1.95)], fill="#ffffff", opacity=0.7)
        p.rect(x - 0.6, 1.1, x + 0.6, 1.38, 0.05, **ink("#c98a52", THIN))
        for dx, c in ((-0.36, s.PINK), (-0.12, s.YELLOW), (0.12, s.RED), (0.36, "#a06bdc")):
            p.circle(x + dx, 1.45, 0.1, fill=c, stroke=NAVY, sw=0.02)
    # the big parking sign: a white P and a little truck on blue
    p.rect(-1.05, 0.85, 1.05, 3.3, 0.25, **ink(PARK_BLUE))
    p.rect(-0.9, 1.0, 0.9, 3.15, 0.18, fill="none", stroke="#ffffff", sw=0.07)
    letter_p(p, -0.32, 1.95, 1.0, "#ffffff", 0.26)
    px_group(p, pc.truck_silhouette("#ffffff"), -0.5, 1.75, 0.2)  # 1 unit wide
    # the lift panel behind the lift buttons, with a lamp over them
    lx0, lx1 = geo.BACK_AT[0] - 0.95, geo.NEXT_AT[0] + 0.95
    p.rect(lx0, 1.8, lx1, 3.45, 0.22, **ink(p.linear("lift", [(0, CONCRETE_LIGHT), (1, CONCRETE)])))
    p.rect(lx0 + 0.12, 1.92, lx1 - 0.12, 3.33, 0.16, fill="none", stroke="#ffffff", sw=0.04, opacity=0.7)
    # a doormat of a step under the house button
    p.rect(geo.HOME_AT[0] - 0.95, 1.8, geo.HOME_AT[0] + 0.95, 3.7, 0.22, **ink("#bfe6c4"))
    p.rect(geo.HOME_AT[0] - 0.83, 1.92, geo.HOME_AT[0] + 0.83, 3.58, 0.16, fill="none", stroke="#ffffff", sw=0.04,
           opacity=0.7)
    # the dark inside behind the window
    p.rect(-7.5, -5.0, 7.5, top, 0, fill=INSIDE)
    return p


def window_frame():
    """The slab edge over the window's top (world y 0.3 .. 0.6) and the kerb below it
    (-5.0 .. -4.5); the middle is clear."""
    p = Pic(15.0, 5.6)
    p.rect(-7.6, 2.5, 7.6, 2.8, 0.04, **ink(p.linear("slab", [(0, CONCRETE_LIGHT), (1, CONCRETE)])))
    for k in range(31):
        x = -7.5 + k * 0.5
        p.poly([(x, 2.53), (x + 0.22, 2.53), (x + 0.34, 2.62), (x + 0.12, 2.62)], fill=s.YELLOW, opacity=0.9)
    p.rect(-7.6, -2.85, 7.6, -2.3, 0.04, **ink(p.linear("kerb", [(0, CONCRETE_LIGHT), (1, CONCRETE_DEEP)])))
    for k in range(16):
        x = -7.5 + k * 1.0
        p.rect(x, -2.42, x + 0.5, -2.32, 0, fill=s.YELLOW)
    return p


# --- a level --------------------------------------------------------------------------------------------
def deck(p, d, bays, light, main, deep, n):
    """One deck of a level: its wall in the level's colour with pillars between its bays (each
    pillar with the level's badge), lamps over the bays shining down, and its floor."""
    foot, ceil, ground = d["foot"], d["ceiling"], d["ground"]
    floor_bottom = ground - geo.BAY_BELOW
    p.rect(-7.5, foot, 7.5, ceil, 0, fill=p.linear("wall%d%s" % (n, ground), [(0, light), (1, main)]))
    p.rect(-7.5, ceil - 0.55, 7.5, ceil - 0.35, 0, fill=deep, opacity=0.5)
    pillars = [-7.5, 7.5] + [(a + b) / 2 for a, b in zip(bays, bays[1:])]
    if bays[0] - geo.BAY_W / 2 > -7.5:  # a short deck: walls close its ends
        pillars += [bays[0] - geo.BAY_W / 2, bays[-1] + geo.BAY_W / 2]
    for x in sorted(pillars):
        p.rect(x - 0.17, foot, x + 0.17, ceil, 0.02, **ink(CONCRETE, THIN))
        p.rect(x - 0.17, foot, x + 0.17, foot + 0.4, 0, fill=s.YELLOW)
        for k in range(2):
            y = foot + 0.05 + k * 0.16
            p.poly([(x - 0.17, y), (x - 0.17, y + 0.07), (x + 0.17, y + 0.17), (x + 0.17, y + 0.1)], fill=NAVY)
        p.rect(x - 0.17, foot, x + 0.17, ceil, 0.02, fill="none", stroke=NAVY, sw=THIN)
        if abs(x) < 7:
            p.circle(x, ceil - 0.45, 0.22, **ink(deep, THIN))
            number(p, str(n), x, ceil - 0.45, 0.24, "#ffffff", 0.06)
    for x in bays:
        p.poly([(x - 0.5, ceil - 0.1), (x + 0.5, ceil - 0.1), (x + 1.6, foot + 0.3), (x - 1.6, foot + 0.3)],
               fill="#fffbe0", opacity=0.22)
        p.rect(x - 0.55, ceil - 0.12, x + 0.55, ceil, 0.05, **ink("#fffbe0", 0.03))
    # beyond a short deck's end walls: the ramps up and down, in the wall's deep colour
    if bays[0] - geo.BAY_W / 2 > -7.5:
        for side in (-1, 1):
            x0 = side * (bays[-1] + geo.BAY_W / 2 + 0.17)
            p.rect(min(x0, side * 7.5), foot, max(x0, side * 7.5), ceil, 0, fill=deep, opacity=0.45)
            p.poly([(side * 7.5, floor_bottom), (x0, floor_bottom), (x0, ground + 0.1), (side * 7.5, ceil - 0.3)],
                   **ink(CONCRETE, THIN))
    # the floor, lighter towards the wall
    p.rect(-7.5, floor_bottom, 7.5, foot, 0, fill=p.linear("floor%d%s" % (n, ground), [(0, "#b3bccd"), (1, FLOOR)]))
    p.line(-7.5, foot, 7.5, foot, stroke=FLOOR_DEEP, sw=0.05)
    p.rect(-7.5, foot - 0.04, 7.5, foot + 0.08, 0, fill=deep, opacity=0.6)


def level(n):
    light, main, deep = LEVELS[n - 1]

    def draw():
        p = Pic(*geo.WINDOW_SIZE)
        h = geo.WINDOW_SIZE[1] / 2
        for d, bays in zip(geo.DECKS, geo.DECK_BAYS):
            deck(p, d, bays, light, main, deep, n)
        # the slab between the decks and the one over the upper deck
        y0, y1 = geo.DECKS[0]["slab"]
        p.rect(-7.5, y0, 7.5, geo.DECKS[0]["ground"] - geo.BAY_BELOW, 0,
               fill=p.linear("slab%d" % n, [(0, CONCRETE), (1, CONCRETE_DEEP)]))
        p.line(-7.5, y0, 7.5, y0, stroke=NAVY, sw=THIN)
        p.rect(-7.5, geo.DECKS[0]["ceiling"], 7.5, h, 0, fill=CONCRETE_DEEP)
        p.line(-7.5, geo.DECKS[0]["ceiling"], 7.5, geo.DECKS[0]["ceiling"], stroke=NAVY, sw=THIN)
        p.rect(-7.5, -h, 7.5, geo.DECKS[1]["ground"] - geo.BAY_BELOW, 0, fill=FLOOR_DEEP)
        return p
    return draw


def bay(k):
    """Bay k: white lines on the floor either side of the truck, a wheel stop, and k painted on
    the floor in front of the truck."""
    def draw():
        w, h = geo.BAY_W, geo.BAY_H
        p = Pic(w, h)
        ground = -h / 2 + geo.BAY_BELOW
        foot = ground + 0.4
        for side in (-1, 1):
            p.poly([(side * 2.3, foot - 0.05), (side * 2.38, foot - 0.05), (side * 2.5, -h / 2), (side * 2.4, -h / 2)],
                   fill="#ffffff", opacity=0.95)
        p.rect(-2.32, foot - 0.12, 2.32, foot - 0.05, 0.02, fill="#ffffff", opacity=0.95)
        # the wheel stop at the back of the bay
        p.rect(-1.6, ground + 0.02, 1.6, ground + 0.12, 0.04, **ink(s.YELLOW, 0.02))
        # the number on the floor in front
        text = str(k)
        nw = number_width(text, 0.22) + 0.3
        y = ground - geo.BAY_BELOW / 2
        p.rect(-nw / 2, y - 0.15, nw / 2, y + 0.15, 0.07, **ink("#ffffff", THIN))
        number(p, text, 0, y, 0.22, NAVY, 0.055)
        return p
    return draw


# --- the lift buttons -------------------------------------------------------------------------------------
def icon_lift(down):
    """A thick arrow pointing down (or up), as the title's icons are drawn (ui_pieces)."""
    def icon(cx, cy, r, deep):
        def draw(x, y, r, col):
            pts = [(-0.15, -0.46), (-0.15, 0.02), (-0.42, 0.02), (0, 0.5), (0.42, 0.02), (0.15, 0.02), (0.15, -0.46)]
            sign = 1 if down else -1
            return [s.polygon([(x + a * r, y + sign * b * r) for a, b in pts], fill=col, stroke=col, sw=r * 0.12)]
        return pc._with_shadow(draw, cx, cy, r, deep)
    return icon


def lift_button(down, held):
    def draw():
        p = Pic(*geo.LIFT_SIZE)
        size = int(round(geo.LIFT_SIZE[0] * 100))
        p.add(*pc.round_button(p.svg, size, s.ORANGE, icon_lift(down), held, "lift%d%d" % (down, held)))
        return p
    return draw


# --- the empty garage's sign ------------------------------------------------------------------------------
def empty_sign():
    """A signboard on two legs: a truck's shadow in a dashed bay and a green plus badge."""
    p = Pic(2.6, 2.4)
    for x in (-0.75, 0.75):
        p.rect(x - 0.08, -1.2, x + 0.08, -0.3, 0.03, **ink("#c98a52", THIN))
    p.rect(-1.25, -0.45, 1.25, 1.12, 0.16, **ink("#fff6dc"))
    p.rect(-1.1, -0.3, 1.1, 0.97, 0.1, fill="none", stroke=PARK_BLUE, sw=0.05, stroke_dasharray="14 10")
    px_group(p, pc.truck_silhouette("#b8c3d9"), -0.9, 0.72, 0.3)  # 1.5 units wide
    p.circle(0.92, 0.95, 0.32, **ink(s.GREEN))
    p.line(0.92, 0.78, 0.92, 1.12, stroke="#ffffff", sw=0.1)
    p.line(0.75, 0.95, 1.09, 0.95, stroke="#ffffff", sw=0.1)
    return p


IMAGES = {
    "bg_garage": bg_garage,
    "window_frame": window_frame,
    "next": lift_button(True, False),
    "next_down": lift_button(True, True),
    "back": lift_button(False, False),
    "back_down": lift_button(False, True),
    "empty_sign": empty_sign,
}
for _n in range(1, geo.PAGES + 1):
    IMAGES["level%d" % _n] = level(_n)
for _k in range(1, geo.PAGES * geo.BAYS + 1):
    IMAGES["bay%d" % _k] = bay(_k)
