"""Title menu art: background, logo, menu truck, play/rate/privacy/sound/garage buttons, hint hand."""

import math

import ui_pieces as pc
from ui_svg import GREEN, GREY, NAVY, ORANGE, RED, SKY_DEEP, WHITE, YELLOW
from ui_svg import Svg, circle, ellipse, group, line, num, path, polygon, rect, shade

TITLE_COLORS = [RED, ORANGE, YELLOW, GREEN, SKY_DEEP, "#b36bff"]


def cloud(cx, cy, s, edge="#9fd4f0"):
    puffs = [(-70, 10, 38), (-30, -18, 48), (22, -26, 54), (66, 2, 40), (0, 16, 44), (-50, 22, 30), (50, 24, 30)]
    circles = [(cx + x * s, cy + y * s, r * s) for x, y, r in puffs]
    out = [circle(x, y, r, fill=edge, stroke=edge, sw=10 * s) for x, y, r in circles]
    out += [circle(x, y, r, fill=WHITE) for x, y, r in circles]
    out.append(ellipse(cx - 18 * s, cy - 36 * s, 22 * s, 10 * s, fill=WHITE, opacity=0.9))
    return out


def tree(x, ground, h, crown="#4fb548"):
    return [
        rect(x - 7, ground - h * 0.45, 14, h * 0.45, 6, fill="#a0673a", stroke=NAVY, sw=5),
        circle(x, ground - h * 0.68, h * 0.32, fill=crown, stroke=NAVY, sw=5),
        circle(x - h * 0.1, ground - h * 0.78, h * 0.1, fill=WHITE, opacity=0.25),
    ]


def flower(x, y, col):
    out = [line(x, y, x, y + 14, stroke="#3e9b3a", sw=3)]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + 6 * math.cos(a), y + 6 * math.sin(a), 5, fill=col))
    out.append(circle(x, y, 4, fill=YELLOW))
    return out


# The sun's eyes, in px from its middle (100 px a unit): the title's "sunEyeLeft" and
# "sunEyeRight" stand at their middles, world (5.56, 3.62) and (6.04, 3.62).
SUN_EYE_DX, SUN_EYE_DY, SUN_EYE_R = 24, 12, 19


def sun(svg, cx, cy):
    glow = svg.radial("sun_glow", [(0, "#fff6b0", 0.9), (0.55, "#fff1a0", 0.45), (1, "#fff1a0", 0)])
    disc = svg.linear("sun_disc", [(0, "#fff27a"), (1, "#ffc21a")])
    out = [circle(cx, cy, 175, fill=glow)]
    for i in range(12):
        a = math.radians(i * 30 + 8)
        out.append(line(cx + 96 * math.cos(a), cy + 96 * math.sin(a), cx + 124 * math.cos(a),
                        cy + 124 * math.sin(a), stroke="#ffc93a", sw=14))
    out += [
        circle(cx, cy, 78, fill=disc, stroke="#f2a100", sw=7),
        # the whites of its eyes: the pupils are sprites of their own (drawn over it, under the clouds) that follow the finger
        # (Eye), never more than 10 px from the middle, so each white leaves them room
        circle(cx - SUN_EYE_DX, cy - SUN_EYE_DY, SUN_EYE_R, fill=WHITE, stroke="#8a4b12", sw=4),
        circle(cx + SUN_EYE_DX, cy - SUN_EYE_DY, SUN_EYE_R, fill=WHITE, stroke="#8a4b12", sw=4),
        path("M %d %d Q %d %d %d %d" % (cx - 30, cy + 20, cx, cy + 46, cx + 30, cy + 20), stroke="#8a4b12", sw=7),
        circle(cx - 46, cy + 16, 12, fill="#ff9a5e", opacity=0.6),
        circle(cx + 46, cy + 16, 12, fill="#ff9a5e", opacity=0.6),
    ]
    return out


