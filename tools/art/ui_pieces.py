"""Reusable drawings for the interface art: buttons, icons, stars, the cartoon truck
and the bubbly logo letters.  Every function returns a list of SVG elements."""

import math

from ui_svg import GREY, NAVY, ORANGE, PINK, RED, SKY, WHITE, YELLOW
from ui_svg import (
    circle, ellipse, group, line, mix, num, path, polygon, polyline, rect, shade, star_points)


def rounded_polygon_d(points, radius):
    """Path data of a closed polygon whose corners are rounded with quadratic curves.
    radius is either one length or one per corner."""
    n = len(points)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        r = radii[i]
        a = _toward(p1, p0, r)
        b = _toward(p1, p2, r)
        d.append(("M" if i == 0 else "L") + " %s %s" % (num(a[0]), num(a[1])))
        d.append("Q %s %s %s %s" % (num(p1[0]), num(p1[1]), num(b[0]), num(b[1])))
    d.append("Z")
    return " ".join(d)


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    t = min(dist / length, 0.5)
    return (p[0] + dx * t, p[1] + dy * t)


def star_d(cx, cy, outer, inner, round_outer=None, round_inner=None, rot=-90.0):
    """A chubby five-pointed star with rounded tips."""
    ro = outer * 0.22 if round_outer is None else round_outer
    ri = inner * 0.25 if round_inner is None else round_inner
    points = star_points(cx, cy, outer, inner, rot=rot)
    return rounded_polygon_d(points, [ro if i % 2 == 0 else ri for i in range(10)])


# ----------------------------------------------------------------------------- icons
# Each icon is drawn around (cx, cy) and sized by s, the radius of the face it sits on.
# `deep` is the darker tone of that face, used for the icon's soft drop shadow.


def _with_shadow(draw, cx, cy, s, deep):
    shadow = draw(cx, cy + s * 0.07, s, deep)
    return [group(shadow, opacity=0.55)] + draw(cx, cy, s, WHITE)


def icon_play(cx, cy, s, deep):
    def draw(x, y, s, col):
        p = [(x - s * 0.28, y - s * 0.42), (x + s * 0.46, y), (x - s * 0.28, y + s * 0.42)]
        return [polygon(p, fill=col, stroke=col, sw=s * 0.18)]

    return _with_shadow(draw, cx + s * 0.05, cy, s, deep)


def icon_check(cx, cy, s, deep):
    def draw(x, y, s, col):
        p = [(x - s * 0.42, y + s * 0.02), (x - s * 0.12, y + s * 0.32), (x + s * 0.44, y - s * 0.3)]
        return [polyline(p, stroke=col, sw=s * 0.22)]

    return _with_shadow(draw, cx, cy, s, deep)


def icon_cross(cx, cy, s, deep):
    def draw(x, y, s, col):
        k = s * 0.3
        return [
            line(x - k, y - k, x + k, y + k, stroke=col, sw=s * 0.22),
            line(x - k, y + k, x + k, y - k, stroke=col, sw=s * 0.22),
        ]

    return _with_shadow(draw, cx, cy, s, deep)


def icon_arrow(cx, cy, s, deep):
    def draw(x, y, s, col):
        p = [
            (x - s * 0.46, y - s * 0.15),
            (x + s * 0.02, y - s * 0.15),
            (x + s * 0.02, y - s * 0.42),
            (x + s * 0.5, y),
            (x + s * 0.02, y + s * 0.42),
            (x + s * 0.02, y + s * 0.15),
            (x - s * 0.46, y + s * 0.15),
        ]
        return [polygon(p, fill=col, stroke=col, sw=s * 0.12)]

    return _with_shadow(draw, cx, cy, s, deep)


def icon_star(cx, cy, s, deep):
    def draw(x, y, s, col):
        return [path(star_d(x, y + s * 0.04, s * 0.6, s * 0.3), fill=col)]

    return _with_shadow(draw, cx, cy, s, deep)


def icon_blank(cx, cy, s, deep):
    """No icon: the face stays free for a text label (the grown-ups' number keys)."""
    return []


