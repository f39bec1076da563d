"""Silhouettes of draggable parts and their dashed slots, shared by the stations' art.

A part is drawn in its own frame (world units from the picture's centre, y up) from one outer
silhouette, given to `base` as a list of `Shape`s and drawn first with the navy rim, then
details inside it. The slot picture is that same silhouette with a light fill and a dark
dashed edge: `base` draws it and stops the part's drawing there, so one drawing function
gives both pictures (`picture`). A placed part covers its slot exactly.
"""

import math

from art_svg import NAVY, OUT, Pic, framed, ink, rounded_corners, rounded_poly

SLOT_FILL = "#ffffff"
GLOW = "glow"  # `slot` value of base() and picture() for the glow picture
GLOW_MARGIN = 0.2  # how far the glow reaches outside the silhouette
GLOW_EDGE, GLOW_CORE = "#ffa81e", "#fff1b0"
SLOT_EDGE = 0.075  # width of the dashed edge
DASH_ON, DASH_OFF = 0.11, 0.09  # dash and gap along the edge (fitted to each outline)

class _SlotDone(Exception):
    """Stops a part's drawing after its silhouette when the slot picture is drawn."""


class Shape:
    """One outer shape of a silhouette: how to draw it, its outline as a polygon, and the
    closed lines its slot dashes (the outline itself unless the shape has a hole)."""

    def __init__(self, draw, points, edges=None):
        self.draw, self.points = draw, points
        self.edges = edges or [points]


def base(p, slot, shapes, fill, sw=OUT):
    """The silhouette: a part draws its `shapes` with its fill and the navy rim. A slot fills
    them light and dashes the outer edge of their union. The dashes are short lines of our
    own (no stroke-dasharray, which the rasteriser does not draw reliably)."""
    if not slot:
        for sh in shapes:
            sh.draw(**ink(fill, sw))
        return
    if slot == GLOW:
        # a warm halo: ever narrower strokes round the silhouette, each more opaque, over a
        # pale core (the rasteriser draws no blur)
        for f, op in ((1.0, 0.3), (0.72, 0.45), (0.45, 0.7), (0.2, 0.95)):
            for sh in shapes:
                p.poly(sh.points, fill=GLOW_EDGE, stroke=GLOW_EDGE, sw=2 * GLOW_MARGIN * f, opacity=op)
        for sh in shapes:
            p.poly(sh.points, fill=GLOW_CORE)
        raise _SlotDone
    for sh in shapes:
        p.poly(sh.points, fill=SLOT_FILL)
    for k, sh in enumerate(shapes):
        others = [o.points for j, o in enumerate(shapes) if j != k]
        for edge in sh.edges:
            for dash in dashes(edge, DASH_ON, DASH_OFF):
                mid = dash[len(dash) // 2]
                if not any(inside(mid, o) for o in others):
                    p.polyline(dash, stroke=NAVY, sw=SLOT_EDGE)
    raise _SlotDone


def dashes(points, on, off):
    """Pieces of the closed outline `points`, `on` long with `off` gaps, evenly fitted."""
    ring = points + points[:1]
    lengths = [math.dist(ring[i], ring[i + 1]) for i in range(len(points))]
    total = sum(lengths)
    n = max(1, round(total / (on + off)))
    period = total / n
    on = period * on / (on + off)
    out, cur, pos, i, t0 = [], None, 0.0, 0, 0.0

    def at(d):
        j, acc = 0, 0.0
        while j < len(lengths) - 1 and acc + lengths[j] < d:
            acc += lengths[j]
            j += 1
        f = (d - acc) / lengths[j] if lengths[j] else 0
        a, b = ring[j], ring[j + 1]
        return j, (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)

    for k in range(n):
        d0, d1 = k * period, k * period + on
        j0, p0 = at(d0)
        j1, p1 = at(d1)
        out.append([p0] + [ring[j + 1] for j in range(j0, j1)] + [p1])
    return out


def inside(pt, poly):
    x, y = pt
    c = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i - 1], poly[i]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def rounded_points(pts, r, steps=6):
    """The polygon rounded_poly draws, flattened: each corner's curve sampled."""
    out = []
    for a, p1, b, k in rounded_corners(pts, r):
        if k <= 0:
            out.append(p1)
            continue
        for j in range(steps + 1):
            t = j / steps
            out.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0],
                        (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]))
    return out


