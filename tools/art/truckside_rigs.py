"""The chassis station's machines: crane rail, trolley, magnet hook and cable, the robotic
arm's gripper and mast, the welding torch and gas cylinder, the seams and hint arrows.

Frames as in truckside_geometry: the trolley's origin lies on the beam's centre line, the
magnet's origin is the hook point (the carried part's centre is 0.43 above it), the
gripper's origin is the carried part's centre, the torch's origin is its fixed pivot.
"""

import truckside_geometry as geo
import ui_svg as s
from art_svg import NAVY, OUT, THIN, Pic, chrome, framed, ink, tube

CRANE, CRANE_DEEP = s.YELLOW, s.YELLOW_DEEP
ARM, ARM_DEEP = s.ORANGE, s.ORANGE_DEEP
STEEL, STEEL_DARK = "#7d8aa8", "#4c5878"
HAZARD = "#2b2f45"


def hazard(p, x0, y0, x1, y1, step=0.16):
    """Yellow box with slanted dark stripes, clipped by construction to the box."""
    p.rect(x0, y0, x1, y1, 0, fill=CRANE)
    h = y1 - y0
    x = x0 - h
    while x < x1:
        pts = [(x, y0), (x + step / 2, y0), (x + step / 2 + h, y1), (x + h, y1)]
        clipped = [(min(max(px, x0), x1), py) for px, py in pts]
        if clipped[1][0] > clipped[0][0] or clipped[2][0] > clipped[3][0]:
            p.poly(clipped, fill=HAZARD)
        x += step


def rail_beam():
    """The crane beam (rail-local y -0.2 .. 0.2) with three ceiling hangers; world x -9.5 .. 1.9."""
    p = Pic(11.5, 3.0)
    by = -1.25  # the beam's centre line in this picture
    for x in (-3.375, 0.625, 4.425):
        tube(p, p.d().M(x, by + 0.2).L(x, 1.5), 0.07, "#9aa5b4", THIN)
        p.rect(x - 0.14, by + 0.18, x + 0.14, by + 0.3, 0.03, **ink(STEEL, THIN))
    body = p.linear("beam", [(0, "#ffe58a"), (0.5, CRANE), (1, CRANE_DEEP)])
    p.rect(-5.7, by - 0.2, 5.55, by + 0.2, 0.06, **ink(body))
    p.rect(-5.65, by + 0.08, 5.5, by + 0.14, 0, fill="#fff0b8")
    p.rect(-5.65, by - 0.14, 5.5, by - 0.09, 0, fill="#d99a00")
    for i in range(28):
        p.circle(-5.45 + i * 0.4, by, 0.03, fill="#b07a00")
    hazard(p, 5.3, by - 0.28, 5.6, by + 0.28)
    p.rect(5.3, by - 0.28, 5.6, by + 0.28, 0.05, fill="none", stroke=NAVY, sw=THIN)
    return p


def trolley():
    """Crane trolley: cabin with its driver on top of the beam, winch block under it."""
    p = Pic(1.4, 3.8)
    # side plates that straddle the beam (the beam is drawn in front)
    for x in (-0.48, 0.48):
        p.rect(x - 0.07, -0.3, x + 0.07, 0.32, 0.03, **ink(STEEL_DARK, THIN))
    # winch block and pulley below the beam, short enough to pass over the cab's roof
    p.rect(-0.34, -0.58, 0.34, -0.14, 0.1, **ink(STEEL))
    hazard(p, -0.3, -0.56, 0.3, -0.48, 0.12)
    p.circle(0, -0.33, 0.12, **ink("#c9d1de", THIN))
    p.circle(0, -0.33, 0.04, fill=NAVY)
    # cabin on top
    p.rect(-0.5, 0.16, 0.5, 0.36, 0.04, fill=STEEL_DARK)
    body = p.linear("cabin", [(0, "#ffe58a"), (0.6, CRANE), (1, CRANE_DEEP)])
    p.rect(-0.62, 0.3, 0.62, 1.78, 0.22, **ink(body))
    p.rect(-0.46, 0.78, 0.46, 1.56, 0.14, **ink(p.linear("cw", [(0, "#dff5ff"), (1, "#8fd8ff")]), THIN))
    # the driver: round face, hard hat, smile
    p.circle(0, 1.02, 0.2, **ink("#ffd1a6", THIN))
    p.path(p.d().M(-0.22, 1.1).Q(-0.2, 1.38, 0, 1.38).Q(0.2, 1.38, 0.22, 1.1).Z(), **ink(s.ORANGE, THIN))
    p.rect(-0.27, 1.07, 0.27, 1.13, 0.03, **ink(s.ORANGE, 0.025))
    p.circle(-0.07, 1.02, 0.025, fill=NAVY)
    p.circle(0.07, 1.02, 0.025, fill=NAVY)
    p.path(p.d().M(-0.08, 0.93).Q(0, 0.87, 0.08, 0.93), stroke=NAVY, sw=0.025)
    p.path(p.d().M(-0.4, 1.5).L(-0.2, 1.5).L(-0.4, 1.2).Z(), fill="#ffffff", opacity=0.6)
    # wheels on the beam, beacon on the roof
    for x in (-0.33, 0.33):
        p.circle(x, 0.3, 0.12, **ink("#3a3f55", THIN))
        p.circle(x, 0.3, 0.04, fill="#c9d1de")
    p.rect(-0.1, 1.76, 0.1, 1.88, 0.05, **ink(s.RED, 0.03))
    hazard(p, -0.6, 0.42, 0.6, 0.56, 0.13)
    return p