def garage(svg, x0, ground):
    """A little workshop on the right: cream wall, red roof, roller door, wrench sign."""
    w = 330
    wall = svg.linear("garage_wall", [(0, "#fff0c4"), (1, "#ffd98a")])
    door = svg.linear("garage_door", [(0, "#9fb3cc"), (1, "#7b8ea8")])
    roof = svg.linear("garage_roof", [(0, shade(RED, 1.2)), (1, shade(RED, 0.9))])
    cx = x0 + w / 2
    out = [
        rect(x0 + 12, ground - 230, w - 24, 230, 10, fill=wall, stroke=NAVY, sw=8),
        path("M %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z"
             % tuple(num(v) for v in (x0 - 14, ground - 214, cx - 30, ground - 322, cx, ground - 336, cx + 30,
                                      ground - 322, x0 + w + 14, ground - 214, x0 + w + 22, ground - 196,
                                      x0 - 22, ground - 196)),
             fill=roof, stroke=NAVY, sw=8),
        rect(x0 + 58, ground - 168, w - 116, 168, 8, fill=door, stroke=NAVY, sw=7),
    ]
    for i in range(1, 7):
        y = ground - 168 + i * 24
        out.append(line(x0 + 62, y, x0 + w - 62, y, stroke="#6a7d96", sw=4))
    out.append(rect(cx - 22, ground - 30, 44, 12, 6, fill="#5c6d86"))
    # round sign with a wrench
    sy = ground - 252
    out += [
        circle(cx, sy, 34, fill=WHITE, stroke=NAVY, sw=6),
        group([
            rect(-6, -20, 12, 40, 6, fill=SKY_DEEP),
            circle(0, -20, 13, fill=SKY_DEEP),
            circle(0, -26, 7, fill=WHITE),
            rect(-4, -34, 8, 12, 2, fill=WHITE),
        ], transform="translate(%s %s) rotate(40)" % (num(cx), num(sy + 4))),
        # small window on the side
        rect(x0 + 20, ground - 150, 30, 44, 6, fill="#cdeeff", stroke=NAVY, sw=5),
        rect(x0 + w - 50, ground - 150, 30, 44, 6, fill="#cdeeff", stroke=NAVY, sw=5),
    ]
    return out


def background(out_dir):
    s = Svg(1500, 1000)
    sky = s.linear("sky", [(0, "#45a9ee"), (0.55, "#9ddcff"), (0.8, "#d6f3ff")])
    far = s.linear("hill_far", [(0, "#bde98a"), (1, "#93d35e")])
    near = s.linear("hill_near", [(0, "#8ad65a"), (1, "#5fb83f")])
    road = s.linear("road", [(0, "#7a889c"), (1, "#5b677b")])
    s.add(rect(0, 0, 1500, 1000, fill=sky))
    s.add(sun(s, 1330, 150))
    # the clouds drift over it on a sprite of their own (clouds below)
    # far hills
    s.add(path("M 0 620 Q 170 520 380 600 Q 560 670 760 650 Q 960 630 1120 560 Q 1320 480 1500 560 "
               "L 1500 1000 L 0 1000 Z", fill=far, stroke="#6fb44a", sw=6))
    s.add(tree(1010, 602, 90, "#62c052"), tree(330, 590, 70, "#62c052"))
    # near hills
    s.add(path("M 0 690 Q 230 620 460 700 Q 680 770 920 712 Q 1150 650 1500 700 L 1500 1000 L 0 1000 Z",
               fill=near, stroke="#4a9a35", sw=6))
    s.add(tree(60, 696, 150), tree(150, 690, 110, "#48a844"), tree(960, 714, 96))
    s.add(garage(s, 1085, 800))
    for x, y, c in [(420, 735, "#ff7aa2"), (470, 750, WHITE), (640, 752, "#ff7aa2"), (700, 738, YELLOW),
                    (980, 745, WHITE), (1030, 760, "#ff7aa2"), (260, 745, YELLOW), (560, 765, WHITE)]:
        s.add(flower(x, y, c))
    # road with kerb and dashed middle line
    s.add(rect(-10, 790, 1520, 22, 0, fill="#e8edf3", stroke=NAVY, sw=6))
    s.add(rect(-10, 808, 1520, 200, 0, fill=road, stroke=NAVY, sw=6))
    for x in range(-20, 1500, 150):
        s.add(rect(x, 895, 90, 16, 8, fill="#fff3c2"))
    s.add(rect(0, 985, 1500, 15, 0, fill="#4b5568"))
    s.save(out_dir + "/Main/background.svg")


