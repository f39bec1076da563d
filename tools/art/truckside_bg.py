"""The garage behind the chassis station, in two tiles that meet inside a pillar at x 4.8:
bg_workshop (world x -8 .. 4.85) for the crane, arm and welding, bg_frontbay (world x 4.75 ..
17.6) for the front parts. Both run from y -5.2 to 5.2: floor below y -2.05, wall above,
ceiling from y 4.7. Everything here is drawn in world coordinates through `Room`.
"""

import ui_svg as s
from art_svg import NAVY, THIN, Pic, ink
from truckside_geometry import WINDOW_Y, WINDOWS, window_image

WALL, WALL_TRIM = "#fff1d6", "#f1d9aa"
WAINSCOT, WAINSCOT_TRIM = "#bfe0f2", "#8fc0e0"
CEILING = "#3a4a7a"
FLOOR_BACK, FLOOR_FRONT, FLOOR_LINE = "#bcc8d8", "#94a5ba", "#a6b4c7"
SAFETY = s.YELLOW
TOP, BOTTOM, WALL_FOOT = 5.2, -5.2, -2.05


class Room:
    """A Pic addressed in world coordinates."""

    def __init__(self, x0, x1):
        self.x0, self.x1 = x0, x1
        self.cx = (x0 + x1) / 2
        self.p = Pic(x1 - x0, TOP - BOTTOM)

    def _x(self, x):
        return x - self.cx

    def rect(self, x0, y0, x1, y1, r=0, **paint):
        self.p.rect(self._x(x0), y0, self._x(x1), y1, r, **paint)

    def circle(self, x, y, r, **paint):
        self.p.circle(self._x(x), y, r, **paint)

    def ellipse(self, x, y, rx, ry, **paint):
        self.p.ellipse(self._x(x), y, rx, ry, **paint)

    def poly(self, pts, **paint):
        self.p.poly([(self._x(x), y) for x, y in pts], **paint)

    def line(self, x1, y1, x2, y2, **paint):
        self.p.line(self._x(x1), y1, self._x(x2), y2, **paint)

    def linear(self, gid, stops, **kw):
        return self.p.linear(gid, stops, **kw)