def _speaker(x, y, s, col):
    """A loudspeaker facing right: a box and its cone."""
    return [polygon([(x - s * 0.46, y - s * 0.14), (x - s * 0.24, y - s * 0.14), (x + s * 0.02, y - s * 0.4),
                     (x + s * 0.02, y + s * 0.4), (x - s * 0.24, y + s * 0.14), (x - s * 0.46, y + s * 0.14)],
                    fill=col, stroke=col, sw=s * 0.1)]


def icon_sound_on(cx, cy, s, deep):
    """A loudspeaker sending out two sound waves."""
    def draw(x, y, s, col):
        return _speaker(x - s * 0.06, y, s, col) + [
            path("M %s %s Q %s %s %s %s" % (num(x + s * 0.16), num(y - s * 0.16), num(x + s * 0.28), num(y),
                                              num(x + s * 0.16), num(y + s * 0.16)), stroke=col, sw=s * 0.1),
            path("M %s %s Q %s %s %s %s" % (num(x + s * 0.3), num(y - s * 0.32), num(x + s * 0.52), num(y),
                                              num(x + s * 0.3), num(y + s * 0.32)), stroke=col, sw=s * 0.1),
        ]

    return _with_shadow(draw, cx, cy, s, deep)


def icon_sound_off(cx, cy, s, deep):
    """A loudspeaker with a cross where its waves would be."""
    def draw(x, y, s, col):
        k = s * 0.13
        ox = x + s * 0.32
        return _speaker(x - s * 0.1, y, s, col) + [
            line(ox - k, y - k, ox + k, y + k, stroke=col, sw=s * 0.11),
            line(ox - k, y + k, ox + k, y - k, stroke=col, sw=s * 0.11),
        ]

    return _with_shadow(draw, cx, cy, s, deep)


def shield_d(cx, cy, s):
    """Shield outline: flat-ish top with rounded shoulders, pointed rounded bottom."""
    w, top, bot = s * 0.42, cy - s * 0.5, cy + s * 0.55
    return (
        "M %s %s "
        "Q %s %s %s %s "
        "L %s %s "
        "Q %s %s %s %s "
        "Q %s %s %s %s "
        "Q %s %s %s %s "
        "L %s %s "
        "Q %s %s %s %s Z"
        % tuple(
            num(v)
            for v in (
                cx, top,
                cx + w * 0.55, top + s * 0.12, cx + w, top + s * 0.1,
                cx + w, cy,
                cx + w, cy + s * 0.35, cx + s * 0.04, bot,
                cx, bot + s * 0.02, cx - s * 0.04, bot,
                cx - w, cy + s * 0.35, cx - w, cy,
                cx - w, top + s * 0.1,
                cx - w * 0.55, top + s * 0.12, cx, top,
            )
        )
    )


def icon_shield(cx, cy, s, deep):
    def draw(x, y, s, col):
        out = [path(shield_d(x, y, s), fill=col)]
        if col == WHITE:
            # a small check inside the shield, in the face colour
            out.append(
                polyline(
                    [(x - s * 0.18, y + s * 0.02), (x - s * 0.03, y + s * 0.17), (x + s * 0.2, y - s * 0.13)],
                    stroke=deep,
                    sw=s * 0.1,
                )
            )
        return out

    return _with_shadow(draw, cx, cy, s, deep)


def icon_clock(cx, cy, s, deep):
    def draw(x, y, s, col):
        out = [circle(x, y, s * 0.44, fill=col)]
        if col == WHITE:
            out += [
                circle(x, y, s * 0.44, stroke=deep, sw=s * 0.06),
                polyline([(x, y - s * 0.26), (x, y), (x + s * 0.2, y + s * 0.1)], stroke=deep, sw=s * 0.08),
                circle(x, y, s * 0.05, fill=deep),
            ]
        return out

    return _with_shadow(draw, cx, cy, s, deep)


def icon_plane(cx, cy, s, deep):
    def draw(x, y, s, col):
        body = [(x - s * 0.5, y - s * 0.02), (x + s * 0.5, y - s * 0.36), (x + s * 0.14, y + s * 0.4)]
        out = [polygon(body, fill=col, stroke=col, sw=s * 0.08)]
        if col == WHITE:
            out.append(
                polyline(
                    [(x + s * 0.5, y - s * 0.36), (x - s * 0.08, y + s * 0.06), (x - s * 0.02, y + s * 0.36)],
                    stroke=deep,
                    sw=s * 0.06,
                )
            )
        return out

    return _with_shadow(draw, cx, cy, s, deep)


