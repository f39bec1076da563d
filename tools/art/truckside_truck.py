"""The side-view truck of the chassis station: crane parts 1-4 and arm parts 5-12.

The truck faces right. Every part is drawn in its own sprite frame (units from the sprite
centre, y up); the numbers in comments are world positions of the finished truck, whose
tyres touch y = -2.3. The same picture serves the carried part and its outline.
"""

import ui_svg as s
from art_svg import NAVY, OUT, THIN, Pic, chrome, ink, rounded_poly, tube

RED, RED_DEEP = s.RED, s.RED_DEEP
YELLOW, YELLOW_DEEP, ORANGE = s.YELLOW, s.YELLOW_DEEP, s.ORANGE
SLATE, SLATE_DARK = "#5b6b92", "#3b4770"
TYRE, TYRE_DARK = "#363b57", "#262a40"
GLASS, GLASS_LIGHT = "#8fd8ff", "#dff5ff"
AMBER = "#ffb020"


def frame():
    """part1: the chassis rail (world x -6.35 .. 1.45, y -1.25 .. -0.85)."""
    p = Pic(8.0, 1.3)
    # leaf springs under the rail at the three axles (mostly behind the wheels later)
    for cx in (3.15, -1.2, -2.75):
        d = p.d().M(cx - 0.55, -0.17).Q(cx, -0.5, cx + 0.55, -0.17)
        tube(p, d, 0.09, "#454e6e")
        p.rect(cx - 0.09, -0.42, cx + 0.09, -0.3, 0.03, **ink("#8d98b5", THIN))
    body = p.linear("frame", [(0, "#7d8db5"), (0.5, SLATE), (1, SLATE_DARK)])
    p.rect(-3.92, -0.2, 3.88, 0.2, 0.09, **ink(body))
    p.rect(-3.8, 0.07, 3.76, 0.13, 0.03, fill="#a9b6d6")
    for i in range(17):
        x = -3.55 + i * 0.445
        p.circle(x, -0.02, 0.055, fill="#2c3556")
    # cross-member plates with bolts
    for x in (-3.3, -0.2, 2.3):
        p.rect(x - 0.14, -0.22, x + 0.14, 0.22, 0.04, **ink("#8d98b5", THIN))
        p.circle(x, 0.09, 0.035, fill=NAVY)
        p.circle(x, -0.09, 0.035, fill=NAVY)
    # tow hook at the front end
    hook = p.d().M(3.86, 0.02).L(3.96, 0.02).Q(3.98, -0.16, 3.84, -0.16)
    tube(p, hook, 0.05, RED, THIN)
    return p


def cab():
    """part2: the cab (world x -1.35 .. 0.55, y -1.15 .. 1.75), arch over the front wheel."""
    p = Pic(2.0, 3.0)
    # outline: rear-bottom, up the back, roof, raked windscreen, front, wheel arch, floor
    d = p.d().M(-0.92, -1.2).L(-0.92, 1.17).Q(-0.92, 1.42, -0.67, 1.42).L(0.42, 1.42)
    d.Q(0.55, 1.42, 0.6, 1.3).L(0.9, 0.68).Q(0.93, 0.62, 0.93, 0.52).L(0.93, -1.09)
    d.A(0.82, 0.82, 0.47, -1.42, 0, False).L(-0.72, -1.42).Q(-0.92, -1.42, -0.92, -1.2).Z()
    body = p.linear("cab", [(0, "#ff8479"), (0.55, RED), (1, RED_DEEP)])
    p.path(d, **ink(body))
    # lower skirt
    skirt = p.d().M(-0.9, -0.95).L(0.93, -0.95).L(0.93, -1.09).A(0.82, 0.82, 0.47, -1.42, 0, False)
    skirt.L(-0.72, -1.42).Q(-0.9, -1.42, -0.9, -1.2).Z()
    p.path(skirt, fill=RED_DEEP)
    p.line(-0.9, -0.95, 0.93, -0.95, stroke=NAVY, sw=0.03)
    # sleeper window and the big door window
    p.rect(-0.8, 0.55, -0.42, 1.22, 0.1, **ink(GLASS, THIN))
    p.rect(-0.74, 1.0, -0.62, 1.16, 0.04, fill=GLASS_LIGHT)
    win = rounded_poly(p, [(-0.2, 0.42), (0.76, 0.42), (0.76, 0.64), (0.46, 1.28), (-0.2, 1.28)], 0.09)
    p.path(win, **ink(p.linear("glass", [(0, GLASS_LIGHT), (1, GLASS)]), THIN))
    p.poly([(0.0, 1.22), (0.2, 1.22), (-0.05, 0.5), (-0.18, 0.5), (-0.18, 0.8)], fill="#ffffff", opacity=0.55)
    # door seam, handle and step
    door = p.d().M(-0.3, -1.3).L(-0.3, 1.33).L(0.5, 1.33)
    p.path(door, stroke=NAVY, sw=0.03)
    p.rect(-0.12, 0.18, 0.14, 0.26, 0.04, **ink("#e8edf4", 0.025))
    p.rect(-0.22, -1.36, 0.3, -1.24, 0.04, fill="#3a2a3a")
    # roof marker lights
    for x in (-0.55, -0.15, 0.25):
        p.rect(x - 0.07, 1.42, x + 0.07, 1.47, 0.02, **ink(AMBER, 0.02))
    return p


