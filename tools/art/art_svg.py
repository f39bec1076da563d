"""Drawing in world units for the station art (chassis, engine, ...).

A `Pic` is one sprite image of w x h world units, written at 100 px per unit through the
interface art's SVG writer (ui_svg). Coordinates given to a Pic are world units measured
from the sprite's centre with y pointing up, the way the scene places sprites, so a part
can be drawn straight from the station's measurements.
"""

import ui_svg as s

PX = 100.0  # pixels per world unit


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.k = 1.0  # drawing scale: lengths drawn are k times the lengths given
        self.svg = s.Svg(int(round(w * PX)), int(round(h * PX)))

    # unit coordinates -> pixels
    def X(self, x):
        return (x + self.w / 2) * PX

    def Y(self, y):
        return (self.h / 2 - y) * PX

    @staticmethod
    def L(v):
        return v * PX

    def S(self, v):
        """A length in drawing units -> pixels (at the drawing scale)."""
        return v * PX * self.k

    def _paint(self, paint):
        if "sw" in paint and paint["sw"] is not None:
            paint["sw"] = self.S(paint["sw"])
        return paint

    def add(self, *e):
        self.svg.add(*e)

    def rect(self, x0, y0, x1, y1, r=0, **paint):
        xa, xb = sorted((x0, x1))
        ya, yb = sorted((y0, y1))
        self.add(s.rect(self.X(xa), self.Y(yb), self.S(xb - xa), self.S(yb - ya), self.S(r), **self._paint(paint)))

    def circle(self, cx, cy, r, **paint):
        self.add(s.circle(self.X(cx), self.Y(cy), self.S(r), **self._paint(paint)))

    def ellipse(self, cx, cy, rx, ry, **paint):
        self.add(s.ellipse(self.X(cx), self.Y(cy), self.S(rx), self.S(ry), **self._paint(paint)))

    def poly(self, points, **paint):
        self.add(s.polygon([(self.X(x), self.Y(y)) for x, y in points], **self._paint(paint)))

    def polyline(self, points, **paint):
        self.add(s.polyline([(self.X(x), self.Y(y)) for x, y in points], **self._paint(paint)))

    def line(self, x1, y1, x2, y2, **paint):
        self.add(s.line(self.X(x1), self.Y(y1), self.X(x2), self.Y(y2), **self._paint(paint)))

    def path(self, d, **paint):
        self.add(s.path(d.text(), **self._paint(paint)))

    def d(self):
        return Path(self)

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        """Gradient across the shape's box (fractions, y down as in SVG)."""
        return self.svg.linear(gid, stops, x1, y1, x2, y2)

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        return self.svg.radial(gid, stops, cx, cy, r, fx, fy)

    def save(self, filename):
        self.svg.save(filename)


class FramedPic(Pic):
    """A Pic of w x h units that draws the drawing-unit box `box` (x0, y0, x1, y1, y up) scaled by
    k with the box's bottom-left corner at `at` (units from the picture's bottom-left corner):
    a part drawn in its owner's frame (the truck's, say) lands in its own sprite, or shrunk
    into an icon, without new numbers."""

    def __init__(self, w, h, box, k=1.0, at=(0.0, 0.0)):
        Pic.__init__(self, w, h)
        self.k, self.box, self.at = k, box, at

    def X(self, x):
        return (self.at[0] + (x - self.box[0]) * self.k) * PX

    def Y(self, y):
        return (self.h - self.at[1] - (y - self.box[1]) * self.k) * PX


def framed(box, k=1.0):
    """A picture exactly the size of `box` (drawing units scaled by k)."""
    return FramedPic((box[2] - box[0]) * k, (box[3] - box[1]) * k, box, k)


class Path:
    """Path data in unit coordinates; arcs take `cw` as seen on screen."""

    def __init__(self, pic):
        self.p, self.parts = pic, []

    def _pt(self, x, y):
        return "%s %s" % (s.num(self.p.X(x)), s.num(self.p.Y(y)))

    def M(self, x, y):
        self.parts.append("M" + self._pt(x, y))
        return self

    def L(self, x, y):
        self.parts.append("L" + self._pt(x, y))
        return self

    def Q(self, cx, cy, x, y):
        self.parts.append("Q" + self._pt(cx, cy) + " " + self._pt(x, y))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.parts.append("C" + self._pt(x1, y1) + " " + self._pt(x2, y2) + " " + self._pt(x, y))
        return self

    def A(self, rx, ry, x, y, large=0, cw=True):
        self.parts.append(
            "A%s %s 0 %d %d %s" % (s.num(self.p.S(rx)), s.num(self.p.S(ry)), large, 1 if cw else 0, self._pt(x, y))
        )
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def text(self):
        return " ".join(self.parts)


def rounded_corners(points, r):
    """For each corner of a polygon rounded by radius r: (start of the curve, corner, end of
    the curve, the radius it got), the radius shrunk to half of a shorter side."""
    import math

    out = []
    n = len(points)
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        k = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * k, p1[1] + v1[1] / l1 * k)
        b = (p1[0] + v2[0] / l2 * k, p1[1] + v2[1] / l2 * k)
        out.append((a, p1, b, k))
    return out


def rounded_poly(pic, points, r):
    """Path through the corners of a polygon with every corner rounded by radius r."""
    d = pic.d()
    for i, (a, p1, b, _) in enumerate(rounded_corners(points, r)):
        if i == 0:
            d.M(*a)
        else:
            d.L(*a)
        d.Q(p1[0], p1[1], b[0], b[1])
    return d.Z()


NAVY = s.NAVY
OUT = 0.055  # outline width of the big parts, in world units
THIN = 0.04  # outline width of small parts


def ink(fill, sw=OUT, **kw):
    """Paint of a filled shape with the soft navy outline."""
    return dict(fill=fill, stroke=NAVY, sw=sw, **kw)


def tube(pic, d, width, colour, sw=OUT):
    """A stroked line with a navy rim: the navy stroke first, the colour inside it."""
    pic.path(d, stroke=NAVY, sw=width + 2 * sw)
    pic.path(d, stroke=colour, sw=width)


def chrome(pic, gid):
    return pic.linear(gid, [(0, "#ffffff"), (0.45, "#dfe6ef"), (1, "#9aa8bb")])
