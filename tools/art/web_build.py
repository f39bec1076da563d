"""The browser page's own pictures, into tools/web/art/:

  icon.svg            the app icon: the menu truck on a round sky-blue tile; everything that
                      matters lies inside the middle 80 %, so a launcher may cut it to a circle
                      (the manifest calls it maskable too)
  icon-192.png,       the icon rendered through SDL_image's nanosvg (the rasteriser the game
  icon-512.png        uses), which installing needs as PNG
  turn.svg            what the page shows while the device is held upright: a phone standing
                      up, a round arrow, and the same phone lying down with a truck on its
                      screen; no words, a child cannot read them

Usage: python3 tools/art/web_build.py   (needs gcc and SDL2_image's headers for the PNGs)
"""

import os
import subprocess
import sys
import tempfile

import ui_pieces as pc
from ui_svg import CREAM, GREEN, NAVY, ORANGE, SKY, SKY_DEEP, SKY_PALE, YELLOW
from ui_svg import Svg, circle, group, num, path, rect, shade

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "web", "art")


def icon():
    s = Svg(512, 512)
    sky = s.linear("icon_sky", [(0, SKY_PALE), (0.55, SKY), (1, SKY_DEEP)])
    s.add(rect(0, 0, 512, 512, 0, fill=sky))
    # a sunny hill the truck stands on
    s.add(path("M 0 372 Q 256 300 512 372 L 512 512 L 0 512 Z", fill=GREEN))
    s.add(path("M 0 392 Q 256 326 512 392 L 512 400 Q 256 336 0 400 Z", fill=shade(GREEN, 1.2),
               opacity=0.6))
    s.add(circle(396, 126, 44, fill=YELLOW, stroke=ORANGE, sw=8))
    k = 0.68  # the 500 x 300 truck, 340 px wide, its wheels on the hill
    s.add(group(pc.truck(s, "itruck", sw=11), transform="translate(%s %s) scale(%s)"
                % (num(256 - 250 * k), num(372 - 290 * k), num(k))))
    return s


def phone(cx, cy, w, h, turn, screen):
    """A friendly phone (w x h, standing up) turned by `turn` degrees about its centre."""
    out = [
        rect(cx - w / 2, cy - h / 2, w, h, w * 0.16, fill=NAVY, stroke=NAVY, sw=6),
        rect(cx - w / 2 + w * 0.09, cy - h / 2 + w * 0.16, w * 0.82, h - w * 0.32, w * 0.06,
             fill=screen),
        circle(cx, cy + h / 2 - w * 0.08, w * 0.04, fill=shade(NAVY, 1.6)),
    ]
    return group(out, transform="rotate(%s %s %s)" % (num(turn), num(cx), num(cy)))


def turn():
    s = Svg(600, 600)
    s.add(circle(300, 300, 290, fill=CREAM, stroke=ORANGE, sw=12))
    # upright, dimmed: the wrong way
    s.add(group([phone(170, 300, 110, 200, 0, SKY_PALE)], opacity=0.55))
    # the round arrow from the upright phone to the lying one
    s.add(path("M 190 150 Q 300 70 400 170", stroke=ORANGE, sw=22, fill="none"))
    s.add(path("M 372 184 L 426 196 L 414 140 Z", fill=ORANGE, stroke=ORANGE, sw=10))
    # lying down, bright, with the truck on its screen: the right way
    s.add(phone(410, 360, 110, 200, 90, SKY))
    k = 0.27
    s.add(group(pc.truck(s, "ptruck", sw=12, smoke=False), transform="translate(%s %s) scale(%s)"
                % (num(410 - 250 * k), num(360 + 30 - 290 * k), num(k))))
    return s


def render(svg_path, scales, names):
    """Renders one SVG at each scale through tools/art/ui_svgcheck.c (SDL_image's nanosvg)."""
    tmp = tempfile.mkdtemp(prefix="trukko-web-art-")
    exe = os.path.join(tmp, "ui_svgcheck")
    flags = subprocess.run(["sdl2-config", "--cflags", "--libs"], capture_output=True, text=True,
                           check=True).stdout.split()
    subprocess.run(["gcc", os.path.join(HERE, "ui_svgcheck.c"), "-o", exe] + flags +
                   ["-lSDL2_image"], check=True)
    for scale, name in zip(scales, names):
        subprocess.run([exe, str(scale), tmp, svg_path], check=True, stdout=subprocess.DEVNULL)
        # ui_svgcheck names its output after the folder and the file: art_icon.png
        folder = os.path.basename(os.path.dirname(svg_path))
        rendered = os.path.join(tmp, folder + "_" + os.path.basename(svg_path)[:-4] + ".png")
        os.replace(rendered, os.path.join(OUT, name))


def main():
    os.makedirs(OUT, exist_ok=True)
    icon().save(os.path.join(OUT, "icon.svg"))
    turn().save(os.path.join(OUT, "turn.svg"))
    if "--svg-only" not in sys.argv:
        render(os.path.join(OUT, "icon.svg"), [192 / 512, 1], ["icon-192.png", "icon-512.png"])


if __name__ == "__main__":
    main()