def hood():
    """part3: the engine hood with the front fender (world x 0.355 .. 1.795, y -1.19 .. 0.27)."""
    p = Pic(1.5, 1.55)
    d = p.d().M(-0.72, 0.74).L(0.2, 0.7).Q(0.72, 0.68, 0.72, 0.2).L(0.72, -0.74).L(0.396, -0.74)
    d.A(0.82, 0.82, -0.72, -0.411, 0, False).Z()
    p.path(d, **ink(p.linear("hood", [(0, "#ff8479"), (0.5, RED), (1, RED_DEEP)])))
    # fender lip along the arch
    lip = p.d().M(0.39, -0.72).A(0.8, 0.8, -0.7, -0.43, 0, False)
    p.path(lip, stroke=RED_DEEP, sw=0.09)
    # top highlight and vents
    p.path(p.d().M(-0.64, 0.63).L(0.2, 0.6).Q(0.5, 0.59, 0.58, 0.4), stroke="#ffb3ab", sw=0.06)
    for y in (0.4, 0.24, 0.08):
        p.rect(-0.46, y - 0.035, 0.18, y + 0.035, 0.035, fill="#b32a22")
    # grille seen from the side and the bumper's end
    p.rect(0.6, -0.32, 0.74, 0.3, 0.04, **ink(chrome(p, "gr"), THIN))
    p.rect(0.46, -0.76, 0.74, -0.5, 0.06, **ink(chrome(p, "bump"), THIN))
    return p


# the cargo box's paint as the chassis station builds it: (light, main, deep, band, band's edge,
# slat light, slat shadow)
BOX_PAINT = ("#ffe27a", YELLOW, YELLOW_DEEP, ORANGE, "#ffc46b", "#ffeaa0", "#e9a900")


def box(paint=BOX_PAINT):
    """part4: the cargo box (world x -6.275 .. -1.575, y -0.85 .. 1.55), in `paint` (the paint
    station repaints it in the truck's colour)."""
    light, main, deep, band, band_edge, slat, slat_shadow = paint
    p = Pic(4.8, 2.45)
    body = p.linear("box", [(0, light), (0.6, main), (1, deep)])
    p.rect(-2.35, -1.04, 2.35, 1.18, 0.12, **ink(body))
    for i in range(11):
        x = -1.85 + i * 0.39
        p.line(x, -0.9, x, 0.98, stroke=slat, sw=0.05)
        p.line(x + 0.05, -0.9, x + 0.05, 0.98, stroke=slat_shadow, sw=0.025)
    p.rect(-2.3, 0.98, 2.3, 1.13, 0.05, fill=deep)
    p.rect(-2.3, -0.42, 2.3, -0.12, 0.0, fill=band)
    p.rect(-2.3, -0.16, 2.3, -0.12, 0.0, fill=band_edge)
    # round badge with a star
    p.circle(0.35, 0.42, 0.38, **ink("#ffffff", THIN))
    p.poly(star(0.35, 0.42, 0.27, 0.12), **ink(RED, 0.03))
    # rear doors: frame, hinges and lock bars
    p.rect(-2.35, -1.04, -1.95, 1.18, 0.1, **ink(deep, THIN))
    for y in (0.75, 0.0, -0.75):
        p.rect(-2.4, y - 0.06, -2.22, y + 0.06, 0.03, fill=SLATE_DARK)
    p.line(-2.08, -0.85, -2.08, 0.95, stroke="#d9dee8", sw=0.05)
    # sub-frame rail under the box
    p.rect(-2.36, -1.2, 2.36, -1.02, 0.04, **ink(SLATE_DARK, THIN))
    p.rect(-2.35, -1.04, 2.35, 1.18, 0.12, fill="none", stroke=NAVY, sw=OUT)
    return p