# The drifting cloud band of the title: 38.4 x 4.5 units (100 px a unit) over the sky from
# world y 0 to 4.5. Its picture repeats every 19.2 units, the distance after which the
# title's bgScroll puts the band back, so the clouds never run out and never jump.
CLOUD_PERIOD, CLOUD_BAND = 1920, 450
# (x in the period, y from the band's top, scale): spread so that about three are in view
CLOUDS = [(250, 120, 1.0), (760, 330, 0.45), (1130, 240, 0.7), (1480, 90, 0.8), (1700, 350, 0.55)]


def clouds(out_dir):
    s = Svg(2 * CLOUD_PERIOD, CLOUD_BAND)
    for copy in range(-1, 3):  # a cloud cut at one end comes back in at the other
        for x, y, k in CLOUDS:
            s.add(cloud(x + copy * CLOUD_PERIOD, y, k))
    s.save(out_dir + "/Main/clouds.svg")


def balloon(out_dir):
    """A little hot-air balloon that floats across the title's sky once (ScrollScript)."""
    s = Svg(160, 220)
    skin = "M 80 8 C 150 8 158 92 118 132 L 100 152 L 60 152 L 42 132 C 2 92 10 8 80 8 Z"
    s.add(
        line(62, 150, 66, 184, stroke=NAVY, sw=4),
        line(98, 150, 94, 184, stroke=NAVY, sw=4),
        path(skin, fill=RED, stroke=NAVY, sw=7),
        path("M 80 8 C 112 8 116 92 100 152 L 60 152 C 44 92 48 8 80 8 Z", fill=YELLOW),
        path("M 80 8 C 92 8 94 92 88 152 L 72 152 C 66 92 68 8 80 8 Z", fill=RED),
        path(skin, fill="none", stroke=NAVY, sw=7),
        ellipse(52, 52, 10, 20, fill=WHITE, opacity=0.45),
        rect(58, 148, 44, 10, 4, fill=shade(RED, 0.8), stroke=NAVY, sw=5),
        rect(60, 182, 40, 30, 7, fill="#c98a4b", stroke=NAVY, sw=6),
        line(62, 194, 98, 194, stroke="#a0673a", sw=4),
    )
    s.save(out_dir + "/Main/balloon.svg")


def title(out_dir):
    s = Svg(800, 220)
    sk, end = pc.letter_skeletons(0)
    k = 0.78
    letters = pc.stroke_text(sk, TITLE_COLORS, 46, NAVY, 14, tilt=[-5, 4, -3, 5, -4, 4], shadow=9)
    s.add(group(letters, transform="translate(40 %s) scale(%s)" % (num(110 - 112 * k), num(k))))
    # the little truck drives after the name
    t = 0.3
    speed = [line(632, 120 + i * 22, 652, 120 + i * 22, stroke=NAVY, sw=7) for i in range(3)]
    s.add(speed)
    s.add(group(pc.truck(s, "ttruck", sw=14, face=True, smoke=False),
                transform="translate(652 %s) scale(%s)" % (num(196 - 300 * t), num(t))))
    s.save(out_dir + "/Main/title.svg")


def menu_truck(out_dir):
    s = Svg(500, 300)
    s.add(pc.truck(s, "mtruck"))
    s.save(out_dir + "/Main/truck.svg")


def icon_garage(cx, cy, s, deep):
    """A little garage: a house shape with a roller door in the face colour."""
    def draw(x, y, s, col):
        body = [(x - s * 0.6, y + s * 0.52), (x - s * 0.6, y - s * 0.06), (x, y - s * 0.6),
                (x + s * 0.6, y - s * 0.06), (x + s * 0.6, y + s * 0.52)]
        out = [polygon(body, fill=col, stroke=col, sw=s * 0.1)]
        if col == WHITE:
            out.append(rect(x - s * 0.4, y - s * 0.04, s * 0.8, s * 0.56, s * 0.05, fill=deep))
            for k in (1, 2, 3):
                yy = y - s * 0.04 + k * s * 0.14
                out.append(line(x - s * 0.33, yy, x + s * 0.33, yy, stroke=WHITE, sw=s * 0.06, opacity=0.9))
        return out

    return pc._with_shadow(draw, cx, cy, s, deep)


