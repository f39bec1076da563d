"""The front bay: the bare truck front seen face-on, the thirteen front parts that dress it,
and the overhead rail that comes in before the zoom.

front_body is centred at world (8.85, -0.17); its tyres touch y = -2.3. Each front part is
drawn in its own frame; the finished places are in truckside_geometry.FRONT_PARTS.
"""

import ui_svg as s
from art_svg import NAVY, OUT, THIN, Pic, chrome, ink, rounded_poly, tube

RED, RED_DEEP = s.RED, s.RED_DEEP
AMBER = "#ffb020"
TYRE = "#363b57"
GLASS, GLASS_LIGHT = "#8fd8ff", "#dff5ff"
BODY_X, BODY_Y = 8.85, -0.17


def front_body():
    p = Pic(2.6, 4.3)

    def w(x, y):  # world -> picture
        return x - BODY_X, y - BODY_Y

    # tyres, axle and differential
    for tx in (7.95, 9.75):
        x0, y0 = w(tx - 0.25, -2.3)
        x1, y1 = w(tx + 0.25, -1.25)
        p.rect(x0, y0, x1, y1, 0.22, **ink(TYRE))
        for k in range(5):
            yy = y0 + 0.17 + k * 0.18
            p.poly([(x0 + 0.1, yy), (x0 + 0.25, yy + 0.05), (x1 - 0.1, yy), (x1 - 0.1, yy + 0.05),
                    (x0 + 0.25, yy + 0.1), (x0 + 0.1, yy + 0.05)], fill="#262a40")
        p.rect(x0 + 0.05, y0 + 0.12, x0 + 0.1, y1 - 0.15, 0.02, fill="#4f5679")
    p.rect(*w(8.2, -2.05), *w(9.5, -1.8), 0.06, **ink("#4c5878", THIN))
    p.circle(*w(8.85, -1.92), 0.2, **ink("#5b6b92", THIN))
    # fenders over the tyres
    for x0, x1 in ((7.58, 8.35), (9.35, 10.12)):
        a, b = w(x0, -1.5), w(x1, -0.68)
        fender = rounded_poly(p, [(a[0], a[1]), (a[0], b[1]), (b[0], b[1]), (b[0], a[1])], 0.16)
        p.path(fender, **ink(p.linear("f", [(0, "#ff8479"), (1, RED_DEEP)])))
        sx = (a[0] + b[0]) / 2
        p.rect(sx - 0.22, w(0, -0.95 - 0.17)[1], sx + 0.22, w(0, -0.95 + 0.17)[1], 0.12, fill="#4c5573")
    # cab with the windscreen opening and mirror mounts
    c0, c1 = w(7.7, 0.22), w(10.0, 1.99)
    cab = rounded_poly(p, [(c0[0], c0[1]), (c0[0], c1[1]), (c1[0], c1[1]), (c1[0], c0[1])], 0.24)
    p.path(cab, **ink(p.linear("cab", [(0, "#ff8479"), (0.6, RED), (1, RED_DEEP)])))
    wo0, wo1 = w(7.86, 0.8), w(9.84, 1.74)
    p.rect(wo0[0], wo0[1], wo1[0], wo1[1], 0.14, **ink("#24325f", THIN))
    # inside the cab: seat tops and the steering wheel
    for sx in (8.25, 9.45):
        p.rect(*w(sx - 0.25, 0.92), *w(sx + 0.25, 1.35), 0.12, fill="#3a4a7a")
    p.circle(*w(8.35, 1.12), 0.17, fill="none", stroke="#6b7ab0", sw=0.05)
    for mx in (7.7, 10.0):
        p.rect(*w(mx - 0.06, 0.95), *w(mx + 0.06, 1.25), 0.03, **ink("#4c5573", THIN))
    for lx in (7.84, 9.86):
        p.circle(*w(lx, 0.42), 0.06, **ink(AMBER, 0.025))
    # hood face with the dark grille opening, badge spot on top
    h0, h1 = w(8.2, -1.42), w(9.5, 0.4)
    hood = rounded_poly(p, [(h0[0], h0[1]), (h0[0], h1[1]), (h1[0], h1[1]), (h1[0], h0[1])], 0.18)
    p.path(hood, **ink(p.linear("hood", [(0, "#ff9a90"), (0.5, RED), (1, RED_DEEP)])))
    g0, g1 = w(8.31, -1.09), w(9.39, 0.09)
    p.rect(g0[0], g0[1], g1[0], g1[1], 0.12, **ink("#24325f", THIN))
    for k in range(4):
        y = w(0, -0.92 + k * 0.27)[1]
        p.line(g0[0] + 0.1, y, g1[0] - 0.1, y, stroke="#3a4a7a", sw=0.05)
    p.rect(*w(8.3, 0.27), *w(9.4, 0.34), 0.03, fill="#ffb3ab")
    return p