def star(cx, cy, outer, inner):
    return s.star_points(cx, cy, outer, inner, 5, 90)


def fuel_tank():
    """part5: chrome fuel tank with a step on top (world centre (-1.9, -1.25))."""
    p = Pic(1.35, 0.66)
    p.rect(-0.63, -0.29, 0.63, 0.24, 0.26, **ink(p.linear("tank", [(0, "#ffffff"), (0.35, "#e3e9f1"), (1, "#8e9cb1")])))
    p.rect(-0.52, 0.08, 0.52, 0.14, 0.03, fill="#ffffff")
    for x in (-0.36, 0.36):
        p.rect(x - 0.045, -0.3, x + 0.045, 0.25, 0.02, fill=SLATE_DARK)
    p.rect(-0.2, 0.22, 0.2, 0.3, 0.03, **ink("#4c5573", 0.03))
    p.rect(0.44, 0.22, 0.56, 0.3, 0.03, **ink(RED, 0.03))
    return p


def exhaust():
    """part6: the exhaust stack behind the cab (world x -1.5, y -0.225 .. 2.275)."""
    p = Pic(0.5, 2.5)
    pipe = p.d().M(0.0, -1.05).L(0.0, 1.05)
    tube(p, pipe, 0.18, "#dfe6ef", THIN)
    p.rect(0.0, -0.98, 0.24, -0.9, 0.02, **ink(SLATE_DARK, 0.02))
    p.rect(-0.11, -1.12, 0.11, -1.02, 0.03, **ink("#c8d1de", THIN))
    p.poly([(-0.1, 1.05), (0.1, 1.05), (0.1, 1.2), (-0.1, 1.12)], **ink("#c8d1de", THIN))
    p.poly([(-0.12, 1.13), (0.1, 1.21), (0.16, 1.12)], **ink("#2c3145", 0.03))
    p.rect(-0.15, -0.2, 0.15, 0.72, 0.06, **ink(chrome(p, "shield"), THIN))
    for y in (0.55, 0.35, 0.15, -0.05):
        for x in (-0.06, 0.06):
            p.circle(x, y, 0.028, fill="#6d7a91")
    p.line(-0.04, 0.95, -0.04, -0.95, stroke="#ffffff", sw=0.035)
    for y in (-0.85, 0.85):
        p.rect(-0.13, y - 0.04, 0.13, y + 0.04, 0.02, fill=SLATE_DARK)
    return p


def mirror():
    """part7: the side mirror on its two arms (world centre (0.72, 0.85))."""
    p = Pic(0.55, 0.9)
    for y in (0.22, -0.22):
        tube(p, p.d().M(-0.24, y).L(0.08, y * 0.8), 0.05, "#dfe6ef", 0.025)
    p.rect(0.04, -0.4, 0.23, 0.4, 0.08, **ink("#2f3448", THIN))
    p.rect(0.09, -0.3, 0.14, 0.28, 0.025, fill="#7d88a6")
    return p


def headlight():
    """part8: round headlight on the front of the fender (world centre (1.74, -0.52))."""
    p = Pic(0.46, 0.46)
    p.circle(0, 0, 0.2, **ink(chrome(p, "ring"), THIN))
    p.circle(0.02, 0, 0.14, **ink(p.radial("lamp", [(0, "#ffffff"), (0.5, "#fff3a6"), (1, "#ffc93d")]), 0.03))
    p.ellipse(-0.02, 0.05, 0.05, 0.035, fill="#ffffff")
    return p


