"""The decoration station's own pictures (Decor/): the workshop, the rim rack, the crane's
beam, spreader and cable, the panel of choice grids and its grid switch. Coordinates are world
units from each sprite's centre, y up; numbers in comments are world places from
decor_geometry. `bunting` and `wallpaper_stars` are also drawn by the showcase."""

import math

import decor_geometry as geo
import ui_svg as s
from art_svg import NAVY, THIN, Pic, chrome, ink, tube

PEACH, PEACH_DEEP = "#fff1dc", "#ffe0bd"
WOOD, WOOD_DEEP, WOOD_LIGHT = "#e0a064", "#b8763f", "#f3c38c"
VIOLET, VIOLET_DEEP = "#8f6bea", "#6446c4"
FLAGS = [s.RED, s.YELLOW, "#3d8bf2", s.GREEN, s.ORANGE, "#a06bdc", s.PINK]
STEEL_YELLOW, STEEL_YELLOW_DEEP = "#ffc93d", "#e8a200"


def bunting(p, x0, y0, x1, y1, sag, n, size=0.36, colours=FLAGS):
    """A string of triangle flags hanging from (x0, y0) to (x1, y1), sagging by `sag`."""
    def at(t):
        return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - sag * 4 * t * (1 - t)
    d = p.d().M(x0, y0)
    for k in range(1, 21):
        d.L(*at(k / 20.0))
    p.path(d, stroke=NAVY, sw=0.03)
    for k in range(n):
        t0, t1 = (k + 0.15) / n, (k + 0.85) / n
        a, b = at(t0), at(t1)
        tip = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - size)
        p.poly([a, b, tip], fill=colours[k % len(colours)], stroke=NAVY, sw=0.025)


def wallpaper_stars(p, x0, y0, x1, y1, colour, step=1.1, r=0.09, seed=0):
    """A calm pattern of small stars and dots in rows across the box."""
    rows = int((y1 - y0) / step) + 1
    cols = int((x1 - x0) / step) + 1
    for j in range(rows):
        for i in range(cols):
            x = x0 + (i + 0.5 * (j % 2)) * step
            y = y0 + j * step + 0.3
            if x > x1 or y > y1:
                continue
            if (i + j + seed) % 3 == 0:
                p.poly(s.star_points(x, y, r * 1.6, r * 0.7, 5, 90), fill=colour)
            else:
                p.circle(x, y, r * 0.55, fill=colour)


def hanging_rim(p, x, y, colour, centre):
    """A rim hung on a peg of the pegboard."""
    p.circle(x, y + 0.36, 0.04, fill=NAVY)
    p.circle(x, y, 0.3, **ink("#3a3f5c", THIN))
    p.circle(x, y, 0.2, **ink(colour, 0.03))
    p.circle(x, y, 0.07, fill=centre)