def buttons(out_dir):
    for pressed, suffix in ((False, ""), (True, "_down")):
        s = Svg(260, 260)
        s.add(pc.round_button(s, 260, GREEN, pc.icon_play, pressed, "play"))
        s.save(out_dir + "/Main/play%s.svg" % suffix)
        s = Svg(140, 140)
        s.add(pc.star_button(s, 140, pressed, "rate"))
        s.save(out_dir + "/Main/rate%s.svg" % suffix)
        s = Svg(120, 120)
        s.add(pc.round_button(s, 120, SKY_DEEP, pc.icon_shield, pressed, "privacy"))
        s.save(out_dir + "/Main/privacy%s.svg" % suffix)
        s = Svg(150, 150)
        s.add(pc.round_button(s, 150, ORANGE, icon_garage, pressed, "garage"))
        s.save(out_dir + "/Main/garage%s.svg" % suffix)


def sound_buttons(out_dir):
    """The grown-ups' sound switch, showing what it is now: on (green, waves) or off (grey,
    crossed out)."""
    for name, col, icon in (("sound_on", GREEN, pc.icon_sound_on), ("sound_off", GREY, pc.icon_sound_off)):
        s = Svg(120, 120)
        s.add(pc.round_button(s, 120, col, icon, False, name))
        s.save(out_dir + "/Main/%s.svg" % name)


def sun_pupil(out_dir):
    """A pupil of the sun's eyes, with a glint."""
    s = Svg(18, 18)
    s.add(circle(9, 9, 8.5, fill="#3a2208"), circle(6, 6, 2.6, fill=WHITE))
    s.save(out_dir + "/Main/sun_pupil.svg")


def hand(out_dir):
    """White cartoon glove, index finger pointing down-left."""
    s = Svg(140, 140)
    glove = s.linear("glove", [(0, WHITE), (1, "#dfe6f0")], x1=0, y1=0, x2=1, y2=0)
    cuff = s.linear("cuff", [(0, shade(SKY_DEEP, 1.3)), (1, SKY_DEEP)])
    sw = 6
    glove_d = (
        "M 52 78 L 52 20 A 13 13 0 0 1 78 20 L 78 54 Q 96 46 101 59 Q 104 68 96 72 "
        "Q 107 75 104 87 Q 102 94 95 95 Q 103 100 99 108 Q 94 115 80 113 L 58 113 "
        "Q 38 111 38 94 Q 38 79 52 78 Z"
    )
    parts = [
        # cuff behind the wrist
        rect(46, 106, 56, 28, 11, fill=cuff, stroke=NAVY, sw=sw),
        line(55, 121, 93, 121, stroke=WHITE, sw=3, opacity=0.6),
        # glove: pointing finger, three folded fingers, thumb crease
        path(glove_d, fill=glove, stroke=NAVY, sw=sw),
        path("M 96 72 Q 88 73 82 70", stroke=NAVY, sw=4),
        path("M 95 95 Q 87 95 82 92", stroke=NAVY, sw=4),
        path("M 52 86 Q 56 100 72 100 Q 80 100 84 94", stroke=NAVY, sw=4),
        path("M 78 56 L 78 70", stroke=NAVY, sw=4),
        # fingertip shine
        ellipse(60, 22, 3.5, 8, fill=WHITE),
    ]
    s.add(group(parts, transform="rotate(-135 70 70) translate(70 70) scale(0.97) translate(-71 -69)"))
    s.save(out_dir + "/Main/hand.svg")


def build(out_dir):
    background(out_dir)
    clouds(out_dir)
    balloon(out_dir)
    title(out_dir)
    menu_truck(out_dir)
    buttons(out_dir)
    sound_buttons(out_dir)
    sun_pupil(out_dir)
    hand(out_dir)