# ----------------------------------------------------------------------------- buttons


def round_button(svg, size, color, icon, pressed, gid):
    """A chunky round button: navy outline, darker lip below a lit face, glossy
    highlight and a white icon.  The pressed look sinks the face onto its lip."""
    c = size / 2.0
    sw = max(4.0, size * 0.04)
    drop = size * 0.035
    r = c - sw / 2 - drop - 1
    base = shade(color, 0.9) if pressed else color
    lip = shade(base, 0.72)
    face_r = r * 0.9
    lift = 0.0 if pressed else r * 0.07
    cy = c + (drop * 0.6 if pressed else 0.0)
    face = svg.linear(
        gid + "_face",
        [(0, shade(base, 1.35)), (0.55, base), (1, shade(base, 0.9))],
    )
    out = []
    if not pressed:
        out.append(circle(c, c + drop, r + sw / 2, fill=NAVY, opacity=0.3))
    out += [
        circle(c, cy, r, fill=lip, stroke=NAVY, sw=sw),
        circle(c, cy - lift, face_r, fill=face),
        ellipse(c - r * 0.28, cy - lift - r * 0.5, r * 0.36, r * 0.17, fill=WHITE, opacity=0.28 if pressed else 0.45,
                transform="rotate(-28 %s %s)" % (num(c - r * 0.28), num(cy - lift - r * 0.5))),
    ]
    out += icon(c, cy - lift, face_r, shade(base, 0.62))
    return out


def pill_button(svg, w, h, color, icon, gid, pressed=False, icon_at=0.5):
    """A rounded-rectangle button for the rating popup row, icon in the middle (or at
    `icon_at` of the width, leaving room beside it for a text label)."""
    sw = max(4.0, h * 0.05)
    drop = h * 0.05
    x0, y0 = sw / 2 + 1, sw / 2 + 1
    bw, bh = w - sw - 2, h - sw - 2 - drop
    rr = bh * 0.42
    base = shade(color, 0.82) if pressed else color
    lip = shade(base, 0.72)
    face = svg.linear(gid + "_face", [(0, shade(base, 1.35)), (0.6, base), (1, shade(base, 0.9))])
    lift = 0 if pressed else bh * 0.07
    yy = y0 + (drop * 0.6 if pressed else 0)
    out = []
    if not pressed:
        out.append(rect(x0 - sw / 2, y0 + drop - sw / 2, bw + sw, bh + sw, rr + sw / 2, fill=NAVY, opacity=0.3))
    inset = bh * 0.07
    out += [
        rect(x0, yy, bw, bh, rr, fill=lip, stroke=NAVY, sw=sw),
        rect(x0 + inset, yy + inset - lift, bw - 2 * inset, bh - 2 * inset, rr - inset, fill=face),
        rect(x0 + bw * 0.12, yy + bh * 0.14 - lift, bw * 0.5, bh * 0.14, bh * 0.07, fill=WHITE, opacity=0.4),
    ]
    out += icon(w * icon_at, yy + bh / 2.0 - lift, bh * 0.62, shade(base, 0.62))
    return out


def choice_chip(svg, w, h, badge, icon, gid, pressed=False):
    """One answer of a question: a light rounded chip with a coloured round badge at its
    left; the answer's text label sits to the right of the badge."""
    sw = max(4.0, h * 0.05)
    drop = h * 0.05
    x0, y0 = sw / 2 + 1, sw / 2 + 1
    bw, bh = w - sw - 2, h - sw - 2 - drop
    rr = bh * 0.5
    yy = y0 + (drop * 0.6 if pressed else 0)
    face = svg.linear(gid + "_face", [(0, WHITE), (1, "#eef3fa" if not pressed else "#dde6f2")])
    out = []
    if not pressed:
        out.append(rect(x0 - sw / 2, y0 + drop - sw / 2, bw + sw, bh + sw, rr + sw / 2, fill=NAVY, opacity=0.25))
    out += [
        rect(x0, yy, bw, bh, rr, fill=face, stroke=NAVY, sw=sw),
        rect(x0 + bw * 0.3, yy + bh * 0.12, bw * 0.55, bh * 0.12, bh * 0.06, fill=WHITE, opacity=0.8),
    ]
    size = bh * 0.84
    bx, by = x0 + bh * 0.08, yy + (bh - size) / 2
    out.append(group(round_button(svg, size, badge, icon, pressed, gid + "_badge"),
                     transform="translate(%s %s)" % (num(bx), num(by))))
    return out


