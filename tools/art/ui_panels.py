"""Shared interface art: dialog panels, popup buttons and icons, rating stars, the
grown-ups' gate, the next button, the loading screen, the intro popup, test adverts and
particles."""

import ui_pieces as pc
from ui_svg import (
    CREAM, GREEN, GREY, GREY_DEEP, NAVY, ORANGE, RED, SKY_DEEP, WHITE, YELLOW, YELLOW_DEEP)
from ui_svg import Svg, circle, ellipse, group, line, num, path, polygon, polyline, rect, shade


PAINTED_EYE = "#4e6590"


def save(svg, out_dir, name):
    svg.save("%s/UI/%s.svg" % (out_dir, name))


# ----------------------------------------------------------------------------- panels


def panel_shapes(svg, w, h, border, gid, inset=30):
    """Rounded dialog: coloured frame with corner bolts around a cream card."""
    sw = 10
    drop = 12
    x0, y0 = sw / 2 + 1, sw / 2 + 1
    pw, ph = w - sw - 2, h - sw - 2 - drop
    r = min(56, ph * 0.16)
    frame = svg.linear(gid + "_frame", [(0, shade(border, 1.3)), (0.5, border), (1, shade(border, 0.85))])
    card = svg.linear(gid + "_card", [(0, "#fffdf5"), (1, CREAM)])
    ir = max(10, r - inset * 0.6)
    out = [
        rect(x0 - sw / 2, y0 + drop - sw / 2, pw + sw, ph + sw, r + sw / 2, fill=NAVY, opacity=0.25),
        rect(x0, y0, pw, ph, r, fill=frame, stroke=NAVY, sw=sw),
        rect(x0 + r * 0.6, y0 + 8, pw - r * 1.2, inset * 0.3, inset * 0.15, fill=WHITE, opacity=0.4),
        rect(x0 + inset, y0 + inset, pw - 2 * inset, ph - 2 * inset, ir, fill=card, stroke=shade(border, 0.7),
             sw=5),
    ]
    band = inset * 0.5
    for bx in (x0 + r + band, x0 + pw - r - band):
        for by in (y0 + band, y0 + ph - band):
            out += [circle(bx, by, inset * 0.2, fill=shade(border, 1.45), stroke=shade(border, 0.6), sw=3)]
    return out


def panels(out_dir):
    s = Svg(800, 600)
    s.add(panel_shapes(s, 800, 600, SKY_DEEP, "panel"))
    save(s, out_dir, "panel")
    s = Svg(600, 400)
    s.add(panel_shapes(s, 600, 400, SKY_DEEP, "panel_small", inset=26))
    save(s, out_dir, "panel_small")
    # the grown-ups' notice: wide enough for its texts at a size read at arm's length, drawn
    # at the world size it shows (13 x 9.6) so its frame is as thick as the other panels'
    s = Svg(1300, 960)
    s.add(panel_shapes(s, 1300, 960, SKY_DEEP, "notice_panel"))
    save(s, out_dir, "notice_panel")


# ----------------------------------------------------------------------------- buttons


def buttons(out_dir):
    round_ones = [
        ("btn_yes", 160, GREEN, pc.icon_check),
        ("btn_no", 160, RED, pc.icon_cross),
        ("btn_ok", 180, GREEN, pc.icon_check),
        ("next", 200, ORANGE, pc.icon_arrow),
    ]
    for name, size, col, icon in round_ones:
        for pressed, suffix in ((False, ""), (True, "_down")):
            s = Svg(size, size)
            s.add(pc.round_button(s, size, col, icon, pressed, name))
            save(s, out_dir, name + suffix)
    s = Svg(100, 100)
    s.add(pc.round_button(s, 100, RED, pc.icon_cross, False, "btn_close"))
    save(s, out_dir, "btn_close")
    for name, col, icon in (("btn_send", GREEN, pc.icon_plane), ("btn_notnow", SKY_DEEP, pc.icon_clock),
                            ("btn_never", GREY, pc.icon_cross)):
        s = Svg(220, 120)
        s.add(pc.pill_button(s, 220, 120, col, icon, name))
        save(s, out_dir, name)
    # the grown-ups' notice: one big labelled start button and the two answers of its question
    for pressed, suffix in ((False, ""), (True, "_down")):
        s = Svg(440, 150)
        s.add(pc.pill_button(s, 440, 150, GREEN, pc.icon_play, "btn_start", pressed, icon_at=0.2))
        save(s, out_dir, "btn_start" + suffix)
        for name, col, icon in (("choice_yes", GREEN, pc.icon_check), ("choice_no", RED, pc.icon_cross)):
            s = Svg(300, 110)
            s.add(pc.choice_chip(s, 300, 110, col, icon, name, pressed))
            save(s, out_dir, name + suffix)
    s = Svg(340, 150)
    s.add(pc.choice_ring(s, 340, 150, YELLOW_DEEP, "choice_ring"))
    save(s, out_dir, "choice_ring")


