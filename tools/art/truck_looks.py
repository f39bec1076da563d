"""Every look of the finished truck and the buttons that choose them.

Body colours "6 Paint/truck0..4" (0 the grey primer before painting), windows
"Decoration/Glass 0..4" (0 the plain glass before a choice), stickers "Decoration/1..6", rims
"Decoration/RIMs0..4" (0 plain steel), tanker bodies "Decoration/Back side 1..4", the tyre
and shadow under every truck ("Truck/"), and one button picture per choice with its held look
(the colour pots "6 Paint/colorbtnN", "Decoration/btn_glassN", "btn_stickerN", "btn_rimN",
"btn_tankerN", each with "_down"). Parts of the truck are drawn in the truck's own frame
(truck_geometry), so each sprite placed at its offset covers the body exactly.
Usage: python3 tools/art/truck_looks.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_names  # noqa: E402
import truck_geometry as tg  # noqa: E402
import truckside_truck  # noqa: E402
import ui_svg as s  # noqa: E402
from art_svg import NAVY, OUT, THIN, Pic, chrome, framed, FramedPic, ink, rounded_poly, tube  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
IMAGES_DIR = os.path.join(ROOT, "assets", "images")

SLATE, SLATE_DARK = "#5b6b92", "#3b4770"
CABIN = "#2b3556"  # the dark inside of the cab, seen through the glass
AMBER = "#ffb020"

# body colours: (what, light, main, deep); number 0 is the primer the truck arrives in
COLOURS = [
    ("grey primer", "#d9dde4", "#b8bfcb", "#959dab"),
    ("red", "#ff8479", "#ff5a4e", "#e0362c"),
    ("blue", "#7ab6ff", "#3d8bf2", "#2566c8"),
    ("yellow", "#ffe27a", "#ffd23f", "#f2ad00"),
    ("green", "#92de80", "#5cc44a", "#3e9b3a"),
]
COLOUR_COUNT = len(COLOURS) - 1


def spray_colour(n):
    """The spray colour (r, g, b, a) of body colour n (1 .. 4): its main colour."""
    c = COLOURS[n][2].lstrip("#")
    return tuple(round(int(c[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)) + (1.0,)


# --- the body --------------------------------------------------------------------------------
def arch_ends(cx, r, y):
    dx = math.sqrt(r * r - (y - tg.WHEEL_Y) ** 2)
    return cx - dx, cx + dx


def body_outline(p):
    """Cab and hood in one outline, the front wheel's arch cut out of its foot."""
    y0 = tg.FRAME_Y[0]
    x0, x1 = tg.CAB_X
    top, hood = tg.CAB_TOP, tg.HOOD_TOP
    nose = tg.BODY_BOX[2] - 0.05
    a, b = arch_ends(tg.WHEEL_X[2], 0.82, y0)
    d = p.d().M(x0, y0 + 0.15).L(x0, top - 0.25).Q(x0, top, x0 + 0.25, top).L(2.42, top)
    d.Q(2.56, top, 2.61, top - 0.12).L(2.93, 3.32).Q(x1, 3.22, x1, 3.1).L(x1, hood)
    d.L(4.5, hood - 0.02).Q(nose, hood - 0.05, nose, hood - 0.45).L(nose, y0)
    d.L(b, y0).A(0.82, 0.82, a, y0, 0, False).L(x0 + 0.15, y0).Q(x0, y0, x0, y0 + 0.15).Z()
    return d