def magnet():
    """The hook: a red horseshoe magnet 0.3 .. 0.76 above the hook point, poles down."""
    p = Pic(0.7, 1.6)
    d = p.d().M(-0.27, 0.3).L(-0.27, 0.5).A(0.27, 0.27, 0.27, 0.5, 0, True).L(0.27, 0.3)
    d.L(0.12, 0.3).L(0.12, 0.5).A(0.12, 0.12, -0.12, 0.5, 0, False).L(-0.12, 0.3).Z()
    p.path(d, **ink(p.linear("mag", [(0, "#ff8a80"), (1, s.RED_DEEP)]), THIN))
    for x0 in (-0.27, 0.12):
        p.rect(x0, 0.28, x0 + 0.15, 0.4, 0.02, **ink("#e8edf4", THIN))
    p.path(p.d().M(-0.2, 0.52).A(0.2, 0.2, 0.0, 0.7, 0, True), stroke="#ffb3ab", sw=0.04)
    p.circle(0, 0.76, 0.05, **ink("#9aa5b4", 0.025))
    return p


def hook_cable():
    p = Pic(0.14, 2.76)
    p.rect(-0.035, -1.37, 0.035, 1.37, 0.02, fill="#3a3f55", stroke=NAVY, sw=0.015)
    p.line(-0.01, -1.34, -0.01, 1.34, stroke="#8d96b0", sw=0.012)
    return p


SHELF_W, SHELF_H = 9.1, 1.0  # the parts shelf's picture
SHELF_DECK = 0.15  # deck top above the picture's centre: where the crane's parts wait


def parts_shelf():
    """Low parts cart on castors at the lower left: cab, hood and box stand on its deck, the
    chassis frame lies along its front edge. A bar at each end keeps the parts on."""
    p = Pic(SHELF_W, SHELF_H)
    hw = SHELF_W / 2 - 0.06
    steel = p.linear("shelf", [(0, "#7fb2ff"), (1, "#2f62c9")])
    for x in (-hw + 0.06, hw - 0.06):
        p.rect(x - 0.06, SHELF_DECK - 0.05, x + 0.06, SHELF_DECK + 0.3, 0.04, **ink(steel, THIN))
    for x in (-hw + 0.45, -1.6, 1.6, hw - 0.45):
        p.rect(x - 0.05, SHELF_DECK - 0.3, x + 0.05, SHELF_DECK - 0.1, 0, fill=STEEL_DARK)
        p.circle(x, SHELF_DECK - 0.33, 0.12, **ink("#3a3f55", THIN))
        p.circle(x, SHELF_DECK - 0.33, 0.04, fill="#c9d1de")
    p.rect(-hw, SHELF_DECK - 0.14, hw, SHELF_DECK, 0.04, **ink(steel, THIN))
    hazard(p, -hw + 0.4, SHELF_DECK - 0.11, -hw + 1.3, SHELF_DECK - 0.03, 0.12)
    hazard(p, hw - 1.3, SHELF_DECK - 0.11, hw - 0.4, SHELF_DECK - 0.03, 0.12)
    return p


def _boom_dir():
    import math

    k = math.hypot(*geo.BOOM)
    return geo.BOOM[0] / k, geo.BOOM[1] / k