def bg_decor():
    p = Pic(15.0, 10.0)
    fy = geo.FLOOR_Y
    # wall with a star wallpaper and a skirting board
    p.rect(-7.5, fy, 7.5, 5.0, 0, fill=p.linear("wall", [(0, "#fff8ea"), (1, PEACH_DEEP)]))
    wallpaper_stars(p, -7.3, fy + 0.5, 7.4, 4.9, "#ffd9a8")
    p.rect(-7.5, fy, 7.5, fy + 0.35, 0, fill="#f7c9a0")
    p.rect(-7.5, fy + 0.33, 7.5, fy + 0.4, 0, fill="#e8ad7c")
    # bunting above the panel and across the wall behind the cab
    bunting(p, 0.6, 4.55, 7.5, 4.65, 0.35, 9)
    # a round window with sky, sun and a cloud above the cab (x -2 .. 2, y 1.5 .. 4.3)
    wx, wy = -0.05, 3.05
    p.circle(wx, wy, 0.95, **ink(WOOD))
    p.circle(wx, wy, 0.8, fill=p.linear("sky", [(0, "#8fd8ff"), (1, "#d8f3ff")]))
    p.circle(wx + 0.3, wy + 0.3, 0.22, fill=s.YELLOW, stroke="#ffb800", sw=0.03)
    for x, y, r in ((-0.3, -0.25, 0.2), (-0.05, -0.18, 0.25), (0.2, -0.28, 0.18)):
        p.circle(wx + x, wy + y, r, fill="#ffffff")
    p.line(wx - 0.8, wy, wx + 0.8, wy, stroke=WOOD, sw=0.07)
    p.line(wx, wy - 0.8, wx, wy + 0.8, stroke=WOOD, sw=0.07)
    # the sticker shelf beside the window: rolls of stickers and jars of glitter
    sx0, sx1, sy = 0.95, 2.15, 2.2
    p.rect(sx0 - 0.1, sy - 0.1, sx1 + 0.1, sy, 0.03, **ink(WOOD, THIN))
    for k, c in enumerate((s.RED, "#3d8bf2", s.YELLOW)):
        x = sx0 + 0.2 + k * 0.4
        p.rect(x - 0.15, sy, x + 0.15, sy + 0.45, 0.06, **ink(c, THIN))
        p.rect(x - 0.15, sy + 0.34, x + 0.15, sy + 0.45, 0.03, fill="#ffffff", opacity=0.7)
    p.rect(sx0 - 0.1, sy + 1.0, sx1 + 0.1, sy + 1.1, 0.03, **ink(WOOD, THIN))
    for k, c in enumerate((s.PINK, s.GREEN, "#a06bdc")):
        x = sx0 + 0.2 + k * 0.4
        p.rect(x - 0.14, sy + 1.1, x + 0.14, sy + 1.55, 0.05, fill="#e8f6ff", stroke=NAVY, sw=THIN)
        for j in range(3):
            p.poly(s.star_points(x - 0.06 + j * 0.06, sy + 1.22 + (j % 2) * 0.12, 0.05, 0.02, 5, 90), fill=c)
        p.rect(x - 0.15, sy + 1.52, x + 0.15, sy + 1.6, 0.02, fill=c)
    # the wooden floor in planks
    p.rect(-7.5, -5.0, 7.5, fy, 0, fill=p.linear("floor", [(0, WOOD_LIGHT), (1, WOOD)]))
    p.rect(-7.5, fy - 0.1, 7.5, fy, 0, fill=WOOD_DEEP)
    for k in range(1, 5):
        y = fy - k * 0.48 * (1 + 0.25 * k)
        p.line(-7.5, y, 7.5, y, stroke="#c98a52", sw=0.035)
        for j in range(-8, 9):
            x = j * 1.9 + (k % 2) * 0.95
            p.line(x, y, x, y + 0.48 * (1 + 0.25 * (k - 1)) - 0.02, stroke="#c98a52", sw=0.03)
    # a few sparkles of glitter on the floor
    for x, y, c in ((1.4, -4.55, s.PINK), (-6.9, -3.2, "#3d8bf2"), (5.2, -4.7, s.YELLOW), (1.0, -3.2, s.GREEN)):
        p.poly(s.star_points(x, y, 0.12, 0.05, 4, 90), fill=c)
    return p


def pegboard():
    """The pegboard of rims on the wall right of the panel: three rims and a star on pegs."""
    w, h = geo.PEGBOARD_SIZE
    p = Pic(w, h)
    p.rect(-w / 2 + 0.02, -h / 2 + 0.02, w / 2 - 0.02, h / 2 - 0.02, 0.12, **ink("#d9b48a"))
    for j in range(9):
        for i in range(3):
            p.circle(-0.45 + i * 0.45, -1.75 + j * 0.45, 0.03, fill="#a9825a")
    for y, c, centre in zip((1.35, 0.35, -0.65), ["#ffc933", "#d0241a", "#dfe6ef"], ["#fff3a6", "#ffffff", "#6b7789"]):
        hanging_rim(p, 0, y, c, centre)
    p.poly(s.star_points(0, -1.55, 0.26, 0.11, 5, 90), **ink(s.YELLOW, THIN))
    return p


def rim_rack():
    """The low rack under the truck (world x -6.4 .. 1.0, y -4.9 .. -3.0) the rim buttons stand in."""
    p = Pic(*geo.RIM_RACK_SIZE)
    w, h = geo.RIM_RACK_SIZE[0] / 2, geo.RIM_RACK_SIZE[1] / 2
    # the back board and the front lip
    p.rect(-w + 0.05, -h + 0.2, w - 0.05, h - 0.05, 0.22, **ink(p.linear("rack", [(0, "#7d8db5"), (1, "#4d5b86")])))
    p.rect(-w + 0.18, -h + 0.33, w - 0.18, h - 0.18, 0.14, fill="#cdd6ee")
    for k in range(1, 4):
        x = -w + k * (2 * w) / 4
        p.line(x, -h + 0.35, x, h - 0.2, stroke="#aab4cc", sw=0.04)
    p.rect(-w, -h + 0.02, w, -h + 0.32, 0.1, **ink(WOOD))
    p.rect(-w + 0.1, -h + 0.22, w - 0.1, -h + 0.27, 0.02, fill=WOOD_LIGHT)
    # bolts in the corners
    for x in (-w + 0.2, w - 0.2):
        p.circle(x, h - 0.2, 0.045, fill="#e8edf4", stroke=NAVY, sw=0.015)
    return p


