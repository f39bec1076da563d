#!/usr/bin/env python3
"""Checks the paint station's layout (tools/art/paint_layout.json) and renders the scene at
each phase of its chain, a debug view of the touch areas, the machine's track and the painting
zone, and a sheet of the station's images.
Usage: python3 tools/art/compose_paint.py [outdir]   (default /tmp/paint_art)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402
import paint_geometry as geo  # noqa: E402
import truck_geometry as tg  # noqa: E402
import truck_looks as tl  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/paint_art"
POTS = ["colorbtn%d" % n for n in range(1, tl.COLOUR_COUNT + 1)]


def new(table, order):
    return ac.State(table, order)


def touch_box(st, name):
    """World box of an object's touch area: its own, the controller's for the machine, or a
    button's sprite size."""
    o = st.t[name]
    x, y, _ = st.world(name)
    if name == "color":  # the controller's area, grown to the whole picture
        w, h = geo.MACHINE_SIZE
    elif "touch" in o:
        c, (w, h, _) = o["touch"]["center"], o["touch"]["size"]
        x, y = x + c[0], y + c[1]
    else:
        w, h = o["size"]
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


inside, overlaps, sprite_box = ac.inside, ac.overlaps, ac.sprite_box


def mist(st, machine_x, colour, amount):
    """Spray puffs fanned out from the nozzle, as the nine effects draw them."""
    import math
    nx, ny = machine_x + geo.NOZZLE[0], geo.TRACK_Y + geo.NOZZLE[1]
    for k, d in enumerate(geo.SPRAY_DIRECTIONS):
        a = math.radians(d)
        for j in range(1, amount + 1):
            r = 0.6 * j
            size = 0.3 + 0.9 * j / (amount + 1)
            st.extra("Paint/spray", nx + r * math.cos(a), ny + r * math.sin(a), size, size, 60,
                     alpha=0.8 * (1 - j / (amount + 2)))
    return colour


def choosing(st):
    st.set("on", alpha=0.5)
    for n in POTS:
        st.set(n, alpha=1)


def painting(st, colour, alpha, machine_x):
    st.set("on", alpha=0.5)
    for n in POTS:
        st.set(n, alpha=0.5)
    st.t["colortruck"]["image"] = tg.image("colortruck", colour)
    st.t["cargoBox"]["image"] = tg.image("cargoBox", colour)
    st.set("cargoBox", alpha=alpha)
    st.set("colortruck", alpha=alpha).set("Arrow3", alpha=1).set("color", pos=(machine_x, geo.TRACK_Y, 0))
    mist(st, machine_x, colour, 4)


def scenes(table, order):
    yield "00_start.png", new(table, order)
    st = new(table, order)
    choosing(st)
    yield "01_choosing.png", st
    for colour, alpha, x, file in ((1, 0.1, geo.TRACK_X[0], "02_painting_red_start.png"),
                                   (1, 0.6, 3.0, "03_painting_red_half.png"),
                                   (3, 0.4, geo.TRACK_X[1], "04_painting_yellow_far_right.png")):
        st = new(table, order)
        painting(st, colour, alpha, x)
        yield file, st
    st = new(table, order)
    st.t["colortruck"]["image"] = tg.image("colortruck", 2)
    st.t["cargoBox"]["image"] = tg.image("cargoBox", 2)
    st.set("cargoBox", alpha=1)
    st.set("colortruck", alpha=1).set("next", scale=1)
    yield "05_painted_blue.png", st
    st = new(table, order)
    st.t["colortruck"]["image"] = tg.image("colortruck", 4)
    st.t["cargoBox"]["image"] = tg.image("cargoBox", 4)
    st.set("cargoBox", alpha=1)
    st.set("colortruck", alpha=1).set("next", scale=1)
    yield "06_painted_green.png", st


def debug(table, order):
    st = new(table, order)
    choosing(st)
    st.set("next", scale=1)
    for n in ["on", "color", "next"] + POTS:
        b = touch_box(st, n)
        st.box((b[0] + b[2]) / 2, (b[1] + b[3]) / 2, b[2] - b[0], b[3] - b[1], (0, 200, 255))
    x0, y0, x1, y1 = geo.PAINT_ZONE
    st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (255, 80, 80))
    t0, t1 = geo.TRACK_X
    st.box((t0 + t1) / 2, geo.TRACK_Y, t1 - t0 + geo.MACHINE_SIZE[0], geo.MACHINE_SIZE[1], (255, 220, 0))
    return st