def arm_gripper():
    """Gripper pad of the robotic arm, behind the carried part's centre; its stem points
    along the boom."""
    p = Pic(0.9, 0.9)
    dx, dy = _boom_dir()
    tube(p, p.d().M(0, 0).L(dx * 0.42, dy * 0.42), 0.13, STEEL, THIN)
    p.circle(0, 0, 0.19, **ink(p.linear("grip", [(0, "#ffc46b"), (1, ARM_DEEP)])))
    p.circle(0, 0, 0.11, **ink("#4c5573", THIN))
    p.circle(0, 0, 0.045, fill=s.YELLOW)
    p.circle(-0.07, 0.08, 0.03, fill="#ffe0b0")
    return p


def arm_mast():
    """Telescopic boom from the gripper up and to the left, past the screen's top left, so it
    never stands over an outline near the arm's arrival."""
    (w, h), (cx, cy) = geo.mast_box()
    p = Pic(w, h)
    dx, dy = _boom_dir()
    nx, ny = -dy, dx  # across the boom

    def at(t, u=0.0):  # t along the boom from the gripper, u across it; picture units
        return (dx * t + nx * u - cx, dy * t + ny * u - cy)

    def band(t0, t1, hw, **paint):
        p.poly([at(t0, -hw), at(t1, -hw), at(t1, hw), at(t0, hw)], **paint)

    segs = [(0.3, 2.8, 0.11, "#dfe6ef"), (2.7, 6.2, 0.15, ARM), (6.1, geo.BOOM_LEN, 0.19, ARM_DEEP)]
    for t0, t1, hw, col in segs:
        band(t0, t1, hw, **ink(col))
        band(t0 + 0.05, t1 - 0.05, 0.02, fill="#ffffff", opacity=0.45)
    for t in (2.75, 6.15):
        band(t - 0.08, t + 0.08, 0.24, **ink(STEEL_DARK, THIN))
    band(4.0, 4.5, 0.15, fill=CRANE)
    for k in range(3):
        band(4.05 + k * 0.16, 4.12 + k * 0.16, 0.15, fill=HAZARD)
    band(4.0, 4.5, 0.15, fill="none", stroke=NAVY, sw=THIN)
    hose = [at(t, 0.22 + 0.05 * ((t * 7) % 2)) for t in (0.45, 3.0, 6.0, geo.BOOM_LEN)]
    p.polyline(hose, stroke=NAVY, sw=0.07)
    p.polyline(hose, stroke="#3a3f55", sw=0.035)
    c = at(0.3)
    p.circle(c[0], c[1], 0.12, **ink(STEEL, THIN))
    return p


def torch():
    """Welding torch, short so that the hand holds it near its flame: blue grip around the
    touch area's centre (0.8, -0.89), valve over it, a short neck to the nozzle; tip at
    TORCH_TIP, just above the grip. Drawn in the torch's own frame (TORCH_BOX)."""
    p = framed(geo.TORCH_BOX)
    tx, ty = geo.TORCH_TIP
    tube(p, p.d().M(0.8, -1.28).Q(0.82, -1.4, 0.92, -1.44), 0.12, "#2b2f45", THIN)
    neck = p.d().M(0.8, -0.36).C(0.8, -0.18, 0.72, -0.12, tx + 0.12, ty - 0.04)
    tube(p, neck, 0.12, "#dfe6ef")
    p.path(neck, stroke="#ffffff", sw=0.03)
    p.poly([(tx + 0.16, ty - 0.1), (tx + 0.16, ty + 0.04), (tx, ty + 0.05), (tx, ty - 0.05)],
           **ink("#f0a23a", THIN))
    flame = p.d().M(tx, ty - 0.04).Q(tx - 0.2, ty - 0.06, tx - 0.3, ty + 0.14).Q(tx - 0.14, ty + 0.12, tx, ty + 0.05).Z()
    p.path(flame, fill="#6fd3ff", stroke="#2f9ee0", sw=0.02)
    p.path(p.d().M(tx - 0.01, ty).Q(tx - 0.13, ty, tx - 0.2, ty + 0.08).Q(tx - 0.1, ty + 0.05, tx - 0.01, ty + 0.03).Z(),
           fill="#ffffff")
    grip = p.linear("grip", [(0, "#79a9ff"), (1, "#2f62c9")], x1=0, y1=0, x2=1, y2=0)
    p.rect(0.47, -1.3, 1.13, -0.52, 0.22, **ink(grip))
    for y in (-1.1, -0.92, -0.74):
        p.rect(0.55, y - 0.025, 1.05, y + 0.025, 0.02, fill="#254f9e")
    p.rect(0.52, -0.58, 1.08, -0.32, 0.06, **ink(chrome(p, "valve"), THIN))
    p.circle(1.12, -0.45, 0.09, **ink(s.RED, THIN))
    return p