def crane_beam():
    """The crane's beam along the ceiling (world x -7.6 .. 0.6, y 4.35 .. 5.0) with its trolley
    over the tanker (world x -4.725) and the bracket into the wall at its right end."""
    p = Pic(*geo.BEAM_SIZE)
    w, h = geo.BEAM_SIZE[0] / 2, geo.BEAM_SIZE[1] / 2
    y0, y1 = -h + 0.12, h - 0.03
    p.rect(-w - 0.1, y0, w - 0.45, y1, 0.04, **ink(p.linear("beam", [(0, "#ffe27a"), (1, STEEL_YELLOW_DEEP)])))
    # the lattice of the girder
    k = 0
    x = -w + 0.1
    while x < w - 0.7:
        a, b = (y0 + 0.06, y1 - 0.06) if k % 2 == 0 else (y1 - 0.06, y0 + 0.06)
        p.line(x, a, x + 0.4, b, stroke="#c98600", sw=0.05)
        x += 0.4
        k += 1
    p.line(-w - 0.1, y0 + 0.05, w - 0.45, y0 + 0.05, stroke="#c98600", sw=0.05)
    p.line(-w - 0.1, y1 - 0.05, w - 0.45, y1 - 0.05, stroke="#c98600", sw=0.05)
    # the bracket at the right end
    p.rect(w - 0.5, -h + 0.02, w - 0.05, h - 0.02, 0.06, **ink("#5b6b92", THIN))
    for y in (-0.12, 0.12):
        p.circle(w - 0.27, y, 0.05, fill="#dfe6ef", stroke=NAVY, sw=0.015)
    # the trolley under the beam, with its wheels and the cable's drum
    tx = geo.TANKER[0] - geo.BEAM_X
    p.rect(tx - 0.42, -h + 0.0, tx + 0.42, y0 + 0.12, 0.08, **ink("#ff5a4e", THIN))
    for x in (tx - 0.26, tx + 0.26):
        p.circle(x, y0 + 0.1, 0.08, **ink("#363b57", 0.025))
    p.circle(tx, -h + 0.14, 0.1, **ink(chrome(p, "drum"), 0.025))
    return p


def spreader():
    """The spreader bar the tanker hangs from: a yellow bar with a hook ring on top and a chain
    from each end down to the tank's top (the picture's bottom edge)."""
    p = Pic(*geo.SPREADER_SIZE)
    w, h = geo.SPREADER_SIZE[0] / 2, geo.SPREADER_SIZE[1] / 2
    # chains
    for x in (-1.5, 1.5):
        for k in range(7):
            y = 0.05 - k * 0.075
            if k % 2 == 0:
                p.ellipse(x, y, 0.035, 0.05, fill="none", stroke="#6b7789", sw=0.025)
            else:
                p.line(x - 0.03, y, x + 0.03, y, stroke="#6b7789", sw=0.03)
        p.rect(x - 0.09, -h + 0.0, x + 0.09, -h + 0.1, 0.03, **ink("#5b6b92", 0.02))
    # the bar and its ring
    p.rect(-1.65, 0.07, 1.65, 0.27, 0.08, **ink(p.linear("bar", [(0, "#ffe27a"), (1, STEEL_YELLOW_DEEP)]), THIN))
    for x in (-1.1, -0.55, 0.55, 1.1):
        p.line(x - 0.12, 0.1, x + 0.12, 0.24, stroke="#c98600", sw=0.035)
    p.circle(0, 0.35, 0.08, fill="none", stroke="#5b6b92", sw=0.04)
    p.rect(-0.1, 0.25, 0.1, 0.31, 0.02, fill="#5b6b92")
    return p


def cable():
    p = Pic(*geo.CABLE_SIZE)
    w, h = geo.CABLE_SIZE[0] / 2, geo.CABLE_SIZE[1] / 2
    p.rect(-0.04, -h, 0.04, h, 0.02, fill="#6b7789")
    y = -h
    while y < h:
        p.line(-0.04, y, 0.04, y + 0.06, stroke="#9aa8bb", sw=0.015)
        y += 0.1
    return p