def grille():
    p = Pic(1.05, 1.15)
    p.rect(-0.49, -0.54, 0.49, 0.54, 0.13, **ink(chrome(p, "g")))
    p.rect(-0.38, -0.44, 0.38, 0.44, 0.07, fill="#2b3150")
    for k in range(6):
        y = -0.36 + k * 0.145
        p.rect(-0.38, y - 0.03, 0.38, y + 0.03, 0.02, fill="#cfd8e6")
    p.rect(-0.035, -0.44, 0.035, 0.44, 0.02, fill="#cfd8e6")
    p.rect(-0.42, 0.36, 0.42, 0.42, 0.02, fill="#ffffff")
    return p


def headlight(side):
    p = Pic(0.5, 0.5)
    k = -1 if side == "l" else 1
    p.rect(-0.23, -0.17, 0.23, 0.17, 0.13, **ink(chrome(p, "h")))
    p.circle(-k * 0.06, 0, 0.125, **ink(p.radial("lamp", [(0, "#ffffff"), (0.55, "#fff3a6"), (1, "#ffc93d")]), 0.03))
    p.circle(-k * 0.09, 0.04, 0.035, fill="#ffffff")
    p.circle(k * 0.15, 0, 0.05, **ink(AMBER, 0.025))
    return p


def bumper():
    p = Pic(2.7, 0.5)
    p.rect(-1.32, -0.18, 1.32, 0.18, 0.13, **ink(p.linear("b", [(0, "#ffffff"), (0.4, "#dfe6ef"), (1, "#8e9cb1")])))
    p.rect(-1.2, 0.07, 1.2, 0.11, 0.02, fill="#ffffff")
    for x in (-0.85, 0.85):
        p.rect(x - 0.17, -0.12, x + 0.17, 0.12, 0.08, fill="#4c5573")
    for x in (-1.32, 1.08):
        p.rect(x, -0.18, x + 0.24, 0.18, 0.1, **ink("#2f3448", THIN))
    p.rect(-1.32, -0.18, 1.32, 0.18, 0.13, fill="none", stroke=NAVY, sw=OUT)
    return p


def fog_lamp():
    p = Pic(0.32, 0.22)
    p.rect(-0.15, -0.095, 0.15, 0.095, 0.08, **ink(chrome(p, "r"), 0.03))
    p.ellipse(0, 0, 0.1, 0.06, fill="#fff0a0", stroke="#f7b500", sw=0.02)
    p.ellipse(-0.03, 0.02, 0.03, 0.018, fill="#ffffff")
    return p


def plate():
    """Number plate, 0.86 x 0.4 in a 0.5-high picture (the touch area is the picture)."""
    p = Pic(0.9, 0.5)
    p.rect(-0.42, -0.19, 0.42, 0.19, 0.06, **ink("#ffd23f", 0.04))
    p.rect(-0.36, -0.13, 0.36, 0.13, 0.04, fill="#fff8e1", stroke=NAVY, sw=0.02)
    for i, wdt in enumerate((0.08, 0.1, 0.08, 0.1, 0.08)):
        x = -0.26 + i * 0.13
        p.rect(x - wdt / 2, -0.08, x + wdt / 2, 0.08, 0.025, fill=NAVY)
    return p


def badge():
    p = Pic(0.55, 0.5)
    p.ellipse(0, 0, 0.24, 0.16, **ink(chrome(p, "c"), 0.03))
    p.ellipse(0, 0, 0.18, 0.11, fill=RED)
    p.rect(-0.1, 0.03, 0.1, 0.075, 0.012, fill="#ffffff")
    p.rect(-0.025, -0.08, 0.025, 0.075, 0.012, fill="#ffffff")
    return p


def windscreen():
    p = Pic(1.95, 0.9)
    p.rect(-0.95, -0.42, 0.95, 0.42, 0.13, **ink(p.linear("w", [(0, GLASS_LIGHT), (1, GLASS)])))
    p.rect(-0.03, -0.42, 0.03, 0.42, 0, fill="#3a4a7a")
    for x0 in (-0.75, 0.2):
        p.poly([(x0, -0.36), (x0 + 0.14, -0.36), (x0 + 0.42, 0.36), (x0 + 0.28, 0.36)], fill="#ffffff", opacity=0.6)
        p.poly([(x0 + 0.22, -0.36), (x0 + 0.27, -0.36), (x0 + 0.55, 0.36), (x0 + 0.5, 0.36)], fill="#ffffff", opacity=0.5)
    p.rect(-0.95, -0.42, 0.95, 0.42, 0.13, fill="none", stroke="#2f3448", sw=0.05)
    return p