def cylinder():
    """Gas cylinder standing on the floor (bottom 0.85 below its centre)."""
    p = Pic(0.9, 1.8)
    p.path(p.d().M(-0.35, -0.78).L(-0.35, 0.3).Q(-0.35, 0.55, 0, 0.55).Q(0.35, 0.55, 0.35, 0.3)
           .L(0.35, -0.78).Q(0.35, -0.85, 0.28, -0.85).L(-0.28, -0.85).Q(-0.35, -0.85, -0.35, -0.78).Z(),
           **ink(p.linear("gas", [(0, "#8fe3a8"), (0.45, s.GREEN), (1, s.GREEN_DEEP)], x2=1, y2=0)))
    p.rect(-0.35, 0.0, 0.35, 0.16, 0, fill="#ffffff")
    p.rect(-0.26, -0.7, -0.18, 0.3, 0.04, fill="#c8f2d3", opacity=0.7)
    p.rect(-0.1, 0.52, 0.1, 0.66, 0.02, **ink("#9aa5b4", THIN))
    p.rect(-0.14, 0.64, 0.14, 0.74, 0.03, **ink("#f0a23a", THIN))
    p.circle(0.2, 0.72, 0.1, **ink("#ffffff", THIN))
    p.line(0.2, 0.72, 0.25, 0.77, stroke=s.RED, sw=0.025)
    tube(p, p.d().M(-0.08, 0.74).Q(-0.42, 0.86, -0.4, 0.45), 0.07, "#2b2f45", THIN)
    return p


def seam(w, h):
    """A glowing seam to be welded: orange glow, yellow core, white-hot dashes."""
    p = Pic(w, h)
    horizontal = w >= h
    length = (w if horizontal else h) - 0.14
    r = (h if horizontal else w) / 2 - 0.02

    def seg(a, b):
        return p.d().M(a, 0).L(b, 0) if horizontal else p.d().M(0, a).L(0, b)

    p.path(seg(-length / 2, length / 2), stroke="#ff7a1a", sw=2 * r, opacity=0.45)
    p.path(seg(-length / 2, length / 2), stroke="#ffb020", sw=r)
    n = max(2, int(length / 0.22))
    step = length / n
    for i in range(n):
        a = -length / 2 + i * step + step * 0.25
        p.path(seg(a, a + step * 0.45), stroke="#ffffff", sw=r * 0.45)
    return p


def weldline1():
    return seam(3.9, 0.34)


def weldline2():
    return seam(1.3, 0.34)


def weldline3():
    return seam(0.34, 1.25)


def arrow(direction):
    w, h = (0.6, 0.75) if direction == "down" else (0.75, 0.6)
    p = Pic(w, h)
    pts = [(-0.12, 0.33), (0.12, 0.33), (0.12, 0.02), (0.26, 0.02), (0, -0.33), (-0.26, 0.02), (-0.12, 0.02)]
    if direction == "right":
        pts = [(-y, x) for x, y in pts]  # the down arrow turned a quarter anticlockwise
    p.poly(pts, fill=s.ORANGE, stroke=NAVY, sw=OUT)
    inner = [(-0.06, 0.27), (-0.02, 0.27), (-0.02, -0.02)]
    if direction == "right":
        inner = [(-y, x) for x, y in inner]
    p.polyline(inner, stroke="#ffd9a0", sw=0.035)
    return p


IMAGES = {
    "parts_shelf": parts_shelf,
    "rail_beam": rail_beam,
    "trolley": trolley,
    "magnet": magnet,
    "hook_cable": hook_cable,
    "arm_gripper": arm_gripper,
    "arm_mast": arm_mast,
    "torch": torch,
    "cylinder": cylinder,
    "weldline1": weldline1,
    "weldline2": weldline2,
    "weldline3": weldline3,
    "arrow_down": lambda: arrow("down"),
    "arrow_right": lambda: arrow("right"),
}