def rear_bumper():
    """part9: rear light cluster and under-run bar (world centre (-6.25, -1.2))."""
    p = Pic(0.5, 0.8)
    p.rect(-0.06, -0.3, 0.06, 0.22, 0.02, **ink(SLATE_DARK, THIN))
    p.rect(-0.2, 0.14, 0.2, 0.37, 0.06, **ink(RED, THIN))
    p.rect(-0.16, 0.18, 0.0, 0.33, 0.03, fill="#ff9a8f")
    p.rect(0.04, 0.18, 0.16, 0.33, 0.03, fill=AMBER)
    p.rect(-0.21, -0.38, 0.21, -0.2, 0.04, **ink("#ffffff", THIN))
    for x in (-0.13, 0.03):
        p.poly([(x, -0.37), (x + 0.08, -0.37), (x + 0.14, -0.21), (x + 0.06, -0.21)], fill=RED)
    return p


def draw_tyre(p):
    p.circle(0, 0, 0.7, **ink(TYRE))
    for i in range(16):
        import math

        a = math.radians(i * 22.5)
        cx, cy = 0.64 * math.cos(a), 0.64 * math.sin(a)
        p.circle(cx, cy, 0.05, fill=TYRE_DARK)
    p.circle(0, 0, 0.52, fill="#454b6b", stroke=TYRE_DARK, sw=0.03)
    p.circle(0, 0, 0.45, fill=TYRE_DARK)


def draw_rim(p):
    import math

    p.circle(0, 0, 0.42, **ink(p.radial("rimg", [(0, "#ffffff"), (0.6, "#dfe6ef"), (1, "#a7b3c6")], fx=0.35, fy=0.35)))
    p.circle(0, 0, 0.3, fill="none", stroke="#9aa8bb", sw=0.03)
    for i in range(6):
        a = math.radians(90 + i * 60)
        p.circle(0.22 * math.cos(a), 0.22 * math.sin(a), 0.04, fill="#6b7789")
    p.circle(0, 0, 0.14, **ink(YELLOW, 0.03))
    p.circle(-0.04, 0.04, 0.045, fill="#fff3b0")


def tyre():
    """part10-12: the tyre that the arm carries; its rim is the child sprite."""
    p = Pic(1.5, 1.5)
    draw_tyre(p)
    return p


def rim():
    p = Pic(0.9, 0.9)
    draw_rim(p)
    return p


def wheel():
    """Outline of parts 10-12: tyre and rim in one picture (centres at y -1.58)."""
    p = Pic(1.5, 1.5)
    draw_tyre(p)
    draw_rim(p)
    return p


def stand():
    """Axle stand the frame rests on before the wheels come (behind a wheel later)."""
    p = Pic(0.5, 1.1)
    for k in (-1, 1):
        p.poly([(k * 0.05, 0.0), (k * 0.17, -0.53), (k * 0.1, -0.53), (0, -0.05)], **ink(SLATE_DARK, THIN))
    p.rect(-0.06, -0.2, 0.06, 0.42, 0.02, **ink("#9aa5b4", THIN))
    p.rect(-0.1, -0.12, 0.1, 0.02, 0.03, **ink(YELLOW, THIN))
    p.poly([(-0.17, 0.52), (-0.07, 0.38), (0.07, 0.38), (0.17, 0.52), (0.09, 0.52), (0, 0.45), (-0.09, 0.52)],
           **ink(SLATE, THIN))
    return p


IMAGES = {
    "part1_frame": frame,
    "part2_cab": cab,
    "part3_hood": hood,
    "part4_box": box,
    "part5_fueltank": fuel_tank,
    "part6_exhaust": exhaust,
    "part7_mirror": mirror,
    "part8_headlight": headlight,
    "part9_rearbumper": rear_bumper,
    "tyre": tyre,
    "rim": rim,
    "wheel": wheel,
    "stand": stand,
}