def choice_ring(svg, w, h, color, gid):
    """The mark of the chosen answer: a bright glowing halo drawn behind its chip (a little
    larger than the chip, so it shows all around it)."""
    glow = svg.linear(gid + "_glow", [(0, shade(color, 1.35)), (1, color)])
    sw = max(3.0, h * 0.035)
    return [
        rect(sw, sw, w - 2 * sw, h - 2 * sw, (h - 2 * sw) / 2, fill=glow, stroke=shade(color, 0.7), sw=sw),
        rect(h * 0.3, h * 0.1, w - h * 0.6, h * 0.08, h * 0.04, fill=WHITE, opacity=0.55),
    ]


def star_button(svg, size, pressed, gid):
    """The rate button: a big chubby yellow star with a shine and a smile."""
    c = size / 2.0
    sw = max(4.0, size * 0.045)
    base = mix(YELLOW, ORANGE, 0.45) if pressed else YELLOW
    outer, inner = size * 0.47, size * 0.25
    cy = c + size * 0.04
    fill = svg.linear(gid + "_fill", [(0, shade(base, 1.4)), (0.5, base), (1, shade(base, 0.86))])
    out = []
    if not pressed:
        out.append(path(star_d(c, cy + size * 0.035, outer, inner), fill=NAVY, opacity=0.3))
    else:
        cy += size * 0.02
    out += [
        path(star_d(c, cy, outer, inner), fill=fill, stroke=NAVY, sw=sw),
        path(star_d(c, cy, outer * 0.62, inner * 0.62), fill=WHITE, opacity=0.22),
        ellipse(c - size * 0.12, cy - size * 0.2, size * 0.06, size * 0.1, fill=WHITE, opacity=0.55,
                transform="rotate(30 %s %s)" % (num(c - size * 0.12), num(cy - size * 0.2))),
    ]
    # friendly face
    eye = size * 0.035
    out += [
        ellipse(c - size * 0.07, cy + size * 0.01, eye, eye * 1.3, fill=NAVY),
        ellipse(c + size * 0.07, cy + size * 0.01, eye, eye * 1.3, fill=NAVY),
        path(
            "M %s %s Q %s %s %s %s"
            % (num(c - size * 0.07), num(cy + size * 0.08), num(c), num(cy + size * 0.15), num(c + size * 0.07),
               num(cy + size * 0.08)),
            stroke=NAVY,
            sw=size * 0.03,
        ),
        circle(c - size * 0.13, cy + size * 0.07, size * 0.03, fill=PINK, opacity=0.8),
        circle(c + size * 0.13, cy + size * 0.07, size * 0.03, fill=PINK, opacity=0.8),
    ]
    return out


# ----------------------------------------------------------------------------- truck