# ----------------------------------------------------------------------------- icons


def exit_icon(out_dir):
    """An open door with a green arrow walking out of it."""
    s = Svg(200, 200)
    outside = s.linear("exit_out", [(0, "#8fd8ff"), (1, "#d8f4ff")])
    wood = s.linear("exit_wood", [(0, "#ffb45e"), (1, "#e8893a")], x2=1, y2=0)
    s.add(
        ellipse(100, 186, 80, 9, fill=NAVY, opacity=0.2),
        # door frame with the bright outside showing through
        rect(48, 22, 104, 162, 14, fill="#a0673a", stroke=NAVY, sw=8),
        rect(62, 36, 76, 142, 8, fill=outside),
        circle(114, 64, 12, fill=YELLOW),
        path("M 62 150 Q 92 128 138 144 L 138 178 L 62 178 Z", fill=GREEN),
        # the door leaf swung open towards us
        path("M 62 36 L 30 22 Q 22 20 22 30 L 22 186 Q 22 196 30 194 L 62 178 Z", fill=wood, stroke=NAVY,
             sw=7),
        path("M 32 48 L 52 52 L 52 92 L 32 90 Z", fill=shade("#ffb45e", 0.85)),
        path("M 32 112 L 52 114 L 52 160 L 32 162 Z", fill=shade("#ffb45e", 0.85)),
        circle(52, 114, 6, fill=YELLOW, stroke=NAVY, sw=3),
    )
    arrow = [
        (96, 104),
        (140, 104),
        (140, 84),
        (184, 118),
        (140, 152),
        (140, 132),
        (96, 132),
    ]
    s.add(polygon(arrow, fill=GREEN, stroke=NAVY, sw=7))
    s.add(polygon([(104, 110), (146, 110), (146, 98)], fill=WHITE, opacity=0.35))
    save(s, out_dir, "exit_icon")


def privacy_icon(out_dir):
    """A blue shield holding a golden padlock."""
    s = Svg(200, 200)
    blue = s.linear("priv_shield", [(0, shade(SKY_DEEP, 1.35)), (1, shade(SKY_DEEP, 0.9))])
    gold = s.linear("priv_lock", [(0, "#ffe27a"), (1, YELLOW_DEEP)])
    s.add(
        path(pc.shield_d(100, 104, 170), fill=NAVY, opacity=0.22, transform="translate(0 6)"),
        path(pc.shield_d(100, 100, 170), fill=blue, stroke=NAVY, sw=8),
        path(pc.shield_d(100, 100, 130), fill=WHITE, opacity=0.25),
        # padlock
        path("M 78 104 L 78 86 A 22 22 0 0 1 122 86 L 122 104", stroke=NAVY, sw=18),
        path("M 78 104 L 78 86 A 22 22 0 0 1 122 86 L 122 104", stroke="#d8dee8", sw=9),
        rect(64, 100, 72, 58, 12, fill=gold, stroke=NAVY, sw=6),
        circle(100, 124, 8, fill=NAVY),
        rect(96, 126, 8, 18, 4, fill=NAVY),
        rect(72, 106, 26, 8, 4, fill=WHITE, opacity=0.55),
    )
    save(s, out_dir, "privacy_icon")