def draw_body(p, n):
    _, light, main, deep = COLOURS[n]
    y0, y1 = tg.FRAME_Y
    # the front wheel's well: dark inside the arch, above the body's foot
    a, b = arch_ends(tg.WHEEL_X[2], 0.82, y0)
    p.path(p.d().M(a, y0).A(0.82, 0.82, b, y0, 0, True).Z(), fill="#262a40")
    # the chassis rail from the tail to under the hood (not painted)
    rail = p.linear("rail", [(0, "#7d8db5"), (0.5, SLATE), (1, SLATE_DARK)])
    p.rect(-4.22, y0, 3.4, y1, 0.08, **ink(rail))
    p.rect(-4.1, y1 - 0.1, 3.3, y1 - 0.05, 0.02, fill="#a9b6d6")
    for k in range(15):
        p.circle(-3.9 + k * 0.5, (y0 + y1) / 2 - 0.03, 0.045, fill="#2c3556")
    # rear mudguards over the two rear wheels
    for x in tg.WHEEL_X[:2]:
        r = 0.86
        a0, a1 = math.radians(155), math.radians(25)
        d = p.d().M(x + r * math.cos(a0), tg.WHEEL_Y + r * math.sin(a0))
        d.A(r, r, x + r * math.cos(a1), tg.WHEEL_Y + r * math.sin(a1), 0, True)
        tube(p, d, 0.16, main)
        p.path(p.d().M(x + 0.84 * math.cos(2.5), tg.WHEEL_Y + 0.84 * math.sin(2.5)).A(
            0.84, 0.84, x + 0.84 * math.cos(1.2), tg.WHEEL_Y + 0.84 * math.sin(1.2), 0, True),
            stroke=light, sw=0.04)
    # tail light and under-run bar
    p.rect(-4.32, 1.18, -4.08, 1.62, 0.06, **ink(s.RED, THIN))
    p.rect(-4.28, 1.42, -4.12, 1.58, 0.03, fill="#ff9a8f")
    p.rect(-4.28, 1.22, -4.12, 1.36, 0.03, fill=AMBER)
    p.rect(-4.2, 0.72, -3.6, 0.9, 0.05, **ink("#ffffff", THIN))
    for x in (-4.12, -3.88):
        p.poly([(x, 0.73), (x + 0.1, 0.73), (x + 0.17, 0.89), (x + 0.07, 0.89)], fill=s.RED)
    p.rect(-3.95, 0.85, -3.85, 1.12, 0.02, **ink(SLATE_DARK, THIN))
    # exhaust stack between the tanker and the cab
    sx = tg.STACK_X
    tube(p, p.d().M(sx, y1).L(sx, 4.1), 0.16, "#dfe6ef", THIN)
    p.poly([(sx - 0.09, 4.1), (sx + 0.09, 4.1), (sx + 0.09, 4.22), (sx - 0.09, 4.15)], **ink("#c8d1de", THIN))
    p.rect(sx - 0.13, 2.6, sx + 0.13, 3.6, 0.06, **ink(chrome(p, "shield"), THIN))
    for y in (3.4, 3.2, 3.0, 2.8):
        p.circle(sx, y, 0.03, fill="#6d7a91")
    # cab and hood
    shape = body_outline(p)
    p.path(shape, **ink(p.linear("paint", [(0, light), (0.5, main), (1, deep)])))
    # lower skirt in the deep shade
    a, b = arch_ends(tg.WHEEL_X[2], 0.82, 1.42)
    nose = tg.BODY_BOX[2] - 0.05
    skirt = p.d().M(tg.CAB_X[0] + 0.03, 1.42).L(a, 1.42).A(0.82, 0.82, arch_ends(tg.WHEEL_X[2], 0.82, y0)[0], y0, 0, True)
    skirt.L(tg.CAB_X[0] + 0.15, y0).Q(tg.CAB_X[0] + 0.03, y0, tg.CAB_X[0] + 0.03, y0 + 0.15).Z()
    p.path(skirt, fill=deep)
    skirt2 = p.d().M(b, 1.42).L(nose - 0.02, 1.42).L(nose - 0.02, y0).L(arch_ends(tg.WHEEL_X[2], 0.82, y0)[1], y0)
    skirt2.A(0.82, 0.82, b, 1.42, 0, True).Z()
    p.path(skirt2, fill=deep)
    # the arch lip
    a, b = arch_ends(tg.WHEEL_X[2], 0.82, y0)
    p.path(p.d().M(b, y0).A(0.82, 0.82, a, y0, 0, False), stroke=NAVY, sw=OUT)
    # roof highlight and roof marker lights
    p.path(p.d().M(tg.CAB_X[0] + 0.15, tg.CAB_TOP - 0.1).L(2.4, tg.CAB_TOP - 0.1), stroke=light, sw=0.06)
    for x in (1.35, 1.8, 2.25):
        p.rect(x - 0.08, tg.CAB_TOP, x + 0.08, tg.CAB_TOP + 0.06, 0.02, **ink(AMBER, 0.02))
    # window opening: the cab's dark inside with a seat and the wheel, under the glass
    p.path(rounded_poly(p, tg.WINDOW, tg.WINDOW_R), **ink(CABIN, THIN))
    p.rect(1.35, 2.95, 1.62, 3.62, 0.1, fill="#3d4a72")
    p.circle(2.48, 3.12, 0.17, fill="none", stroke="#4d5b86", sw=0.06)
    # door seam, handle and step
    door = p.d().M(1.1, y0 + 0.12).L(1.1, 4.04).L(2.55, 4.04).L(2.86, 3.28).L(2.86, y0 + 0.12)
    p.path(door, stroke=NAVY, sw=0.03)
    p.rect(2.36, 2.66, 2.7, 2.76, 0.04, **ink("#e8edf4", 0.025))
    p.rect(1.35, y0 + 0.02, 2.5, y0 + 0.12, 0.03, fill="#3a2a3a")
    # mirror on its arm at the windscreen
    tube(p, p.d().M(2.8, 3.55).L(3.12, 3.62), 0.05, "#dfe6ef", 0.025)
    p.rect(3.08, 3.2, 3.24, 3.9, 0.07, **ink("#2f3448", THIN))
    # hood: highlight, vents, grille, headlight, bumper
    p.path(p.d().M(3.05, tg.HOOD_TOP - 0.1).L(4.45, tg.HOOD_TOP - 0.12).Q(4.75, tg.HOOD_TOP - 0.14, 4.8, 2.5),
           stroke=light, sw=0.06)
    for y in (2.5, 2.33, 2.16):
        p.rect(3.2, y - 0.045, 3.95, y + 0.045, 0.045, fill=deep)
    p.rect(4.74, 1.6, 4.92, 2.4, 0.05, **ink(chrome(p, "grille"), THIN))
    for y in (1.8, 2.0, 2.2):
        p.line(4.77, y, 4.89, y, stroke="#9aa8bb", sw=0.03)
    p.circle(4.72, 2.58, 0.16, **ink(chrome(p, "ring"), THIN))
    p.circle(4.73, 2.58, 0.1, **ink(p.radial("lamp", [(0, "#ffffff"), (0.5, "#fff3a6"), (1, "#ffc93d")]), 0.025))
    p.rect(4.5, y0, tg.BODY_BOX[2], 1.45, 0.08, **ink(chrome(p, "bumper"), THIN))
    p.rect(4.36, 1.6, 4.52, 1.72, 0.03, **ink(AMBER, 0.02))