def poly_shape(p, pts, r):
    pts = [q for i, q in enumerate(pts) if q != pts[i - 1]]  # no zero-length sides
    d = rounded_poly(p, pts, r)
    return Shape(lambda **paint: p.path(d, **paint), rounded_points(pts, r))


def rect_shape(p, x0, y0, x1, y1, r):
    return Shape(lambda **paint: p.rect(x0, y0, x1, y1, r, **paint),
                 rounded_points([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r, 8))


def ellipse_shape(p, cx, cy, rx, ry, n=56):
    pts = [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]
    return Shape(lambda **paint: p.ellipse(cx, cy, rx, ry, **paint), pts)


def ring_shape(p, cx, cy, rx, ry, width, n=56):
    """An elliptical ring `width` thick: one polygon round the outside and back round the
    inside, so the hole stays open when filled (non-zero rule)."""
    def ring(ax, ay, reverse):
        ks = range(n, -1, -1) if reverse else range(n + 1)
        return [(cx + ax * math.cos(2 * math.pi * k / n), cy + ay * math.sin(2 * math.pi * k / n)) for k in ks]

    outer, inner = ring(rx, ry, False), ring(rx - width, ry - width, True)
    pts = outer + inner
    return Shape(lambda **paint: p.poly(pts, **paint), pts, [outer[:-1], inner[:-1]])


def circle_shape(p, cx, cy, r):
    sh = ellipse_shape(p, cx, cy, r, r)
    return Shape(lambda **paint: p.circle(cx, cy, r, **paint), sh.points)


def gear_points(cx, cy, r_out, r_in, teeth, phase=0.0):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth + phase
        step = 2 * math.pi / teeth
        for f, r in ((0.0, r_in), (0.18, r_out), (0.5, r_out), (0.68, r_in)):
            a = a0 + f * step
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def thick_line(points, r, ends=8):
    """Closed outline of a line of width 2r through `points`, with round ends."""
    def normal(i):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, len(points) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        return -dy / ln, dx / ln

    left, right = [], []
    for i, (x, y) in enumerate(points):
        nx, ny = normal(i)
        left.append((x + nx * r, y + ny * r))
        right.append((x - nx * r, y - ny * r))

    def cap(pt, n, sign):
        a0 = math.atan2(n[1], n[0])
        return [(pt[0] + r * math.cos(a0 - sign * math.pi * k / ends),
                 pt[1] + r * math.sin(a0 - sign * math.pi * k / ends)) for k in range(1, ends)]

    end_cap = cap(points[-1], normal(len(points) - 1), 1)
    start_cap = cap(points[0], tuple(-v for v in normal(0)), 1)
    return left + end_cap + right[::-1] + start_cap


def bezier(p0, p1, p2, p3, n=18):
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def picture(draw, size, slot, k=1.0):
    """The part drawn by `draw(p, slot)` on a picture of `size`, or its slot picture; `k` scales
    the drawing (drawn k times the units it gives) to fill a picture k times its own size."""
    w, h = glow_size(size) if slot == GLOW else size
    p = Pic(w, h) if k == 1.0 else framed((-w / 2 / k, -h / 2 / k, w / 2 / k, h / 2 / k), k)
    try:
        draw(p, slot)
    except _SlotDone:
        pass
    return p


def glow_size(size):
    """Draw size of the glow picture of a part drawn at `size`: the halo all round it."""
    return (round(size[0] + 2 * GLOW_MARGIN, 3), round(size[1] + 2 * GLOW_MARGIN, 3))