def panel():
    """The panel of choice grids: a violet frame around a cream card, a groove above the grid
    switch (y -2.75 from its centre), screws and a star on the top edge."""
    p = Pic(*geo.PANEL_SIZE)
    w, h = geo.PANEL_SIZE[0] / 2, geo.PANEL_SIZE[1] / 2
    p.rect(-w + 0.04, -h + 0.04, w - 0.04, h - 0.04, 0.32,
           **ink(p.linear("pf", [(0, "#a98cf5"), (1, VIOLET_DEEP)])))
    p.rect(-w + 0.2, -h + 0.2, w - 0.2, h - 0.2, 0.22, fill=s.CREAM)
    for x, y in ((-w + 0.13, h - 0.13), (w - 0.13, h - 0.13), (-w + 0.13, -h + 0.13), (w - 0.13, -h + 0.13)):
        p.circle(x, y, 0.05, fill="#e6dcff")
    # the groove between the grid and the switch
    gy = geo.SWITCH_ON_PANEL[1] + geo.SWITCH_SIZE[1] / 2 + 0.35
    p.rect(-w + 0.45, gy - 0.04, w - 0.45, gy + 0.04, 0.03, fill="#eadfbf")
    # a soft spot under the switch
    sx, sy = geo.SWITCH_ON_PANEL
    p.rect(sx - 1.6, sy - 0.95, sx + 1.6, sy + 0.9, 0.3, fill="#f6ebc8")
    return p


def switch_glow():
    """A warm halo around the grid switch: the controller fades it in and out as a hint."""
    w, h = geo.SWITCH_GLOW_SIZE
    p = Pic(w, h)
    halo = p.radial("halo", [(0, "#fff27a", 1), (0.7, "#ffb020", 1), (1, "#ff9f1c", 0)])
    p.rect(-w / 2, -h / 2, w / 2, h / 2, 0.5, fill=halo)
    return p


def btn_switch(held):
    """The grid switch: a violet tile with a fan of three pages (the windows', stickers' and
    tankers' colours) and a big white arrow turning to the next one."""
    def draw():
        p = Pic(*geo.SWITCH_SIZE)
        w, h = geo.SWITCH_SIZE[0] / 2, geo.SWITCH_SIZE[1] / 2
        sink = 0.05 if held else 0.0
        face = s.shade(VIOLET, 0.8) if held else VIOLET
        p.rect(-w + 0.04, -h + 0.02, w - 0.04, h - 0.1, 0.36, fill=s.shade(VIOLET_DEEP, 0.6))
        p.rect(-w + 0.04, -h + 0.1 - sink, w - 0.04, h - 0.02 - sink, 0.36,
               **ink(p.linear("sw%d" % held, [(0, s.shade(face, 1.3)), (1, face)])))
        p.rect(-w + 0.2, h - 0.3 - sink, w - 0.2, h - 0.16 - sink, 0.07, fill="#ffffff", opacity=0.25)
        # three pages fanned on the left
        for k, c in enumerate(("#3d8bf2", "#ff5a8a", "#6cc24a")):
            cx, cy, a = -0.72 + k * 0.18, -0.02 - sink, math.radians(14 - k * 14)
            pts = []
            for dx, dy in ((-0.3, -0.4), (0.3, -0.4), (0.3, 0.4), (-0.3, 0.4)):
                pts.append((cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)))
            p.poly(pts, fill="#ffffff", stroke=NAVY, sw=THIN)
            p.circle(cx - 0.3 * math.sin(a) * 0, cy + 0.05, 0.15, fill=c)
        # the arrow to the next page
        y = -0.02 - sink
        arrow = [(0.05, y + 0.14), (0.62, y + 0.14), (0.62, y + 0.42), (1.12, y), (0.62, y - 0.42),
                 (0.62, y - 0.14), (0.05, y - 0.14)]
        p.poly(arrow, fill="#ffffff", stroke=NAVY, sw=THIN)
        return p
    return draw


IMAGES = {
    "bg_decor": bg_decor,
    "rim_rack": rim_rack,
    "pegboard": pegboard,
    "crane_beam": crane_beam,
    "spreader": spreader,
    "cable": cable,
    "panel": panel,
    "switch_glow": switch_glow,
    "btn_switch": btn_switch(False),
    "btn_switch_down": btn_switch(True),
}