def consent_icon(out_dir):
    """A friendly megaphone calling out a little star: stands for adverts."""
    s = Svg(200, 200)
    body = s.linear("cons_body", [(0, shade(RED, 1.3)), (1, shade(RED, 0.9))])
    s.add(
        ellipse(92, 182, 70, 8, fill=NAVY, opacity=0.2),
        # handle
        rect(52, 118, 22, 52, 10, fill=GREY_DEEP, stroke=NAVY, sw=6, transform="rotate(-12 63 144)"),
        # cone
        path("M 30 86 L 60 84 L 132 40 Q 142 36 142 48 L 142 160 Q 142 172 132 166 L 60 124 L 30 122 "
             "Q 20 122 20 112 L 20 96 Q 20 86 30 86 Z", fill=body, stroke=NAVY, sw=8),
        ellipse(142, 104, 14, 62, fill=shade(RED, 0.75), stroke=NAVY, sw=7),
        ellipse(142, 104, 6, 44, fill="#ffd0c8"),
        rect(26, 92, 26, 10, 5, fill=WHITE, opacity=0.45),
        path("M 70 82 L 124 50", stroke=WHITE, sw=7, opacity=0.45),
        # sound waves and a small star
        path("M 166 76 Q 180 104 166 132", stroke=ORANGE, sw=9),
        path("M 182 60 Q 202 104 182 148", stroke=YELLOW_DEEP, sw=8),
        path(pc.star_d(170, 30, 22, 10), fill=YELLOW, stroke=NAVY, sw=5),
    )
    save(s, out_dir, "consent_icon")


def stars(out_dir):
    c, outer, inner = 60, 54, 27
    s = Svg(120, 120)
    hollow = s.linear("star_e", [(0, "#f4f6fa"), (1, "#d5dbe6")])
    s.add(
        path(pc.star_d(c, c + 6, outer, inner), fill=NAVY, opacity=0.18, transform="translate(0 4)"),
        path(pc.star_d(c, c + 4, outer, inner), fill=hollow, stroke=NAVY, sw=6),
        path(pc.star_d(c, c + 6, outer * 0.58, inner * 0.58), fill="#c3cad8", opacity=0.6),
    )
    save(s, out_dir, "star_empty")
    s = Svg(120, 120)
    gold = s.linear("star_f", [(0, "#fff3a0"), (0.45, YELLOW), (1, "#ffa81a")])
    s.add(
        path(pc.star_d(c, c + 6, outer, inner), fill=NAVY, opacity=0.18, transform="translate(0 4)"),
        path(pc.star_d(c, c + 4, outer, inner), fill=gold, stroke=NAVY, sw=6),
        path(pc.star_d(c, c + 6, outer * 0.58, inner * 0.58), fill=WHITE, opacity=0.28),
        ellipse(46, 44, 6, 11, fill=WHITE, opacity=0.75, transform="rotate(35 46 44)"),
        path(pc.star_d(92, 22, 10, 4), fill=WHITE),
    )
    save(s, out_dir, "star_full")


# ----------------------------------------------------------------------------- grown-ups' gate

GATE = "#8a63d2"  # a calm violet that no station uses: this card is for grown-ups


GATE_CARD = (1760, 1000)  # the question on the left, the nine keys on the right


def gate(out_dir):
    """The grown-ups' question: a violet card, the number keys (their digit is a text label),
    the dots that fill for each key touched and a big close button."""
    s = Svg(*GATE_CARD)
    s.add(panel_shapes(s, *GATE_CARD, GATE, "gate_panel", inset=34))
    save(s, out_dir, "gate_panel")
    gate_dots(out_dir)
    for pressed, suffix in ((False, ""), (True, "_down")):
        s = Svg(200, 200)
        s.add(pc.round_button(s, 200, "#ffb347" if not pressed else ORANGE, pc.icon_blank, pressed, "gate_key"))
        save(s, out_dir, "gate_key" + suffix)
        s = Svg(160, 160)
        s.add(pc.round_button(s, 160, RED, pc.icon_cross, pressed, "gate_close"))
        save(s, out_dir, "gate_close" + suffix)
    gate_icon(out_dir)
    # the dim veil under the card: one navy square, stretched over the screen
    s = Svg(16, 16)
    s.add(rect(0, 0, 16, 16, 0, fill=NAVY))
    save(s, out_dir, "shade")