def body(n):
    def draw():
        p = framed(tg.BODY_BOX)
        draw_body(p, n)
        return p
    return draw


def cargo_box(n):
    """The chassis station's cargo box in body colour n (0 the primer the truck arrives in)."""
    _, light, main, deep = COLOURS[n]
    return lambda: truckside_truck.box((light, main, deep, deep, light, light, deep))


# --- windows ---------------------------------------------------------------------------------
def window_shape(p):
    return rounded_poly(p, tg.WINDOW, tg.WINDOW_R)


def shine(p, x, w, opacity=0.6):
    """A slanted white streak across the window at x (truck frame)."""
    y0, y1 = tg.WINDOW[0][1] + 0.08, tg.WINDOW[-1][1] - 0.08
    p.poly([(x, y0), (x + w, y0), (x + w + 0.35, y1), (x + 0.35, y1)], fill="#ffffff", opacity=opacity)


GLASSES = [
    ("plain glass", lambda p: (
        p.path(window_shape(p), fill="#cfeeff", stroke=NAVY, sw=THIN, opacity=0.55),
        shine(p, 1.45, 0.1, 0.45))),
    ("clear blue with two shines", lambda p: (
        p.path(window_shape(p), fill=p.linear("g1", [(0, "#e6f8ff"), (1, "#6fcaf7")]), stroke=NAVY, sw=THIN,
               opacity=0.7),
        shine(p, 1.4, 0.16), shine(p, 1.7, 0.07))),
    ("dark shades with a glint", lambda p: (
        p.path(window_shape(p), fill=p.linear("g2", [(0, "#4a5a8c"), (1, "#151b33")]), stroke=NAVY, sw=THIN,
               opacity=0.95),
        shine(p, 1.42, 0.12, 0.35),
        p.poly(s.star_points(2.35, 3.65, 0.13, 0.04, 4, 0), fill="#ffffff"))),
    ("sunset orange and pink, two panes", lambda p: (
        p.path(window_shape(p), fill=p.linear("g3", [(0, "#ffd36b"), (0.5, "#ff9d6b"), (1, "#ff6fa8")]),
               stroke=NAVY, sw=THIN, opacity=0.85),
        shine(p, 1.38, 0.1, 0.5),
        p.rect(1.93, 2.95, 2.03, 3.95, 0.02, **ink(chrome(p, "bar"), 0.025)))),
    ("green bubbles in a white frame", lambda p: (
        p.path(window_shape(p), fill=p.linear("g4", [(0, "#c9ffe9"), (1, "#3cc9a0")]), stroke=NAVY, sw=THIN,
               opacity=0.8),
        p.path(rounded_poly(p, [(1.32, 3.05), (2.66, 3.05), (2.66, 3.28), (2.44, 3.85), (1.32, 3.85)], 0.08),
               fill="none", stroke="#ffffff", sw=0.06),
        [p.circle(x, y, r, fill="#ffffff", opacity=0.75) for x, y, r in ((1.6, 3.55, 0.12), (1.85, 3.3, 0.07),
                                                                           (2.25, 3.58, 0.09))])),
]


def glass(n):
    def draw():
        p = framed(tg.GLASS_BOX)
        GLASSES[n][1](p)
        return p
    return draw


# --- stickers (drawn around their centre, 0.9 x 0.9) -------------------------------------------
def cut(p, draw_shape, border=0.09):
    """A die-cut sticker: the shape on a white border, so it shows on every body colour."""
    draw_shape(dict(fill="#ffffff", stroke="#ffffff", sw=2 * border))
    draw_shape(dict(fill="none", stroke=NAVY, sw=2 * border + 0.06, opacity=0.25))
    draw_shape(dict(fill="#ffffff", stroke="#ffffff", sw=2 * border))