def wipers():
    p = Pic(1.5, 0.5)
    for px in (-0.55, 0.25):
        tube(p, p.d().M(px, -0.12).L(px + 0.5, 0.07), 0.035, "#3a3f55", 0.02)
        blade = p.d().M(px + 0.12, -0.04).L(px + 0.62, 0.15)
        tube(p, blade, 0.05, "#2b2f45", 0.02)
        p.circle(px, -0.12, 0.05, **ink("#6b7789", 0.02))
    return p


def mirror(side):
    p = Pic(0.34, 0.75)
    k = 1 if side == "l" else -1  # the arms reach towards the cab
    for y in (0.22, -0.22):
        tube(p, p.d().M(k * 0.0, y).L(k * 0.155, y * 0.7), 0.035, "#dfe6ef", 0.02)
    x0, x1 = sorted((-k * 0.15, k * 0.04))
    p.rect(x0, -0.35, x1, 0.34, 0.07, **ink("#2f3448", THIN))
    p.rect(x0 + 0.04, -0.28, x1 - 0.04, 0.27, 0.04, fill="#8fd8ff")
    p.rect(x0 + 0.06, 0.05, x0 + 0.09, 0.22, 0.015, fill="#ffffff")
    return p


def lamp_bar(w, h, n, pitch, colours):
    """A dark rounded bar h high with a row of n lamps (sun visor markers, roof light bar), in a
    picture at least 0.5 high: the picture is the part's touch area."""
    p = Pic(w, max(h, 0.5))
    p.rect(-w / 2 + 0.03, -h / 2 + 0.02, w / 2 - 0.03, h / 2 - 0.02, h / 2 - 0.02, **ink("#2f3448", THIN))
    for i in range(n):
        x = (i - (n - 1) / 2) * pitch
        p.rect(x - 0.09, -h / 4, x + 0.09, h / 4, 0.04, fill=colours[i % len(colours)])
    return p


def sun_visor():
    return lamp_bar(2.2, 0.3, 5, 0.4, [AMBER])


def light_bar():
    return lamp_bar(1.2, 0.34, 4, 0.27, [AMBER, "#ffe27a", "#ffe27a"])


def horn():
    """Two air horns seen from the front: round bells on a bracket on the roof."""
    p = Pic(0.65, 0.5)
    p.rect(-0.27, -0.2, 0.27, -0.12, 0.03, **ink("#4c5573", 0.03))
    bell = p.radial("bell", [(0, "#3a4a7a"), (0.45, "#6b7789"), (0.8, "#dfe6ef"), (1, "#ffffff")])
    for x, r in ((-0.13, 0.15), (0.16, 0.13)):
        p.circle(x, 0.02, r, **ink(bell, 0.03))
    return p


def front_rail():
    """Overhead rail of the front bay; beam y -0.18 .. 0.18 around its centre."""
    p = Pic(8.0, 0.6)
    for x in (-3.0, 0.0, 3.0):
        tube(p, p.d().M(x, 0.15).L(x, 0.3), 0.07, "#9aa5b4", THIN)
    for x in (3.0, 3.5):
        hook = p.d().M(x, -0.15).L(x, -0.22).Q(x, -0.28, x + 0.05, -0.26)
        tube(p, hook, 0.025, "#9aa5b4", 0.015)
    p.rect(-3.95, -0.18, 3.95, 0.18, 0.06, **ink(p.linear("r", [(0, "#8fb5ff"), (0.5, "#4a78c8"), (1, "#2f57a3")])))
    p.rect(-3.9, 0.06, 3.9, 0.11, 0, fill="#bcd3ff")
    for i in range(20):
        p.circle(-3.7 + i * 0.39, -0.02, 0.028, fill="#24407a")
    for x0 in (-3.95, 3.65):
        p.rect(x0, -0.18, x0 + 0.3, 0.18, 0.05, **ink(s.YELLOW, THIN))
    return p


IMAGES = {
    "front_body": front_body,
    "front1_grille": grille,
    "front2_headlight_l": lambda: headlight("l"),
    "front3_headlight_r": lambda: headlight("r"),
    "front4_bumper": bumper,
    "front4_foglamp": fog_lamp,
    "front5_plate": plate,
    "front6_badge": badge,
    "front7_windscreen": windscreen,
    "front8_wipers": wipers,
    "front9_mirror_l": lambda: mirror("l"),
    "front10_mirror_r": lambda: mirror("r"),
    "front11_sunvisor": sun_visor,
    "front12_lightbar": light_bar,
    "front13_horn": horn,
    "front_rail": front_rail,
}