def gate_dots(out_dir):
    """A dot for each number asked: an empty ring until its key is touched, then filled."""
    s = Svg(80, 80)
    s.add(circle(40, 40, 31, fill=WHITE, stroke=shade(GATE, 0.8), sw=8))
    save(s, out_dir, "gate_dot")
    s = Svg(80, 80)
    fill = s.linear("gd_on", [(0, shade(GATE, 1.3)), (1, shade(GATE, 0.85))])
    s.add(
        circle(40, 40, 31, fill=fill, stroke=NAVY, sw=6),
        ellipse(31, 29, 9, 6, fill=WHITE, opacity=0.6, transform="rotate(-30 31 29)"),
    )
    save(s, out_dir, "gate_dot_on")


def gate_icon(out_dir):
    """A grown-up holding a little one's hand: the sign of a question for grown-ups."""
    s = Svg(200, 200)
    big = s.linear("gi_big", [(0, shade(GATE, 1.3)), (1, shade(GATE, 0.9))])
    small = s.linear("gi_small", [(0, "#ffd36b"), (1, YELLOW_DEEP)])
    skin = "#ffd9b8"
    s.add(
        ellipse(100, 188, 78, 8, fill=NAVY, opacity=0.2),
        # the grown-up: tall body and head
        path("M 52 186 L 52 118 Q 52 92 78 92 L 94 92 Q 120 92 120 118 L 120 186 Z", fill=big, stroke=NAVY,
             sw=7),
        circle(86, 56, 30, fill=skin, stroke=NAVY, sw=7),
        path("M 58 50 Q 64 22 90 24 Q 114 26 116 50 Q 100 40 84 42 Q 70 42 58 50 Z", fill=BROWN_HAIR,
             stroke=NAVY, sw=4),
        circle(76, 60, 4, fill=NAVY), circle(96, 60, 4, fill=NAVY),
        path("M 78 72 Q 86 78 94 72", stroke=NAVY, sw=4),
        # the little one, holding the grown-up's hand
        path("M 130 186 L 130 148 Q 130 132 146 132 L 156 132 Q 172 132 172 148 L 172 186 Z", fill=small,
             stroke=NAVY, sw=6),
        circle(151, 110, 20, fill=skin, stroke=NAVY, sw=6),
        circle(145, 112, 3, fill=NAVY), circle(157, 112, 3, fill=NAVY),
        path("M 146 120 Q 151 124 156 120", stroke=NAVY, sw=3),
        path("M 118 142 Q 126 150 134 146", stroke=NAVY, sw=9),
        path("M 118 142 Q 126 150 134 146", stroke=skin, sw=4),
    )
    save(s, out_dir, "gate_icon")


BROWN_HAIR = "#7a4a2a"


# ----------------------------------------------------------------------------- loading screen