def heart_path(p, cx, cy, r):
    d = p.d().M(cx, cy - r * 0.95).C(cx - r * 1.5, cy - r * 0.1, cx - r * 0.9, cy + r * 1.1, cx, cy + r * 0.45)
    d.C(cx + r * 0.9, cy + r * 1.1, cx + r * 1.5, cy - r * 0.1, cx, cy - r * 0.95).Z()
    return d


def flame_path(p, k=1.0):
    d = p.d().M(0, -0.36 * k).C(-0.32 * k, -0.36 * k, -0.36 * k, -0.02 * k, -0.2 * k, 0.16 * k)
    d.C(-0.18 * k, 0.02 * k, -0.08 * k, 0.0, -0.06 * k, 0.06 * k).C(-0.1 * k, 0.22 * k, -0.02 * k, 0.33 * k, 0.04 * k, 0.4 * k)
    d.C(0.06 * k, 0.26 * k, 0.14 * k, 0.2 * k, 0.18 * k, 0.14 * k).C(0.2 * k, 0.2 * k, 0.22 * k, 0.24 * k, 0.24 * k, 0.3 * k)
    d.C(0.4 * k, 0.08 * k, 0.34 * k, -0.36 * k, 0, -0.36 * k).Z()
    return d


BOLT = [(0.06, 0.4), (-0.22, -0.02), (-0.02, -0.02), (-0.1, -0.4), (0.24, 0.08), (0.03, 0.08), (0.16, 0.4)]


def sticker_star(p):
    pts = s.star_points(0, 0, 0.38, 0.17, 5, 90)
    cut(p, lambda paint: p.poly(pts, **paint))
    p.poly(pts, **ink(p.linear("st", [(0, "#fff27a"), (1, "#ffb800")]), THIN))
    p.poly(s.star_points(-0.02, 0.04, 0.16, 0.07, 5, 90), fill="#fff8c4")


def sticker_heart(p):
    cut(p, lambda paint: p.path(heart_path(p, 0, 0.02, 0.34), **paint))
    p.path(heart_path(p, 0, 0.02, 0.34), **ink(p.linear("ht", [(0, "#ff8fb0"), (1, "#e8244f")]), THIN))
    p.ellipse(-0.15, 0.17, 0.07, 0.045, fill="#ffffff", opacity=0.8)


def sticker_flame(p):
    cut(p, lambda paint: p.path(flame_path(p), **paint))
    p.path(flame_path(p), **ink(p.linear("fl", [(0, "#ffd23f"), (1, "#ff5a1e")], 0, 0, 0, 1), THIN))
    p.path(flame_path(p, 0.55), fill="#fff3a0")


def sticker_lightning(p):
    cut(p, lambda paint: p.poly(BOLT, **paint))
    p.poly(BOLT, **ink(p.linear("lb", [(0, "#fff27a"), (1, "#ffb000")]), THIN))
    p.line(-0.12, -0.04, 0.0, -0.02, stroke="#fff8c4", sw=0.03)


def sticker_smiley(p):
    cut(p, lambda paint: p.circle(0, 0, 0.36, **paint))
    p.circle(0, 0, 0.36, **ink(p.radial("sm", [(0, "#fff59a"), (1, "#ffc21e")], fx=0.35, fy=0.3), THIN))
    for x in (-0.12, 0.12):
        p.ellipse(x, 0.09, 0.045, 0.07, fill=NAVY)
    p.path(p.d().M(-0.2, -0.06).Q(0, -0.3, 0.2, -0.06), stroke=NAVY, sw=0.05)
    for x in (-0.23, 0.23):
        p.circle(x, -0.06, 0.05, fill="#ff8fa0", opacity=0.8)


def sticker_paw(p):
    toes = [(-0.24, 0.1, 0.085), (-0.09, 0.25, 0.09), (0.09, 0.25, 0.09), (0.24, 0.1, 0.085)]

    def shape(paint):
        p.ellipse(0, -0.12, 0.2, 0.17, **paint)
        for x, y, r in toes:
            p.circle(x, y, r, **paint)
    shape(dict(fill="#ffffff", stroke="#ffffff", sw=0.24))
    shape(dict(fill="#a06bdc", stroke=NAVY, sw=THIN))
    p.ellipse(-0.06, -0.06, 0.07, 0.04, fill="#d4b8ff")


STICKERS = [("star", sticker_star), ("heart", sticker_heart), ("flame", sticker_flame),
            ("lightning bolt", sticker_lightning), ("smiley face", sticker_smiley), ("paw print", sticker_paw)]