def truck(svg, gid, cab=RED, box=YELLOW, stripe=ORANGE, outline=NAVY, sw=9.0, face=True, smoke=True):
    """A cute cartoon truck facing right, drawn in a 500 x 300 box, wheels on y = 290."""
    out = []
    cab_fill = svg.linear(gid + "_cab", [(0, shade(cab, 1.25)), (0.6, cab), (1, shade(cab, 0.85))])
    box_fill = svg.linear(gid + "_box", [(0, shade(box, 1.3)), (0.6, box), (1, shade(box, 0.88))])
    glass = svg.linear(gid + "_glass", [(0, "#e9f9ff"), (1, SKY)], x2=0.4)
    # ground shadow
    out.append(ellipse(255, 288, 225, 10, fill=NAVY, opacity=0.22))
    # exhaust pipe and a puff of smoke
    if smoke:
        out += [
            circle(296, 22, 13, fill=WHITE, opacity=0.85),
            circle(280, 12, 9, fill=WHITE, opacity=0.7),
        ]
    out.append(rect(288, 34, 16, 86, 6, fill=GREY, stroke=outline, sw=sw * 0.7))
    # chassis rail
    out.append(rect(26, 196, 444, 34, 14, fill="#55607a", stroke=outline, sw=sw))
    # cargo box
    out += [
        rect(18, 44, 272, 164, 24, fill=box_fill, stroke=outline, sw=sw),
        rect(18 + sw / 2, 140, 272 - sw, 26, 0, fill=stripe),
        line(18 + sw / 2, 140, 290 - sw / 2, 140, stroke=shade(stripe, 0.8), sw=3),
        line(18 + sw / 2, 166, 290 - sw / 2, 166, stroke=shade(stripe, 0.8), sw=3),
        rect(36, 60, 236, 18, 9, fill=WHITE, opacity=0.35),
        rect(18, 44, 272, 164, 24, stroke=outline, sw=sw),
    ]
    for x in (44, 264):
        out.append(circle(x, 188, 5, fill=shade(box, 0.7)))
    # cab
    cab_d = (
        "M 306 208 L 306 92 Q 306 60 338 60 L 398 60 Q 420 60 430 80 "
        "L 458 132 Q 486 136 488 160 L 490 196 Q 490 208 478 208 Z"
    )
    out += [
        path(cab_d, fill=cab_fill, stroke=outline, sw=sw),
        # side window with glare
        path("M 326 132 L 326 92 Q 326 80 338 80 L 392 80 Q 404 80 410 92 L 432 132 Z", fill=glass,
             stroke=outline, sw=sw * 0.7),
        path("M 344 124 L 368 86 L 384 86 L 360 124 Z", fill=WHITE, opacity=0.5),
        # door line and handle
        path("M 318 146 L 318 196", stroke=shade(cab, 0.7), sw=4),
        rect(330, 150, 26, 8, 4, fill=shade(cab, 0.65)),
        # headlight and bumper
        circle(478, 166, 11, fill=YELLOW, stroke=outline, sw=sw * 0.55),
        circle(475, 163, 4, fill=WHITE),
        rect(432, 196, 64, 22, 10, fill="#c7cfdb", stroke=outline, sw=sw * 0.8),
        # top light bar
        rect(340, 48, 46, 14, 7, fill=ORANGE, stroke=outline, sw=sw * 0.6),
    ]
    if face:
        # a big friendly eye in the side window, rosy cheek and a smile on the nose
        out += [
            ellipse(404, 110, 13, 16, fill=WHITE, stroke=outline, sw=4),
            ellipse(408, 112, 7, 9, fill=outline),
            circle(410, 108, 3, fill=WHITE),
            circle(440, 168, 10, fill=PINK, opacity=0.75),
            path("M 448 182 Q 464 192 478 182", stroke=outline, sw=5),
        ]
    # wheels
    for wx in (112, 392):
        out += wheel(wx, 236, 54, outline, sw)
    return out


def wheel(cx, cy, r, outline=NAVY, sw=9.0, hub=YELLOW):
    return [
        circle(cx, cy, r, fill="#343a52", stroke=outline, sw=sw),
        circle(cx, cy, r * 0.78, stroke="#4a5270", sw=r * 0.08),
        circle(cx, cy, r * 0.46, fill=hub, stroke=outline, sw=sw * 0.6),
        circle(cx, cy, r * 0.16, fill=shade(hub, 0.7)),
        ellipse(cx - r * 0.14, cy - r * 0.18, r * 0.12, r * 0.07, fill=WHITE, opacity=0.6),
    ]


def truck_silhouette(color, sw=0.0):
    """One-colour truck shape in the same 500 x 300 box (for painted emblems)."""
    d = (
        "M 18 68 Q 18 44 42 44 L 266 44 Q 290 44 290 68 L 290 196 L 306 196 L 306 92 Q 306 60 338 60 "
        "L 398 60 Q 420 60 430 80 L 458 132 Q 486 136 488 160 L 490 196 Q 496 198 496 206 L 496 218 "
        "Q 496 230 470 230 L 40 230 Q 18 230 18 206 Z"
    )
    paint = {"fill": color}
    if sw:
        paint.update(stroke=color, sw=sw)
    out = [path(d, **paint)]
    for wx in (112, 392):
        out.append(circle(wx, 236, 54, **paint))
    return out


# ----------------------------------------------------------------------------- stroke letters
# The bubbly logo letters are drawn as thick round-capped strokes along a skeleton;
# drawing every outline first and then every colour stroke merges the letters into
# one chunky logo.


