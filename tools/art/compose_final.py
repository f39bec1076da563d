#!/usr/bin/env python3
"""Checks the final showcase's layout (tools/art/final_layout.json) and renders it dressed in
a few sets of choices, a debug view of the touch areas, and a sheet of its images.
Usage: python3 tools/art/compose_final.py [outdir]   (default /tmp/final_art)
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402
import final_geometry as geo  # noqa: E402
import truck_geometry as tg  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/final_art"
BUTTONS = ("home", "replay")
VIEW_BELOW_BANNER = (-7.5, -5.0, 7.5, geo.BANNER_BOTTOM)

inside, overlaps, sprite_box = ac.inside, ac.overlaps, ac.sprite_box


def touch_box(st, name):
    """World box of a button's touch area: its sprite's size in the world (the button template)."""
    x, y, _ = st.world(name)
    w, h = st.drawn_size(name)
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def dressed(table, order, colour, tanker, rims, sticker, glass, turn=0.0):
    st = ac.State(table, order)
    for name, kind, n in (("colortruck", "colortruck", colour), ("Tanker", "Tanker", tanker),
                          ("Sticker", "Sticker", sticker), ("Glass", "Glass", glass)):
        st.t[name]["image"] = tg.image(kind, n)
    for i, wheel in enumerate(geo.WHEELS, 1):
        st.t["Rim%d" % i]["image"] = tg.image("Rim", rims)
        st.set(wheel, turn=0)
        st.t[wheel]["rotation"] = [0, 0, -turn]
    st.set("cargoBox", alpha=0 if tanker else 1)  # a tanker body takes the cargo box's place
    return st


def party(st, seed, amount=40):
    """Confetti where the effects would have thrown it a moment after the start."""
    rnd = random.Random(seed)
    for k in range(amount):
        st.extra("Final/confetti%d" % (k % 3 + 1), rnd.uniform(-7.4, 7.4), rnd.uniform(-4.5, 4.9), 0.32, 0.32, 60)
    return st


def shown(st):
    for b in BUTTONS:
        st.set(b, scale=geo.BUTTON_SHOWN)
    return st


def scenes(table, order):
    yield "00_start.png", dressed(table, order, 1, 1, 1, 1, 1)
    yield "01_red_milk.png", party(shown(dressed(table, order, 1, 1, 1, 5, 2, 30)), 1)
    yield "02_blue_parcels.png", party(shown(dressed(table, order, 2, 3, 3, 2, 4, 75)), 2)
    yield "03_yellow_mixer.png", party(shown(dressed(table, order, 3, 4, 4, 6, 3, 10)), 3)
    yield "04_green_fuel.png", party(shown(dressed(table, order, 4, 2, 2, 3, 1, 50)), 4)


def debug(table, order):
    st = shown(dressed(table, order, 2, 3, 3, 2, 4))
    for b in BUTTONS:
        x0, y0, x1, y1 = touch_box(st, b)
        st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (0, 200, 255))
    x0, y0, x1, y1 = VIEW_BELOW_BANNER
    st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (255, 80, 80))
    return st


def check(table, order):
    """Prints the facts the showcase relies on; returns the number of failures."""
    checks = ac.Checks()
    expect = checks.expect
    st = ac.State(table, order)
    k = geo.TRUCK_SCALE
    ox, oy, _ = st.world("truck")
    for name in ("colortruck", "Tanker", "Glass", "Sticker", "Rim1", "Rim2", "Rim3"):
        (dx, dy), size, _ = tg.OVERLAYS[name]
        want, got = (ox + k * dx, oy + k * dy), st.world(name)[:2]
        drawn = st.drawn_size(name)
        expect(abs(got[0] - want[0]) < 1e-6 and abs(got[1] - want[1]) < 1e-6 and
               abs(drawn[0] - k * size[0]) < 1e-6 and abs(drawn[1] - k * size[1]) < 1e-6,
               "%s at world (%.3f, %.3f), %.2f x %.2f: the truck geometry at %.1f times" % (name, *got, *drawn, k))
    for i, wheel in enumerate(geo.WHEELS, 1):
        rim = table["Rim%d" % i]
        expect(rim["parent"] == wheel and tuple(rim["position"]) == (0, 0, 0),
               "Rim%d sits on the hub of %s, its parent, so it turns with it" % (i, wheel))
    body = sprite_box(st, "colortruck")
    expect(inside(body, VIEW_BELOW_BANNER) and abs((body[0] + body[2]) / 2) < 1e-6,
           "the truck (x %.2f .. %.2f, y %.2f .. %.2f) stands in the middle, below the banner" % body)
    tanker = sprite_box(st, "Tanker")
    expect(inside(tanker, VIEW_BELOW_BANNER), "its tanker body too")
    shown(st)
    boxes = {b: touch_box(st, b) for b in BUTTONS}
    parts = [sprite_box(st, n) for n in ("colortruck", "Tanker") + geo.WHEELS]
    for b in BUTTONS:
        box = boxes[b]
        expect(box[3] - box[1] >= 1.0 - 1e-6 and inside(box, VIEW_BELOW_BANNER),
               "%s: touch area %.2f tall, on screen below the banner" % (b, box[3] - box[1]))
        expect(not any(overlaps(box, p) for p in parts), "%s is clear of the truck" % b)
        expect(tuple(table[b]["scale"])[:2] == (0, 0), "%s waits at scale 0" % b)
    expect(not overlaps(boxes["home"], boxes["replay"]), "home and replay do not overlap")
    expect(all(table["confetti%d" % n]["particles"]["playOnAwake"] for n in (1, 2, 3)),
           "the confetti falls from the start")
    return len(checks.fails)


def main():
    ac.station("final_layout.json", "Final", OUT, check, scenes, debug, sheet_skip=())


if __name__ == "__main__":
    main()