def sticker(n):
    def draw():
        p = Pic(*tg.STICKER_SIZE)
        STICKERS[n - 1][1](p)
        return p
    return draw


# --- rims (drawn around the hub, 0.9 x 0.9) ----------------------------------------------------
def nuts(p, r, n=6, colour="#6b7789", size=0.035):
    for i in range(n):
        a = math.radians(90 + i * 360.0 / n)
        p.circle(r * math.cos(a), r * math.sin(a), size, fill=colour)


def rim_steel(p):
    p.circle(0, 0, 0.42, **ink(p.radial("rs", [(0, "#eef1f5"), (1, "#9aa5b4")], fx=0.35, fy=0.35)))
    p.circle(0, 0, 0.3, fill="none", stroke="#7d889a", sw=0.03)
    nuts(p, 0.21)
    p.circle(0, 0, 0.1, **ink("#6b7789", 0.03))


def rim_star(p):
    p.circle(0, 0, 0.42, **ink(p.radial("rg", [(0, "#fff3a6"), (0.7, "#ffc933"), (1, "#d99a00")], fx=0.35, fy=0.35)))
    p.poly(s.star_points(0, 0, 0.34, 0.15, 5, 90), fill="#a86f00", stroke=NAVY, sw=0.02)
    p.poly(s.star_points(0, 0, 0.28, 0.12, 5, 90), fill="#ffe066")
    p.circle(0, 0, 0.08, **ink("#fff8c4", 0.025))


def rim_spokes(p):
    p.circle(0, 0, 0.42, **ink("#2c3145"))
    for i in range(5):
        a = math.radians(90 + i * 72)
        ca, sa = math.cos(a), math.sin(a)
        w = 0.07
        p.poly([(-sa * w, ca * w), (0.36 * ca - sa * w * 1.6, 0.36 * sa + ca * w * 1.6),
                (0.36 * ca + sa * w * 1.6, 0.36 * sa - ca * w * 1.6), (sa * w, -ca * w)],
               fill=chrome(p, "sp"), stroke=NAVY, sw=0.02)
    p.circle(0, 0, 0.4, fill="none", stroke=chrome(p, "ring"), sw=0.06)
    p.circle(0, 0, 0.13, **ink(chrome(p, "cap"), 0.025))


def rim_sport(p):
    p.circle(0, 0, 0.42, **ink(p.radial("rr", [(0, "#ff8a7f"), (1, "#d0241a")], fx=0.35, fy=0.35)))
    for i in range(6):
        a = math.radians(90 + i * 60)
        p.circle(0.25 * math.cos(a), 0.25 * math.sin(a), 0.075, fill="#2c3145")
    p.circle(0, 0, 0.39, fill="none", stroke="#ffffff", sw=0.025)
    p.circle(0, 0, 0.12, **ink(chrome(p, "cap"), 0.025))


def rim_flower(p):
    petals = ["#ff5a4e", "#ff9f1c", "#ffd23f", "#6cc24a", "#3d8bf2", "#a06bdc"]
    p.circle(0, 0, 0.42, **ink("#ffffff"))
    for i, c in enumerate(petals):
        a = math.radians(90 + i * 60)
        p.ellipse(0.21 * math.cos(a), 0.21 * math.sin(a), 0.11, 0.11, fill=c, stroke=NAVY, sw=0.02)
    p.circle(0, 0, 0.12, **ink("#ffd23f", 0.025))
    p.circle(-0.03, 0.03, 0.04, fill="#fff8c4")


RIMS = [("plain steel", rim_steel), ("gold star", rim_star), ("chrome five spokes", rim_spokes),
        ("red sport with holes", rim_sport), ("rainbow flower", rim_flower)]


def rim(n):
    def draw():
        p = Pic(*tg.RIM_SIZE)
        RIMS[n][1](p)
        return p
    return draw


def tyre():
    p = Pic(*tg.TYRE_SIZE)
    truckside_truck.draw_tyre(p)
    return p


def shadow():
    p = Pic(*tg.SHADOW_SIZE)
    p.ellipse(0, 0, 4.7, 0.22, fill="#1c2238", opacity=0.22)
    return p


# --- tanker bodies (truck frame, box x -4.25 .. 0.8, y 1.3 .. 4.0) --------------------------------
def saddles(p, y_top):
    for x in (-3.2, -0.5):
        p.poly([(x - 0.35, 1.35), (x + 0.35, 1.35), (x + 0.28, y_top), (x - 0.28, y_top)], **ink(SLATE_DARK, THIN))
    p.rect(-4.18, 1.32, 0.72, 1.5, 0.05, **ink(SLATE, THIN))


def capsule(p, fill, y0=1.75, y1=3.85, x0=-4.15, x1=0.7):
    p.rect(x0, y0, x1, y1, (y1 - y0) / 2, **ink(fill))


