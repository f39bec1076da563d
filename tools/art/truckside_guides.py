"""Guide pictures: where a part goes, as a bright silhouette with a dark edge.

Each guide is made from the part's own picture: every shape is first drawn as a wide dark
stroke (dashed when DASHED), then every shape again in the bright fill on top, so only the outer half of
the strokes along the silhouette stays visible. The guide of the bumper carries its two fog
lamps. Guides lie under their outline ("<outline>_guide"), at the same size.
"""

import re

import truckside_front
import truckside_truck
from art_svg import Pic

DARK = "#1b2550"
FILL = "#fffbe0"
EDGE = 0.05  # half width of the dashed edge outside the silhouette, world units
DASH = (0.16, 0.1)  # dash and gap along the edge, world units
DASHED = False

PAINT = re.compile(r'\s(fill|stroke|stroke-width|opacity|stroke-dasharray|stroke-linejoin|stroke-linecap)="[^"]*"')
SW = re.compile(r'stroke-width="([0-9.]+)"')


def _shape(e, paint):
    """The element `e` with its paint attributes replaced by `paint`."""
    sw = SW.search(e)
    width = float(sw.group(1)) if sw else 0.0
    stroked = 'stroke="' in e and 'stroke="none"' not in e
    filled = 'fill="none"' not in e
    body = PAINT.sub("", e)
    tail = "/>" if body.endswith("/>") else ">"
    body = body[: -len(tail)].rstrip()
    return body + " " + paint(width, stroked, filled) + tail


NUM = re.compile(r"-?\d+(?:\.\d+)?")


def _extent(e):
    """Smaller side of the element's box in pixels (rough for curved paths)."""
    def attr(name):
        m = re.search(r'\s%s="([-0-9.]+)"' % name, e)
        return float(m.group(1)) if m else None

    if e.startswith("<rect"):
        return min(attr("width"), attr("height"))
    if e.startswith("<circle"):
        return 2 * attr("r")
    if e.startswith("<ellipse"):
        return 2 * min(attr("rx"), attr("ry"))
    m = re.search(r'\s(?:d|points)="([^"]*)"', e)
    v = [float(x) for x in NUM.findall(m.group(1))] if m else []
    xs, ys = v[0::2], v[1::2]
    return min(max(xs) - min(xs), max(ys) - min(ys)) if xs and ys else 0


def _edge_of(e):
    """Paint of the element's dashed edge, or None for a closed shape too small for it: nanosvg
    smears a stroke wider than its closed shape across the picture at some scales (such small
    shapes lie inside the silhouette almost always)."""
    closed = not e.startswith(("<line", "<polyline")) and not (
        e.startswith("<path") and 'fill="none"' in e)
    if closed and _extent(e) < 2.5 * 2 * EDGE * 100:
        return None
    # SDL_image's nanosvg fills whole pictures from dashed strokes at some sizes (many dashed
    # shapes in one picture), so the edge is drawn solid until that is safe
    dashed = DASHED

    def paint(width, stroked, filled):
        w = (width if stroked else 0) + 2 * EDGE * 100
        a = 'fill="none" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (DARK, w)
        if dashed:
            a += ' stroke-dasharray="%.0f %.0f"' % (DASH[0] * 100, DASH[1] * 100)
        return a
    return paint


def _fill(width, stroked, filled):
    a = 'fill="%s"' % (FILL if filled else "none")
    if stroked:
        a += ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round"' % (FILL, width)
    return a


def guide(*layers):
    """A guide the size of the first picture; layers are (picture, dx, dy) in world units."""
    base = layers[0][0]
    g = Pic(base.w, base.h)
    shapes = []
    for pic, dx, dy in layers:
        ox = (base.w - pic.w) / 2 * 100 + dx * 100
        oy = (base.h - pic.h) / 2 * 100 - dy * 100
        for e in pic.svg.body:
            if e.lstrip().startswith("<"):
                shapes.append((e, ox, oy))

    def moved(e, ox, oy):
        if abs(ox) < 1e-9 and abs(oy) < 1e-9:
            return e
        return '<g transform="translate(%.1f %.1f)">%s</g>' % (ox, oy, e)

    for e, ox, oy in shapes:
        edge = _edge_of(e)
        if edge:
            g.add(moved(_shape(e, edge), ox, oy))
    for e, ox, oy in shapes:
        g.add(moved(_shape(e, _fill), ox, oy))
    return g


def _plain(draw):
    return lambda: guide((draw(), 0, 0))


def _bumper():
    fog = truckside_front.fog_lamp
    return guide((truckside_front.bumper(), 0, 0), (fog(), -0.85, 0), (fog(), 0.85, 0))


def images():
    table = {}
    for name, draw in list(truckside_truck.IMAGES.items()) + list(truckside_front.IMAGES.items()):
        if re.match(r"(part|front)\d", name) or name == "wheel":
            table[name + "_guide"] = _bumper if name == "front4_bumper" else _plain(draw)
    table.pop("front4_foglamp_guide", None)
    return table


IMAGES = images()
