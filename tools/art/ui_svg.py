"""Small SVG writer for the menu and interface art.

Everything is written in pixel units at 100 px per world unit, with plain fill and
stroke attributes, gradients defined before use, and no text, filters, masks,
patterns or style sheets, so that the nanosvg rasteriser draws it as intended.
"""

import math
import os

# Shared palette: bright, saturated and friendly, with soft navy outlines.
NAVY = "#24325f"
NAVY_SOFT = "#3a4a7a"
BROWN = "#5b3a24"
SKY = "#5ec8f2"
SKY_DEEP = "#2f9ee0"
SKY_PALE = "#c4ecff"
YELLOW = "#ffd23f"
YELLOW_DEEP = "#f7b500"
RED = "#ff5a4e"
RED_DEEP = "#e0362c"
GREEN = "#6cc24a"
GREEN_DEEP = "#3e9b3a"
ORANGE = "#ff9f1c"
ORANGE_DEEP = "#e67a00"
CREAM = "#fff6dc"
WHITE = "#ffffff"
GREY = "#9aa5b4"
GREY_DEEP = "#6b7789"
PINK = "#ff9bb3"


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def _fmt(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def shade(color, factor):
    """Darkens (factor < 1) or lightens towards white (factor > 1) a #rrggbb colour."""
    r, g, b = _hex(color)
    if factor <= 1:
        return _fmt((r * factor, g * factor, b * factor))
    t = min(1.0, factor - 1)
    return _fmt((r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t))


def mix(a, b, t):
    ra, ga, ba = _hex(a)
    rb, gb, bb = _hex(b)
    return _fmt((ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t))


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append('%s="%s"' % (name, v))
    return " ".join(out)


def style(fill=None, stroke=None, sw=None, opacity=None, join="round", cap="round", **extra):
    """Paint attributes of one shape; stroke joins and caps are round by default."""
    kw = {"fill": fill if fill is not None else "none"}
    if stroke is not None:
        kw["stroke"] = stroke
        kw["stroke_width"] = sw if sw is not None else 8
        kw["stroke_linejoin"] = join
        kw["stroke_linecap"] = cap
    if opacity is not None:
        kw["opacity"] = opacity
    kw.update(extra)
    return attrs(**kw)


def circle(cx, cy, r, **paint):
    return "<circle %s %s/>" % (attrs(cx=float(cx), cy=float(cy), r=float(r)), style(**paint))


def ellipse(cx, cy, rx, ry, **paint):
    return "<ellipse %s %s/>" % (
        attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry)),
        style(**paint),
    )


def rect(x, y, w, h, r=0, **paint):
    ry = paint.pop("ry", r)
    return "<rect %s %s/>" % (
        attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(r), ry=float(ry)),
        style(**paint),
    )


def path(d, **paint):
    return '<path d="%s" %s/>' % (d, style(**paint))


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def polygon(points, **paint):
    return '<polygon points="%s" %s/>' % (pts(points), style(**paint))


def polyline(points, **paint):
    return '<polyline points="%s" %s/>' % (pts(points), style(**paint))


def line(x1, y1, x2, y2, **paint):
    return "<line %s %s/>" % (
        attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2)),
        style(**paint),
    )


def group(children, transform=None, opacity=None):
    a = attrs(transform=transform, opacity=opacity)
    return "<g%s>\n%s\n</g>" % ((" " + a) if a else "", "\n".join(children))


def star_points(cx, cy, outer, inner, n=5, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


class Svg:
    """One SVG document of w x h pixels (100 px per world unit)."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = set()

    def _gradient(self, tag, gid, stops, user, coords):
        """Defines a gradient once; `coords` maps attribute names to fractions (or user units)."""
        if gid in self._ids:
            return "url(#%s)" % gid
        self._ids.add(gid)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = _coord(user)
        self.defs.append(
            "<%s id=\"%s\" %s%s>\n%s\n</%s>"
            % (tag, gid, attrs(**{k: c(v) for k, v in coords.items()}), units, _stops(stops), tag)
        )
        return "url(#%s)" % gid

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Defines a linear gradient; stops are (offset, colour[, opacity])."""
        return self._gradient("linearGradient", gid, stops, user, dict(x1=x1, y1=y1, x2=x2, y2=y2))

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        return self._gradient(
            "radialGradient", gid, stops, user,
            dict(cx=cx, cy=cy, r=r, fx=fx if fx is not None else cx, fy=fy if fy is not None else cy),
        )

    def add(self, *elements):
        for e in elements:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            else:
                self.body.append(e)

    def text(self):
        head = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            % (self.w, self.h, self.w, self.h)
        )
        parts = [head]
        if self.defs:
            parts.append("<defs>\n%s\n</defs>" % "\n".join(self.defs))
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)

    def save(self, filename):
        os.makedirs(os.path.dirname(filename), exist_ok=True)
        with open(filename, "w") as f:
            f.write(self.text())


def _coord(user):
    """Gradient coordinates: pixels in user space, percentages of the shape's box
    otherwise (nanosvg reads bare fractions as pixels)."""
    if user:
        return lambda v: num(v)
    return lambda v: num(v * 100.0) + "%"


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        a = attrs(offset=float(off), stop_color=col, stop_opacity=(float(op) if op is not None else None))
        out.append("<stop %s/>" % a)
    return "\n".join(out)