def tanker_milk(p):
    saddles(p, 1.9)
    capsule(p, p.linear("milk", [(0, "#ffffff"), (0.7, "#f1f4fa"), (1, "#c9d2e3")]))
    spots = [(-3.3, 3.2, 0.32, 0.22), (-2.2, 2.25, 0.26, 0.2), (-0.4, 3.25, 0.3, 0.2), (-3.6, 2.3, 0.18, 0.14),
             (0.2, 2.3, 0.2, 0.15), (-1.35, 3.5, 0.16, 0.12)]
    for x, y, rx, ry in spots:
        p.ellipse(x, y, rx, ry, fill="#2c3145")
        p.ellipse(x + rx * 0.5, y - ry * 0.6, rx * 0.5, ry * 0.5, fill="#2c3145")
    p.rect(-4.1, 2.62, 0.65, 2.78, 0.0, fill="#7ec8f5")
    # badge: a milk bottle on a round blue plate
    p.circle(-1.35, 2.7, 0.5, **ink("#3d8bf2", THIN))
    bottle = [(-1.5, 2.4), (-1.2, 2.4), (-1.2, 2.78), (-1.27, 2.9), (-1.27, 3.02), (-1.43, 3.02), (-1.43, 2.9),
              (-1.5, 2.78)]
    p.poly(bottle, **ink("#ffffff", 0.03))
    p.rect(-1.45, 3.0, -1.25, 3.08, 0.02, fill=s.RED)
    # hatch and ladder
    p.rect(-2.0, 3.82, -1.5, 3.96, 0.05, **ink("#dfe6ef", THIN))
    for x in (0.35, 0.55):
        p.line(x, 1.8, x, 3.78, stroke="#9aa8bb", sw=0.04)
    for y in (2.2, 2.6, 3.0, 3.4):
        p.line(0.35, y, 0.55, y, stroke="#9aa8bb", sw=0.035)


def tanker_fuel(p):
    saddles(p, 1.9)
    capsule(p, chrome(p, "fuel"))
    for y in (2.2, 3.4):
        p.line(-3.9, y, 0.45, y, stroke="#ffffff", sw=0.04, opacity=0.8)
    p.rect(-4.1, 2.45, 0.65, 2.75, 0.0, fill=s.ORANGE)
    p.rect(-4.1, 2.72, 0.65, 2.77, 0.0, fill="#ffc46b")
    # orange diamond with a flame
    p.poly([(-1.4, 3.35), (-0.85, 2.8), (-1.4, 2.25), (-1.95, 2.8)], **ink("#ff9f1c", THIN))
    d = p.d().M(-1.4, 2.5).C(-1.68, 2.55, -1.62, 2.85, -1.5, 2.98).C(-1.46, 2.85, -1.38, 2.82, -1.36, 2.86)
    d.C(-1.38, 3.0, -1.3, 3.08, -1.25, 3.12).C(-1.1, 2.9, -1.12, 2.5, -1.4, 2.5).Z()
    p.path(d, **ink(s.RED, 0.025))
    # walkway rail and hatches on top
    p.line(-3.6, 4.0, -1.0, 4.0, stroke="#9aa8bb", sw=0.04)
    for x in (-3.5, -2.3, -1.1):
        p.line(x, 3.84, x, 4.0, stroke="#9aa8bb", sw=0.04)
        p.rect(x + 0.2, 3.8, x + 0.6, 3.93, 0.04, **ink("#c8d1de", THIN))


def tanker_box(p):
    p.rect(-4.18, 1.32, 0.72, 1.5, 0.05, **ink(SLATE, THIN))
    p.rect(-4.2, 1.48, 0.72, 3.95, 0.12, **ink(p.linear("box", [(0, "#a8e3ff"), (0.6, "#5ec8f2"), (1, "#2f9ee0")])))
    for i in range(12):
        x = -3.75 + i * 0.38
        p.line(x, 1.62, x, 3.8, stroke="#c9efff", sw=0.05)
        p.line(x + 0.05, 1.62, x + 0.05, 3.8, stroke="#2f8fcf", sw=0.025)
    p.rect(-4.15, 3.78, 0.67, 3.9, 0.04, fill="#2f9ee0")
    # rear doors
    p.rect(-4.2, 1.48, -3.82, 3.95, 0.1, **ink("#46b2e8", THIN))
    for y in (3.4, 2.7, 2.0):
        p.rect(-4.26, y - 0.06, -4.06, y + 0.06, 0.03, fill=SLATE_DARK)
    # a parcel with a red ribbon on a white plate
    p.rect(-2.3, 2.0, -0.9, 3.4, 0.18, **ink("#ffffff", THIN))
    p.rect(-2.05, 2.25, -1.15, 3.05, 0.06, **ink("#e0a060", THIN))
    p.rect(-1.68, 2.25, -1.52, 3.05, 0.0, fill=s.RED)
    p.rect(-2.05, 2.58, -1.15, 2.72, 0.0, fill=s.RED)
    for k in (-1, 1):
        p.ellipse(-1.6 + k * 0.14, 3.12, 0.13, 0.08, **ink(s.RED, 0.025))
    p.rect(-4.2, 1.48, 0.72, 3.95, 0.12, fill="none", stroke=NAVY, sw=OUT)


