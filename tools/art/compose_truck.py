#!/usr/bin/env python3
"""Checks that the truck's looks fit its geometry and renders dressed trucks to look at: every
body colour with every window, sticker, rim set and tanker body laid over it at the places
truck_geometry gives, plus sheets of all the looks and buttons.
Usage: python3 tools/art/compose_truck.py [outdir]   (default /tmp/truck_art)
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402
import art_names  # noqa: E402
import truck_geometry as tg  # noqa: E402
import truck_looks as tl  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/truck_art"


def truck(table, order, origin, body, glass, sticker, rim, tanker, tag=""):
    """Adds one dressed truck (objects named with `tag`) with its origin at world `origin`."""
    def add(name, image, centre, size, z):
        key = name + tag
        table[key] = {"name": key, "parent": None, "position": [centre[0], centre[1], 0],
                      "image": image, "size": list(size), "order": z}
        order.append(key)

    add("shadow", tg.SHADOW_IMAGE, (origin[0] + tg.SHADOW_AT[0], origin[1]), tg.SHADOW_SIZE, 5)
    add("colortruck", tg.image("colortruck", body), tg.place("colortruck", origin), tg.BODY_SIZE,
        tg.ORDER["colortruck"])
    add("Glass", tg.image("Glass", glass), tg.place("Glass", origin), tg.GLASS_SIZE, tg.ORDER["Glass"])
    if sticker:
        add("Sticker", tg.image("Sticker", sticker), tg.place("Sticker", origin), tg.STICKER_SIZE,
            tg.ORDER["Sticker"])
    if tanker:
        add("Tanker", tg.image("Tanker", tanker), tg.place("Tanker", origin), tg.TANKER_SIZE, tg.ORDER["Tanker"])
    for i in (1, 2, 3):
        c = tg.place("Rim%d" % i, origin)
        add("tyre%d" % i, tg.TYRE_IMAGE, c, tg.TYRE_SIZE, tg.ORDER["tyre"])
        add("Rim%d" % i, tg.image("Rim", rim), c, tg.RIM_SIZE, tg.ORDER["Rim"])


def svg_size(path):
    with open(art_names.svg_path(path)) as f:
        head = f.read(300)
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', head)
    return float(m.group(1)) / 100, float(m.group(2)) / 100


def check():
    checks = ac.Checks()
    expect = checks.expect

    for path in tl.images():
        expect(os.path.exists(art_names.svg_path(path)), "%s is drawn" % path)
    for kind, size, numbers in (("colortruck", tg.BODY_SIZE, range(0, tl.COLOUR_COUNT + 1)),
                                ("Glass", tg.GLASS_SIZE, range(0, tl.GLASS_COUNT + 1)),
                                ("Sticker", tg.STICKER_SIZE, range(1, tl.STICKER_COUNT + 1)),
                                ("Rim", tg.RIM_SIZE, range(0, tl.RIM_COUNT + 1)),
                                ("Tanker", tg.TANKER_SIZE, range(1, tl.TANKER_COUNT + 1))):
        for n in numbers:
            w, h = svg_size(tg.image(kind, n))
            expect(abs(w - size[0]) < 0.011 and abs(h - size[1]) < 0.011,
                   "%r is %.2f x %.2f as placed" % (tg.image(kind, n), w, h))
    gx0, gy0, gx1, gy1 = tg.GLASS_BOX
    expect(all(gx0 <= x <= gx1 and gy0 <= y <= gy1 for x, y in tg.WINDOW), "the window lies in the glass box")
    sx, sy = tg.STICKER_AT
    expect(sy + tg.STICKER_SIZE[1] / 2 < tg.WINDOW[0][1] and sx - tg.STICKER_SIZE[0] / 2 > tg.CAB_X[0],
           "the sticker sits on the door below the window")
    tx0, _, tx1, _ = tg.TANKER_BOX
    expect(tx1 < tg.STACK_X and tx0 > tg.BODY_BOX[0], "the tanker lies between the tail and the stack")
    for i in (1, 2, 3):
        expect(tg.offset("Rim%d" % i) == tg.wheel(i), "Rim%d sits on wheel %d's hub" % (i, i))
    gap = (tg.WHEEL_X[1] + tg.TYRE_SIZE[0] / 2, tg.WHEEL_X[2] - tg.TYRE_SIZE[0] / 2)
    print("      open space under the frame between the wheels: x %.2f .. %.2f, below y %.2f"
          % (gap[0], gap[1], tg.FRAME_Y[0]))
    return len(checks.fails)


def main():
    os.makedirs(OUT, exist_ok=True)
    if check():
        print("some checks failed")
    exe = ac.renderer(OUT)
    # every body colour, dressed in turn with each choice (choice numbers cycle)
    looks = [(0, 0, 0, 0, 0), (1, 1, 1, 1, 1), (2, 2, 2, 2, 2), (3, 3, 3, 3, 3), (4, 4, 4, 4, 4),
             (1, 2, 5, 3, 4), (3, 4, 6, 1, 2), (2, 3, 4, 4, 3), (4, 1, 3, 2, 1), (0, 0, 6, 0, 0)]
    for page in range(0, len(looks), 4):
        table, order = {}, []
        for k, look in enumerate(looks[page:page + 4]):
            col, row = k % 2, k // 2
            truck(table, order, (-5.0 + col * 10.0, 0.5 - row * 6.0), *look, tag="_%d" % k)
        st = ac.State(table, order)
        ac.render(st, exe, OUT, "truck_looks_%d.png" % (page // 4), 0.3, -0.5, 6.8)
    # one big truck to check the overlays' fit
    table, order = {}, []
    truck(table, order, (-0.3, -2.0), 2, 1, 1, 2, 1)
    ac.render(ac.State(table, order), exe, OUT, "truck_big.png", 0.0, 0.2, 2.6)
    ac.sheet("Looks", OUT, "sheet_looks.png")


if __name__ == "__main__":
    main()