def check(table, order):
    """Prints the facts the station relies on; returns the number of failures."""
    checks = ac.Checks()
    expect = checks.expect

    st = new(table, order)
    expect(st.t["color"]["parent"] is None and tuple(st.t["color"]["position"]) == geo.REST,
           "the machine is a root at its rest place %s, so local and world agree" % (geo.REST,))
    touch = geo.MACHINE_TOUCH["size"]
    expect(min(geo.MACHINE_SIZE) >= 1.25 and min(geo.MACHINE_SIZE) >= min(touch[:2]),
           "the machine's picture (%s x %s) is an eighth of the view, its touch area grown to it" % geo.MACHINE_SIZE)
    # the machine slides under the truck: between the middle and front tyres, under the frame
    tyres = [sprite_box(st, "wheel%d" % i) for i in (1, 2, 3)]
    frame_bottom = st.world("truck")[1] + tg.FRAME_Y[0]
    for x in (geo.TRACK_X[0], geo.REST[0], geo.TRACK_X[1]):
        st.set("color", pos=(x, geo.TRACK_Y, 0))
        cx0, cy0, cx1, cy1 = geo.MACHINE_CART
        mb = (x + cx0, geo.TRACK_Y + cy0, x + cx1, geo.TRACK_Y + cy1)
        clear = not any(overlaps(mb, t) for t in tyres)
        expect(clear and mb[3] < frame_bottom, "machine at x %.2f (%.2f .. %.2f, top %.2f) passes under "
               "the truck (frame bottom %.2f) without touching a tyre" % (x, mb[0], mb[2], mb[3], frame_bottom))
        expect(inside(sprite_box(st, "color")), "machine at x %.2f is on screen" % x)
    x0, y0, x1, y1 = geo.PAINT_ZONE
    painted = [x for x in (geo.TRACK_X[0], geo.REST[0], 3.47) if x0 < x < x1 and y0 < geo.TRACK_Y < y1]
    expect(len(painted) == 3 and not (geo.TRACK_X[1] < x1), "the track paints from x %.2f to 3.48; "
           "3.48 .. %.2f paints nothing" % (geo.TRACK_X[0], geo.TRACK_X[1]))
    rail = sprite_box(st, "track")
    expect(rail[0] <= geo.TRACK_X[0] + geo.MACHINE_CART[0] + 0.2 and rail[2] >= geo.TRACK_X[1] + geo.MACHINE_CART[2] - 0.2,
           "the rail (%.2f .. %.2f) runs the machine's whole travel" % (rail[0], rail[2]))
    # the overlays sit on the body exactly where truck_geometry puts them
    tx, ty, _ = st.world("truck")
    for name in ("colortruck", "truckBase", "cargoBox", "boxBase", "Glass", "Rim1", "Rim2", "Rim3"):
        want = tg.place(tg.BASES.get(name, (name,))[0], (tx, ty))
        got = st.world(name)[:2]
        expect(abs(got[0] - want[0]) < 1e-6 and abs(got[1] - want[1]) < 1e-6,
               "%s at world (%.3f, %.3f) as the truck geometry places it" % (name, got[0], got[1]))
    expect(inside(sprite_box(st, "colortruck")), "the whole truck is on screen")
    # touchables: at least 1 tall, on screen, their touch areas cover their sprites, none overlap
    st.set("next", scale=1)
    names = ["on", "color", "next"] + POTS
    boxes = {n: touch_box(st, n) for n in names}
    for n in names:
        b, s_ = boxes[n], sprite_box(st, n)
        expect(b[3] - b[1] >= 1.0 - 1e-6 and inside(b), "%s: touch area %.2f tall, on screen" % (n, b[3] - b[1]))
        expect(b[0] <= s_[0] + 1e-6 and b[1] <= s_[1] + 1e-6 and b[2] >= s_[2] - 1e-6 and b[3] >= s_[3] - 1e-6,
               "%s: its touch area covers its whole sprite" % n)
    clash = [(a, b) for i, a in enumerate(names) for b in names[i + 1:] if overlaps(boxes[a], boxes[b])]
    for x in (geo.TRACK_X[0], geo.TRACK_X[1]):
        st.set("color", pos=(x, geo.TRACK_Y, 0))
        mb = touch_box(st, "color")
        clash += [("color", n) for n in names if n != "color" and overlaps(mb, boxes[n])]
    expect(not clash, "no two touch areas overlap, wherever the machine is %s" % (clash or ""))
    expect(st.t["Arrow3"]["colour"][3] == 0 and st.t["colortruck"]["colour"][3] == 0,
           "Arrow3 and colortruck start transparent")
    expect(all(st.t[n]["colour"][3] == 0.5 and st.t[n]["button"].get("enabled") is False for n in POTS),
           "the colour pots start dimmed and switched off")
    expect(st.t["next"].get("scale") == [0, 0, 0] or tuple(table["next"]["scale"]) == (0, 0, 0),
           "next waits at scale 0")
    colors = table["Paint"]["controller"]["fields"]["colors"]
    expect(len(colors) == tl.COLOUR_COUNT == 4, "the controller gets four spray colours")
    return len(checks.fails)


def main():
    ac.station("paint_layout.json", "Paint", OUT, check, scenes, debug, sheet_skip=())


if __name__ == "__main__":
    main()