def tanker_mixer(p):
    # frame, water tank at the front, pedestals
    p.rect(-4.18, 1.32, 0.72, 1.5, 0.05, **ink(SLATE, THIN))
    p.rect(-0.2, 1.45, 0.6, 3.1, 0.2, **ink(p.linear("wt", [(0, "#dfe6ef"), (1, "#8e9cb1")], 0, 0, 1, 0)))
    for x0, x1, top in ((-3.7, -3.1, 2.3), (-0.75, -0.3, 2.1)):
        p.poly([(x0, 1.45), (x1, 1.45), (x1 - 0.08, top), (x0 + 0.08, top)], **ink(SLATE_DARK, THIN))
    # the drum, raised at the back: a tilted egg
    cx, cy, a = -1.95, 2.75, math.radians(-12)
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        rx = 2.05 if math.cos(t) < 0 else 1.85
        ry = 1.1 * (1 - 0.22 * max(0.0, -math.cos(t)) ** 2)
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    p.poly(pts, **ink(p.linear("drum", [(0, "#ffc46b"), (0.5, s.ORANGE), (1, "#e06a00")])))
    # white spiral bands
    for k in range(4):
        x = cx - 1.3 + k * 0.85
        tilt = (x - cx) * math.tan(a)
        reach = 0.78 if k in (1, 2) else 0.62
        d = p.d().M(x - 0.3, cy + reach + tilt).Q(x + 0.05, cy + tilt, x + 0.3, cy - reach + tilt)
        p.path(d, stroke="#ffffff", sw=0.16)
    p.poly(pts, fill="none", stroke=NAVY, sw=OUT)
    # hopper and chute at the back
    p.poly([(-4.1, 3.85), (-3.6, 3.85), (-3.72, 3.4), (-3.98, 3.4)], **ink("#9aa5b4", THIN))
    tube(p, p.d().M(-3.95, 2.0).L(-4.2, 1.6), 0.14, "#9aa5b4", THIN)
    p.ellipse(-2.2, 3.45, 0.35, 0.1, fill="#ffffff", opacity=0.55)


TANKERS = [("milk tank with cow spots", tanker_milk), ("shiny fuel tank with a flame sign", tanker_fuel),
           ("blue parcel box", tanker_box), ("orange cement mixer", tanker_mixer)]


def tanker(n):
    def draw():
        p = framed(tg.TANKER_BOX)
        TANKERS[n - 1][1](p)
        return p
    return draw


# --- choice buttons ------------------------------------------------------------------------------
BTN = 1.4  # every decoration button picture, in units
COLOUR_BTN = 1.5


def tile(p, size, frame, held):
    """Rounded tile of a choice button: coloured rim, cream card; the held look is darker and sunk."""
    h = size / 2
    sink = 0.05 if held else 0.0
    p.rect(-h + 0.05, -h + 0.03, h - 0.05, h - 0.09, 0.24, fill=s.shade(frame, 0.55))
    p.rect(-h + 0.05, -h + 0.09 - sink, h - 0.05, h - 0.03 - sink, 0.24,
           **ink(s.shade(frame, 0.8) if held else frame))
    p.rect(-h + 0.17, -h + 0.21 - sink, h - 0.17, h - 0.15 - sink, 0.16,
           fill=s.shade(s.CREAM, 0.92) if held else s.CREAM)
    return -sink


def icon(size, frame, held, draw_inside):
    p = Pic(size, size)
    dy = tile(p, size, frame, held)
    draw_inside(p, dy)
    return p


def paint_pot(n, held):
    _, light, main, deep = COLOURS[n]

    def inside(p, dy):
        p.circle(0, -0.02 + dy, 0.52, fill=s.shade(main, 1.6))
        # the pot, its paint, the drip and the handle
        p.path(p.d().M(-0.36, 0.2 + dy).Q(0, 0.62 + dy, 0.36, 0.2 + dy), stroke="#6b7789", sw=0.05)
        p.rect(-0.32, -0.44 + dy, 0.32, 0.2 + dy, 0.08, **ink(p.linear("pot", [(0, "#eef1f5"), (1, "#9aa5b4")], 0, 0, 1, 0)))
        p.ellipse(0, 0.2 + dy, 0.32, 0.09, **ink(main, THIN))
        d = p.d().M(-0.32, 0.2 + dy).L(-0.32, 0.02 + dy).Q(-0.22, -0.06 + dy, -0.18, 0.04 + dy)
        d.L(-0.18, -0.12 + dy).Q(-0.12, -0.22 + dy, -0.06, -0.12 + dy).L(-0.06, 0.06 + dy)
        d.Q(0.05, -0.02 + dy, 0.1, 0.08 + dy).L(0.32, 0.1 + dy).L(0.32, 0.2 + dy).Z()
        p.path(d, **ink(main, THIN))
        p.rect(-0.2, -0.34 + dy, 0.2, -0.16 + dy, 0.05, fill=light, stroke=deep, sw=0.02)
        p.ellipse(-0.08, 0.23 + dy, 0.1, 0.03, fill="#ffffff", opacity=0.6)
    return lambda: icon(COLOUR_BTN, deep, held, inside)