def loading_bg(out_dir):
    """Workshop front: awning, roller door with a painted smiling truck, lamps, driveway."""
    s = Svg(1500, 1000)
    sky = s.linear("ld_sky", [(0, "#52b4f0"), (1, "#bfeaff")])
    wall = s.linear("ld_wall", [(0, "#ffe9b8"), (1, "#ffd27f")])
    door = s.linear("ld_door", [(0, "#8fb0d6"), (1, "#6c8bb3")])
    floor = s.linear("ld_floor", [(0, "#b9c2ce"), (1, "#8f9aab")])
    s.add(rect(0, 0, 1500, 1000, fill=sky))
    s.add(small_cloud(170, 80, 0.7), small_cloud(1330, 70, 0.6))
    # facade
    s.add(rect(-10, 120, 1520, 760, 0, fill=wall, stroke=NAVY, sw=8))
    # striped awning with scalloped edge
    stripe_w = 100
    for i in range(16):
        x = i * stripe_w - 50
        col = RED if i % 2 == 0 else WHITE
        s.add(rect(x, 120, stripe_w, 70, 0, fill=col))
        s.add(circle(x + stripe_w / 2, 190, stripe_w / 2, fill=col))
    s.add(line(-10, 120, 1510, 120, stroke=NAVY, sw=8))
    for i in range(16):
        x = i * stripe_w - 50
        s.add(path("M %d 190 A 50 50 0 0 0 %d 190" % (x, x + stripe_w), stroke=NAVY, sw=6))
    # sign with gear and wrench between awning and door
    s.add(circle(750, 300, 62, fill=WHITE, stroke=NAVY, sw=8))
    s.add(gear(750, 300, 44, 30, ORANGE))
    s.add(group([
        rect(-9, -44, 18, 88, 9, fill=SKY_DEEP, stroke=NAVY, sw=4),
        circle(0, -44, 20, fill=SKY_DEEP, stroke=NAVY, sw=4),
        circle(0, -52, 11, fill=WHITE),
        rect(-7, -70, 14, 20, 3, fill=WHITE),
    ], transform="translate(750 306) rotate(40)"))
    # big roller door
    x0, x1, top, bottom = 300, 1200, 390, 850
    s.add(rect(x0 - 30, top - 30, x1 - x0 + 60, bottom - top + 30, 16, fill="#a0673a", stroke=NAVY, sw=8))
    s.add(rect(x0, top, x1 - x0, bottom - top, 6, fill=door, stroke=NAVY, sw=6))
    for y in range(top + 46, bottom, 46):
        s.add(line(x0 + 6, y, x1 - 6, y, stroke="#5d7aa0", sw=5))
        s.add(line(x0 + 6, y + 5, x1 - 6, y + 5, stroke="#a9c3e3", sw=3))
    # the smiling truck painted on the door
    painted = "#c9ddf3"
    s.add(group(pc.truck_silhouette("#f4f9ff", sw=14) + pc.truck_silhouette(painted) + [
        ellipse(404, 112, 14, 17, fill=PAINTED_EYE),
        circle(408, 106, 5, fill=WHITE),
        path("M 444 176 Q 462 192 480 176", stroke=PAINTED_EYE, sw=7),
        circle(112, 236, 22, fill="#a9c3e3"),
        circle(392, 236, 22, fill="#a9c3e3"),
    ], transform="translate(460 462) scale(1.16)"))
    s.add(rect(700, bottom - 34, 100, 18, 9, fill="#54709a"))
    # lamps beside the door
    for lx in (170, 1330):
        s.add(circle(lx, 480, 100, fill=s.radial("ld_glow", [(0, "#fff6b0", 0.8), (1, "#fff6b0", 0)])))
        s.add(rect(lx - 8, 430, 16, 40, 4, fill=GREY_DEEP, stroke=NAVY, sw=4))
        s.add(circle(lx, 480, 30, fill="#fff2a6", stroke=NAVY, sw=6))
        s.add(circle(lx - 9, 471, 8, fill=WHITE))
    # tyres stacked on the left, a toolbox on the right
    for ty in (790, 720):
        s.add(pc.wheel(150, ty, 42, NAVY, 6, hub=GREY))
    s.add(rect(1270, 760, 140, 90, 12, fill=RED, stroke=NAVY, sw=7))
    s.add(rect(1270, 786, 140, 10, 0, fill=shade(RED, 0.75)))
    s.add(path("M 1310 760 L 1310 738 L 1370 738 L 1370 760", stroke=NAVY, sw=7))
    # driveway where the progress bar sits
    s.add(rect(-10, 850, 1520, 160, 0, fill=floor, stroke=NAVY, sw=8))
    for x in range(-40, 1500, 190):
        s.add(polygon([(x, 940), (x + 90, 940), (x + 110, 960), (x + 20, 960)], fill="#a3adbb"))
    save(s, out_dir, "loading_bg")



def small_cloud(cx, cy, k):
    puffs = [(-60, 8, 34), (-22, -14, 44), (26, -18, 46), (64, 6, 34), (0, 14, 40)]
    out = [circle(cx + x * k, cy + y * k, r * k, fill=WHITE) for x, y, r in puffs]
    return out


def gear(cx, cy, outer, inner, col):
    teeth = []
    for i in range(8):
        a = i * 45.0
        teeth.append(rect(cx - 9, cy - outer, 18, 22, 5, fill=col, stroke=NAVY, sw=4,
                          transform="rotate(%s %s %s)" % (num(a), num(cx), num(cy))))
    return teeth + [circle(cx, cy, inner + 4, fill=col, stroke=NAVY, sw=4), circle(cx, cy, 12, fill=WHITE)]