def letter_skeletons(x):
    """Skeleton path data of "Trukko", starting at x; returns [(d, highlight_d, x_centre)]."""
    out = []
    # T
    out.append(("M %d 50 L %d 50 M %d 50 L %d 174" % (x, x + 124, x + 62, x + 62),
                "M %d 42 L %d 42" % (x + 8, x + 40), x + 62))
    x += 124 + 54
    # r
    out.append(("M %d 174 L %d 92 M %d 130 Q %d 92 %d 96" % (x, x, x, x + 12, x + 62),
                "M %d 124 Q %d 92 %d 90" % (x + 4, x + 16, x + 42), x + 30))
    x += 62 + 52
    # u
    out.append(("M %d 92 L %d 134 Q %d 174 %d 174 Q %d 174 %d 134 M %d 92 L %d 174"
                % (x, x, x, x + 39, x + 78, x + 78, x + 78, x + 78),
                "M %d 98 L %d 120" % (x - 7, x - 7), x + 39))
    x += 78 + 52
    # k (twice)
    for _ in range(2):
        out.append(("M %d 40 L %d 174 M %d 92 L %d 138 L %d 174" % (x, x, x + 60, x + 4, x + 62),
                    "M %d 46 L %d 80" % (x - 7, x - 7), x + 30))
        x += 62 + 52
    # o
    out.append(("M %d 133 A 42 42 0 1 1 %d 133 A 42 42 0 1 1 %d 133" % (x, x + 84, x),
                "M %d 114 Q %d 98 %d 96" % (x + 12, x + 22, x + 40), x + 42))
    x += 84
    return out, x


def stroke_text(skeletons, colors, width, outline, outline_width, tilt=None, shadow=0.0):
    """Draws skeletons as bubbly letters: shadow, merged outline, colours, highlights."""
    tilt = tilt or [0] * len(skeletons)
    shadows, outlines, fills, shines = [], [], [], []
    for (d, hl, xc), col, t in zip(skeletons, colors, tilt):
        tr = "rotate(%s %s 120)" % (num(t), num(xc))
        shadows.append(group([path(d, stroke=outline, sw=width + 2 * outline_width)],
                             transform="translate(0 %s) %s" % (num(shadow), tr)))
        outlines.append(group([path(d, stroke=outline, sw=width + 2 * outline_width)], transform=tr))
        fills.append(group([path(d, stroke=col, sw=width)], transform=tr))
        shines.append(group([path(hl, stroke=WHITE, sw=width * 0.24, opacity=0.7)], transform=tr))
    out = []
    if shadow:
        out.append(group(shadows, opacity=0.3))
    return out + outlines + fills + shines


# Simple capitals for labels ("TEST AD"), skeletons in a box 60 wide and 100 high.
CAPS = {
    "T": ["M 0 0 L 60 0", "M 30 0 L 30 100"],
    "E": ["M 56 0 L 0 0 L 0 100 L 56 100", "M 0 50 L 44 50"],
    "S": ["M 56 12 Q 46 0 28 0 Q 2 0 2 24 Q 2 46 30 50 Q 58 54 58 76 Q 58 100 30 100 Q 10 100 0 86"],
    "A": ["M 0 100 L 30 0 L 60 100", "M 12 64 L 48 64"],
    "D": ["M 0 0 L 0 100 L 22 100 Q 60 100 60 50 Q 60 0 22 0 Z"],
}


def caps_text(text, x, y, height, color, width, spacing=0.42):
    """Capital letters of CAPS as strokes; returns (elements, end x)."""
    k = height / 100.0
    out = []
    for ch in text:
        if ch == " ":
            x += 50 * k
            continue
        for d in CAPS[ch]:
            out.append(group([path(d, stroke=color, sw=width / k, join="round")],
                             transform="translate(%s %s) scale(%s)" % (num(x), num(y), num(k))))
        x += (60 + 100 * spacing) * k
    return out, x - 100 * spacing * k


def caps_width(text, height, spacing=0.42):
    k = height / 100.0
    w = 0.0
    for ch in text:
        w += 50 * k if ch == " " else (60 + 100 * spacing) * k
    return w - 100 * spacing * k