def shrunk(p, box, k, dy, draw):
    """Draws `draw(q)` of the truck-frame box shrunk by k into the middle of button picture p."""
    w, h = (box[2] - box[0]) * k, (box[3] - box[1]) * k
    q = FramedPic(p.w, p.h, box, k, ((p.w - w) / 2, (p.h - h) / 2 + dy))
    q.svg = p.svg  # draw into the button's own picture
    draw(q)


def glass_btn(n, held):
    def inside(p, dy):
        box = (1.05, 2.78, 2.95, 4.12)
        def draw(q):
            q.path(rounded_poly(q, [(1.05, 2.78), (2.95, 2.78), (2.95, 3.3), (2.62, 4.12), (1.05, 4.12)], 0.16),
                   **ink("#b8bfcb"))
            q.path(rounded_poly(q, tg.WINDOW, tg.WINDOW_R), **ink(CABIN, THIN))
            q.rect(1.35, 2.95, 1.62, 3.62, 0.1, fill="#3d4a72")
            GLASSES[n][1](q)
        shrunk(p, box, 0.52, dy, draw)
    return lambda: icon(BTN, "#3d8bf2", held, inside)


def sticker_btn(n, held):
    def inside(p, dy):
        shrunk(p, (-0.45, -0.45, 0.45, 0.45), 1.05, dy, STICKERS[n - 1][1])
    return lambda: icon(BTN, "#ff5a8a", held, inside)


def rim_btn(n, held):
    def inside(p, dy):
        def draw(q):
            truckside_truck.draw_tyre(q)
            RIMS[n][1](q)
        shrunk(p, (-0.75, -0.75, 0.75, 0.75), 0.68, dy, draw)
    return lambda: icon(BTN, "#ff9f1c", held, inside)


def tanker_btn(n, held):
    def inside(p, dy):
        shrunk(p, tg.TANKER_BOX, 0.19, dy, TANKERS[n - 1][1])
    return lambda: icon(BTN, "#6cc24a", held, inside)


# --- the table of images ---------------------------------------------------------------------------
GLASS_COUNT = len(GLASSES) - 1
STICKER_COUNT = len(STICKERS)
RIM_COUNT = len(RIMS) - 1
TANKER_COUNT = len(TANKERS)


def images():
    """Resource path -> drawing function of every image of the truck's looks and buttons."""
    t = {}
    for n in range(COLOUR_COUNT + 1):
        t[tg.image("colortruck", n)] = body(n)
        t[tg.image("cargoBox", n)] = cargo_box(n)
    for n in range(GLASS_COUNT + 1):
        t[tg.image("Glass", n)] = glass(n)
    for n in range(1, STICKER_COUNT + 1):
        t[tg.image("Sticker", n)] = sticker(n)
    for n in range(RIM_COUNT + 1):
        t[tg.image("Rim", n)] = rim(n)
    for n in range(1, TANKER_COUNT + 1):
        t[tg.image("Tanker", n)] = tanker(n)
    t[tg.TYRE_IMAGE] = tyre
    t[tg.SHADOW_IMAGE] = shadow
    for held, tail in ((False, ""), (True, "_down")):
        for n in range(1, COLOUR_COUNT + 1):
            t["6 Paint/colorbtn%d%s" % (n, tail)] = paint_pot(n, held)
        for n in range(1, GLASS_COUNT + 1):
            t["Decoration/btn_glass%d%s" % (n, tail)] = glass_btn(n, held)
        for n in range(1, STICKER_COUNT + 1):
            t["Decoration/btn_sticker%d%s" % (n, tail)] = sticker_btn(n, held)
        for n in range(1, RIM_COUNT + 1):
            t["Decoration/btn_rim%d%s" % (n, tail)] = rim_btn(n, held)
        for n in range(1, TANKER_COUNT + 1):
            t["Decoration/btn_tanker%d%s" % (n, tail)] = tanker_btn(n, held)
    return t


def main():
    table = images()
    for path, draw in table.items():
        target = art_names.svg_path(path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        draw().save(target)
    print("%d truck look images written under %s" % (len(table), IMAGES_DIR))


if __name__ == "__main__":
    main()