def bar_frame(out_dir):
    """Pill-shaped frame; its dark track spans x 16..784 and y 12..48 (bar 764 x 31 fits)."""
    s = Svg(800, 60)
    rim = s.linear("bf_rim", [(0, "#ffffff"), (1, "#dfe6f0")])
    track = s.linear("bf_track", [(0, "#1c2750"), (1, "#33427a")])
    s.add(
        rect(3, 3, 794, 54, 27, fill=rim, stroke=NAVY, sw=6),
        rect(16, 12, 768, 36, 18, fill=track),
        rect(30, 41, 740, 4, 2, fill=WHITE, opacity=0.15),
    )
    save(s, out_dir, "bar_frame")


def bar(out_dir):
    """Bar fill: only horizontal bands, so it stays clean when stretched sideways."""
    s = Svg(100, 31)
    fill = s.linear("bar_fill", [(0, "#c8f56a"), (0.5, "#7fd63d"), (1, "#4aa82e")])
    s.add(
        rect(0, 0, 100, 31, 6, ry=14, fill=fill),
        rect(3, 5, 94, 6, 3, fill=WHITE, opacity=0.5),
    )
    save(s, out_dir, "bar")


# ----------------------------------------------------------------------------- intro popup


def intro_panel(out_dir):
    """Chassis station intro: a crane carries a body part down onto the chassis.
    The lower part of the card stays free for the ok button."""
    s = Svg(900, 600)
    s.add(panel_shapes(s, 900, 600, GREEN, "intro"))
    first = len(s.body)
    jib = s.linear("intro_jib", [(0, "#ffe27a"), (1, YELLOW_DEEP)])
    part = s.linear("intro_part", [(0, shade(RED, 1.25)), (1, shade(RED, 0.9))])
    # crane jib with lattice, running along the top of the card
    s.add(rect(120, 62, 660, 36, 10, fill=jib, stroke=NAVY, sw=7))
    for x in range(140, 770, 40):
        s.add(polyline([(x, 92), (x + 20, 68), (x + 40, 92)], stroke=shade(YELLOW_DEEP, 0.7), sw=5))
    s.add(rect(120, 62, 660, 36, 10, stroke=NAVY, sw=7))
    # trolley, cable and hook
    s.add(rect(410, 90, 80, 26, 8, fill=GREY_DEEP, stroke=NAVY, sw=6),
          circle(426, 118, 7, fill=NAVY), circle(474, 118, 7, fill=NAVY),
          line(450, 116, 450, 150, stroke=NAVY, sw=5),
          path("M 450 150 L 450 160 Q 450 170 440 168", stroke=NAVY, sw=7))
    # the hanging body part with little ropes
    s.add(line(450, 156, 380, 176, stroke=NAVY, sw=4), line(450, 156, 520, 176, stroke=NAVY, sw=4))
    s.add(rect(340, 174, 220, 64, 14, fill=part, stroke=NAVY, sw=7),
          rect(356, 184, 110, 10, 5, fill=WHITE, opacity=0.45))
    # arrow down onto the dashed outline
    s.add(polygon([(436, 250), (464, 250), (464, 262), (478, 262), (450, 286), (422, 262), (436, 262)],
                  fill=ORANGE, stroke=NAVY, sw=5))
    s.add(rect(340, 294, 220, 64, 14, fill=WHITE, opacity=0.7, stroke=shade(RED, 0.85), sw=6,
               stroke_dasharray="18 12"))
    # chassis: rail, cab stub and two wheels
    s.add(rect(250, 360, 400, 30, 12, fill="#55607a", stroke=NAVY, sw=7))
    s.add(path("M 566 360 L 566 300 Q 566 284 582 284 L 610 284 Q 624 284 630 298 L 650 344 L 650 360 Z",
               fill=SKY_DEEP, stroke=NAVY, sw=7))
    s.add(path("M 580 330 L 580 300 L 608 300 L 622 330 Z", fill="#dff6ff", stroke=NAVY, sw=4))
    for wx in (320, 580):
        s.add(pc.wheel(wx, 400, 40, NAVY, 7))
    s.add(ellipse(450, 444, 230, 8, fill=NAVY, opacity=0.15))
    # lift and shrink the picture a little so the ok button fits below it
    s.body[first:] = [group(s.body[first:], transform="translate(45 4) scale(0.9)")]
    save(s, out_dir, "intro_panel")


# ----------------------------------------------------------------------------- test adverts


AD_INK = "#5c6473"