def shell(r, vanish_x):
    """Wall, wainscot, skirting, ceiling truss and the floor with its perspective lines."""
    x0, x1 = r.x0, r.x1
    r.rect(x0, WALL_FOOT, x1, TOP, fill=WALL)
    for k in range(int(x0 // 1.6) - 1, int(x1 // 1.6) + 2):
        x = k * 1.6
        if x0 < x < x1:
            r.line(x, -0.5, x, 2.8, stroke="#f6e4bf", sw=0.04)
    r.rect(x0, 2.8, x1, 2.9, fill=WALL_TRIM)
    r.rect(x0, WALL_FOOT, x1, -0.55, fill=WAINSCOT)
    r.rect(x0, -0.6, x1, -0.48, fill=WAINSCOT_TRIM)
    for k in range(int(x0 // 1.2) - 1, int(x1 // 1.2) + 2):
        x = k * 1.2 + 0.6
        if x0 < x < x1:
            r.line(x, -1.95, x, -0.65, stroke="#a9d2ea", sw=0.035)
    r.rect(x0, WALL_FOOT - 0.02, x1, -1.9, fill=CEILING)
    floor = r.linear("floor", [(0, FLOOR_BACK), (1, FLOOR_FRONT)])
    r.rect(x0, BOTTOM, x1, WALL_FOOT - 0.02, fill=floor)
    for y in (-2.45, -2.95, -3.65, -4.55):
        r.line(x0, y, x1, y, stroke=FLOOR_LINE, sw=0.03)
    for k in range(-30, 31):
        xb = vanish_x + k * 1.3
        xf = vanish_x + k * 1.3 * 1.7
        if min(xb, xf) < x1 + 3 and max(xb, xf) > x0 - 3:
            r.line(xb, WALL_FOOT - 0.03, xf, BOTTOM, stroke=FLOOR_LINE, sw=0.03)
    r.rect(x0, -2.64, x1, -2.56, fill=SAFETY)
    r.rect(x0, -4.79, x1, -4.71, fill=SAFETY)
    r.rect(x0, 4.7, x1, TOP, fill=CEILING)
    r.rect(x0, 4.66, x1, 4.72, fill="#24325f")
    x = x0 - (x0 % 0.8)
    up = True
    while x < x1:
        r.line(x, 4.78 if up else 5.12, x + 0.8, 5.12 if up else 4.78, stroke="#5d6fa3", sw=0.05)
        up = not up
        x += 0.8
    r.line(x0, 4.78, x1, 4.78, stroke="#5d6fa3", sw=0.05)
    r.line(x0, 5.12, x1, 5.12, stroke="#5d6fa3", sw=0.05)


SKY = [(0, "#7fd0ff"), (1, "#d4f1ff")]


def window(r, x0, x1, y0=WINDOW_Y[0], y1=WINDOW_Y[1]):
    """The frame; the pane's sky and its cross bars are sprites over it (window_sky)."""
    r.rect(x0, y0, x1, y1, 0.12, **ink("#ffffff", 0.05))
    r.rect(x0 + 0.1, y0 + 0.1, x1 - 0.1, y1 - 0.1, 0.06, fill=r.linear("sky", SKY))
    r.rect(x0, y0, x1, y1, 0.12, fill="none", stroke=NAVY, sw=0.05)


def pane(width):
    return round(width - 0.2, 3), round(WINDOW_Y[1] - WINDOW_Y[0] - 0.2, 3)


def window_sky(width):
    """A pane of sky whose clouds wrap around its sides, so that its texture can slide."""
    w, h = pane(width)
    p = Pic(w, h)
    p.rect(-w / 2, -h / 2, w / 2, h / 2, fill=p.linear("sky", SKY))
    for copy in (-w, 0, w):
        for dx, dy, rx in ((-0.45, 0.2, 0.24), (-0.18, 0.27, 0.27), (0.06, 0.17, 0.2), (0.42, -0.22, 0.14)):
            p.ellipse(copy + dx, dy, rx, rx * 0.6, fill="#ffffff")
    return p


def window_cross(width):
    w, h = pane(width)
    p = Pic(w, h)
    p.rect(-0.04, -h / 2, 0.04, h / 2, fill="#ffffff")
    p.rect(-w / 2, -0.04, w / 2, 0.04, fill="#ffffff")
    return p


def pillar(r):
    r.rect(4.45, WALL_FOOT - 0.02, 5.15, 4.7, fill="#8d9ab8")
    r.rect(4.45, WALL_FOOT - 0.02, 4.58, 4.7, fill="#a9b5cf")
    r.rect(5.02, WALL_FOOT - 0.02, 5.15, 4.7, fill="#6f7c9c")
    r.line(4.8, WALL_FOOT, 4.8, 4.7, stroke="#6f7c9c", sw=0.04)
    r.rect(4.38, WALL_FOOT - 0.05, 5.22, -1.8, fill="#5b6b92")
    for y in (-1.2, 0.6, 2.4, 4.2):
        for x in (4.65, 4.95):
            r.circle(x, y, 0.04, fill="#5b6b92")
    # a floor gutter runs from the pillar towards the viewer; the two tiles meet under it
    r.poly([(4.62, WALL_FOOT - 0.02), (4.98, WALL_FOOT - 0.02), (5.12, BOTTOM), (4.48, BOTTOM)],
           fill="#a8b6c9", stroke="#8d9ab8", sw=0.03)
    for k in range(1, 16):
        t = k / 16.0
        y = WALL_FOOT + (BOTTOM - WALL_FOOT) * t
        r.line(4.62 - 0.14 * t + 0.05, y, 4.98 + 0.14 * t - 0.05, y, stroke="#93a2b8", sw=0.025)


def hazard(r, x0, y0, x1, y1, vertical=False, step=0.2):
    r.rect(x0, y0, x1, y1, fill=SAFETY)
    if vertical:
        y = y0
        while y < y1:
            r.poly([(x0, y), (x1, y + (x1 - x0)), (x1, min(y1, y + (x1 - x0) + step / 2)),
                    (x0, min(y1, y + step / 2))], fill="#2b2f45")
            y += step
    else:
        x = x0
        while x < x1:
            r.poly([(x, y1), (min(x1, x + step / 2), y1), (min(x1, x + step / 2 + (y1 - y0)), y0),
                    (min(x1, x + (y1 - y0)), y0)], fill="#2b2f45")
            x += step


def storage_door(r):
    """The parts store's doorway at the far left, where the robotic arm fetches its parts."""
    r.rect(-8.0, WALL_FOOT, -7.3, 4.45, fill=r.linear("store", [(0, "#22305a"), (1, "#34477d")]))
    for x0, y0, w, h in ((-7.95, -2.0, 0.55, 0.7), (-7.9, -1.3, 0.45, 0.55), (-7.95, 0.5, 0.6, 0.1)):
        r.rect(x0, y0, x0 + w, y0 + h, 0.04, fill="#45598f")
    x = -7.98
    while x < -7.35:
        r.rect(x, -1.9, min(x + 0.17, -7.31), 4.35, 0.02, fill="#cfe8f7", opacity=0.28)
        x += 0.21
    hazard(r, -7.4, WALL_FOOT, -7.2, 4.45, vertical=True)
    r.rect(-8.0, 4.35, -7.2, 4.55, fill="#2b2f45")
    hazard(r, -8.0, 4.38, -7.2, 4.52)


def tools(r):
    """Pegboard with tools, clock and a red tool cabinet on the right of the workshop."""
    r.rect(1.95, -0.35, 4.3, 2.0, 0.1, **ink("#e9c48f", 0.04))
    for i in range(11):
        for j in range(11):
            r.circle(2.12 + i * 0.2, -0.18 + j * 0.2, 0.025, fill="#c79f66")
    # wrench
    r.rect(2.3, 0.2, 2.42, 1.4, 0.05, **ink("#b8c3d4", THIN))
    r.circle(2.36, 1.52, 0.15, **ink("#b8c3d4", THIN))
    r.rect(2.3, 1.5, 2.42, 1.7, 0, fill="#e9c48f")
    # hammer
    r.rect(2.86, 0.1, 2.98, 1.3, 0.05, **ink("#c8773a", THIN))
    r.rect(2.68, 1.3, 3.16, 1.55, 0.05, **ink("#7d8aa8", THIN))
    # screwdriver
    r.rect(3.42, 0.9, 3.58, 1.55, 0.07, **ink(s.RED, THIN))
    r.rect(3.47, 0.25, 3.53, 0.9, 0.02, fill="#b8c3d4")
    # pliers
    r.poly([(3.85, 0.2), (3.95, 0.2), (4.05, 1.15), (3.95, 1.2)], **ink("#3f7fe0", THIN))
    r.poly([(4.15, 0.2), (4.05, 0.2), (3.95, 1.15), (4.05, 1.2)], **ink("#3f7fe0", THIN))
    r.circle(4.0, 1.32, 0.1, **ink("#b8c3d4", THIN))
    # wall clock
    r.circle(3.45, 3.75, 0.42, **ink("#ffffff", 0.05))
    r.circle(3.45, 3.75, 0.34, fill="none", stroke=s.ORANGE, sw=0.04)
    r.line(3.45, 3.75, 3.45, 4.0, stroke=NAVY, sw=0.05)
    r.line(3.45, 3.75, 3.62, 3.68, stroke=NAVY, sw=0.05)
    # tool cabinet
    r.rect(2.7, WALL_FOOT, 4.35, -0.55, 0.1, **ink(s.RED, 0.05))
    for k in range(4):
        y = -0.85 - k * 0.3
        r.rect(2.82, y - 0.12, 4.23, y + 0.12, 0.05, fill="#ff7a70", stroke="#c8352d", sw=0.03)
        r.rect(3.35, y - 0.03, 3.7, y + 0.03, 0.02, fill="#ffffff")


def workshop():
    r = Room(-8.0, 4.85)
    shell(r, vanish_x=-1.6)
    for x0, w in WINDOWS:
        if x0 < r.x1:
            window(r, x0, x0 + w)
    storage_door(r)
    tools(r)
    pillar(r)
    r.ellipse(-2.3, -2.32, 4.4, 0.16, fill=NAVY, opacity=0.16)
    # the spot where the robotic arm brings each part
    r.ellipse(-6.1, -4.4, 0.95, 0.26, fill="#a9b7c9", stroke=SAFETY, sw=0.07)
    r.ellipse(-6.1, -4.4, 0.55, 0.14, fill="none", stroke="#ffffff", sw=0.04)
    return r.p


def pegboard(r):
    r.rect(5.95, -1.95, 7.35, 1.65, 0.1, **ink("#e9c48f", 0.04))
    for i in range(7):
        for j in range(18):
            r.circle(6.08 + i * 0.2, -1.8 + j * 0.2, 0.025, fill="#c79f66")
    for x, y in ((6.35, 1.43), (6.95, 1.43), (6.38, 0.26), (6.98, 0.26), (6.68, -0.6), (6.68, -1.33)):
        r.rect(x - 0.02, y - 0.02, x + 0.02, y + 0.1, 0.01, fill="#6b7789")
        r.rect(x - 0.06, y + 0.08, x + 0.06, y + 0.12, 0.01, fill="#6b7789")


def shelves(r):
    for x in (10.32, 12.96):
        r.rect(x, WALL_FOOT, x + 0.12, 2.25, 0.03, **ink("#3f7fe0", 0.03))
    for y in (1.89, 0.8, 0.12, -0.52, -1.775):
        r.rect(10.28, y - 0.09, 13.12, y, 0.03, **ink("#b8c3d4", 0.03))
        r.rect(10.4, y - 0.2, 10.5, y - 0.09, 0, fill="#6b7789")
        r.rect(12.9, y - 0.2, 13.0, y - 0.09, 0, fill="#6b7789")


def roller_door(r):
    r.rect(13.7, WALL_FOOT, 17.0, 3.3, 0.06, **ink("#5b6b92", 0.05))
    r.rect(13.85, WALL_FOOT, 16.85, 3.15, 0, fill="#b8c3d4")
    y = WALL_FOOT + 0.25
    while y < 3.1:
        r.line(13.85, y, 16.85, y, stroke="#8d9ab8", sw=0.04)
        y += 0.3
    hazard(r, 13.85, WALL_FOOT, 16.85, -1.8)
    r.rect(15.1, -1.45, 15.6, -1.3, 0.05, **ink("#6b7789", THIN))
    r.rect(14.95, 3.45, 15.75, 3.85, 0.08, **ink(s.GREEN, 0.04))
    r.poly([(15.15, 3.65), (15.42, 3.65), (15.42, 3.55), (15.58, 3.68), (15.42, 3.8), (15.42, 3.71), (15.15, 3.71)],
           fill="#ffffff")


def tyre_stack(r, x, y0):
    for k in range(3):
        y = y0 + 0.2 + k * 0.38
        r.rect(x - 0.5, y - 0.19, x + 0.5, y + 0.19, 0.16, **ink("#363b57", 0.04))
        r.rect(x - 0.35, y - 0.05, x + 0.35, y + 0.05, 0.04, fill="#262a40")


def frontbay():
    r = Room(4.75, 17.6)
    shell(r, vanish_x=9.6)
    for x0, w in WINDOWS:
        if x0 > r.x0:
            window(r, x0, x0 + w)
    pillar(r)
    pegboard(r)
    shelves(r)
    roller_door(r)
    tyre_stack(r, 17.25, -2.2)
    r.ellipse(8.85, -2.42, 1.75, 0.3, fill="#8a9ab3", stroke=SAFETY, sw=0.07)
    r.ellipse(8.85, -2.42, 1.2, 0.18, fill="none", stroke="#a9b5cf", sw=0.04)
    r.ellipse(8.85, -2.3, 1.35, 0.09, fill=NAVY, opacity=0.22)
    return r.p


IMAGES = {"bg_workshop": workshop, "bg_frontbay": frontbay}
for _w in sorted({w for _, w in WINDOWS}):
    IMAGES[window_image(_w) + "_sky"] = (lambda w: lambda: window_sky(w))(_w)
    IMAGES[window_image(_w) + "_cross"] = (lambda w: lambda: window_cross(w))(_w)