def picture_icon(x, y, w, h, sw):
    """A neutral 'image goes here' placeholder: frame, sun and two mountains."""
    return [
        rect(x, y, w, h, h * 0.1, fill="#f7f8fa", stroke=AD_INK, sw=sw),
        circle(x + w * 0.72, y + h * 0.3, h * 0.11, fill="#b5bcc8"),
        polygon([(x + w * 0.1, y + h * 0.86), (x + w * 0.38, y + h * 0.4), (x + w * 0.62, y + h * 0.86)],
                fill="#aab2bf"),
        polygon([(x + w * 0.42, y + h * 0.86), (x + w * 0.64, y + h * 0.55), (x + w * 0.9, y + h * 0.86)],
                fill="#c4cad4"),
    ]


def ads(out_dir):
    label = "TEST AD"
    s = Svg(1500, 120)
    bg = s.linear("ad_b", [(0, "#f0f1f4"), (1, "#d9dce2")])
    s.add(rect(3, 3, 1494, 114, 10, fill=bg, stroke="#8c94a3", sw=6))
    for x in (30, 1370):
        s.add(picture_icon(x, 22, 100, 76, 5))
    lw = pc.caps_width(label, 64)
    letters, _ = pc.caps_text(label, 750 - lw / 2, 28, 64, AD_INK, 13)
    s.add(letters)
    save(s, out_dir, "ad_banner")

    s = Svg(1300, 850)
    bg = s.linear("ad_i", [(0, "#f4f5f7"), (1, "#dde0e6")])
    s.add(rect(5, 5, 1290, 840, 30, fill=bg, stroke="#8c94a3", sw=10))
    s.add(rect(5, 5, 1290, 90, 30, fill="#cfd3da"), rect(5, 60, 1290, 35, 0, fill="#cfd3da"),
          line(5, 95, 1295, 95, stroke="#8c94a3", sw=4), rect(5, 5, 1290, 840, 30, stroke="#8c94a3", sw=10))
    s.add(circle(1230, 50, 26, fill="#aab1bd"),
          line(1218, 38, 1242, 62, stroke=WHITE, sw=7), line(1218, 62, 1242, 38, stroke=WHITE, sw=7))
    s.add(picture_icon(500, 170, 300, 220, 10))
    lw = pc.caps_width(label, 160)
    letters, _ = pc.caps_text(label, 650 - lw / 2, 460, 160, AD_INK, 30)
    s.add(letters)
    s.add(rect(450, 700, 400, 80, 40, fill="#aab1bd"), rect(520, 733, 260, 14, 7, fill="#eef0f3"))
    save(s, out_dir, "ad_interstitial")


# ----------------------------------------------------------------------------- particles


def particles(out_dir):
    s = Svg(40, 40)
    glow = s.radial("sp_glow", [(0, WHITE, 0.9), (0.5, "#fff6b0", 0.5), (1, "#fff6b0", 0)])
    core = s.radial("sp_core", [(0, WHITE), (0.7, "#fff7c2"), (1, "#ffe066")])
    s.add(circle(20, 20, 20, fill=glow), path(pc.star_d(20, 21, 17, 7.5), fill=core))
    save(s, out_dir, "star_particle")

    s = Svg(20, 20)
    spark = s.radial("spk", [(0, WHITE), (0.35, "#fff1c4"), (0.65, "#ffa53a", 0.85), (1, "#ff8a00", 0)])
    s.add(circle(10, 10, 10, fill=spark))
    save(s, out_dir, "spark_particle")

    s = Svg(30, 30)
    puff = s.radial("dust", [(0, "#e2e5ea", 1), (0.55, "#c8cdd5", 0.8), (1, "#b5bbc4", 0)])
    s.add(circle(15, 16, 14, fill=puff), circle(10, 12, 8, fill=puff), circle(20, 12, 8, fill=puff))
    save(s, out_dir, "dust_particle")


def build(out_dir):
    panels(out_dir)
    buttons(out_dir)
    exit_icon(out_dir)
    privacy_icon(out_dir)
    consent_icon(out_dir)
    stars(out_dir)
    gate(out_dir)
    loading_bg(out_dir)
    bar_frame(out_dir)
    bar(out_dir)
    intro_panel(out_dir)
    ads(out_dir)
    particles(out_dir)
