#!/usr/bin/env python3
"""Checks the engine station's layout (tools/art/engine_layout.json) and renders the scene at
each phase of its chain, a debug view of the placing squares, touch areas and the bottle's
drop zone, and a sheet of every image.
Usage: python3 tools/art/compose_engine.py [outdir]   (default /tmp/engine_art)
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402
import engine_geometry as geo  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/engine_art"
ENG = ["engpart%d" % n for n in range(1, 13)]
PART = ["part%d" % n for n in range(1, 13)]
VIEW = ac.VIEW


def new(table, order):
    return ac.State(table, order)


def offer(st, name):
    st.set(name, alpha=1)
    st.t[name]["colour"] = [1, 1, 1, 1]


def placed(st, names):
    for n in names:
        st.set(n + "a", alpha=1).set(n, alpha=0)


def hold(st, name, world_xy):
    """The part under the finger at a world point, its outline at half opacity."""
    parent = st.t[name]["parent"]
    px, py, _ = st.world(parent) if parent else (0, 0, 0)
    st.set(name, pos=(world_xy[0] - px, world_xy[1] - py, 0))
    st.t[name]["order"] = 60
    st.t[name]["colour"] = [1, 1, 1, 1]
    st.set(name + "a", alpha=0.5)


def grid2_phase(st):
    st.set("popup", scale=1).set("grid2", pos=geo.GRID2_IN)
    st.t["grid2Check"]["active"] = True


def grid1_phase(st):
    st.set("popup", pos=geo.POPUP_OUT, scale=1).set("grid2", pos=geo.GRID_OUT).set("grid", pos=geo.GRID1_IN)
    st.t["grid1Check"]["active"] = True


def scenes(table, order):
    yield "00_start.png", new(table, order)
    st = new(table, order)
    grid2_phase(st)
    offer(st, "engpart1")
    yield "01_grid2_first.png", st
    st = new(table, order)
    grid2_phase(st)
    placed(st, ENG[:4])
    tx, ty, _ = st.world("engpart5a")
    hold(st, "engpart5", (tx - 0.8, ty - 0.5))
    yield "02_grid2_held.png", st
    st = new(table, order)
    grid2_phase(st)
    placed(st, ENG)
    yield "03_grid2_done.png", st
    st = new(table, order)
    grid1_phase(st)
    placed(st, ENG)
    offer(st, "part1")
    yield "04_grid1_first.png", st
    st = new(table, order)
    grid1_phase(st)
    placed(st, ENG + PART[:7])
    tx, ty, _ = st.world("part8a")
    hold(st, "part8", (tx + 1.5, ty + 0.4))
    yield "05_grid1_held.png", st
    st = new(table, order)
    grid1_phase(st)
    placed(st, ENG + PART)
    st.set("grid", pos=geo.GRID_OUT).set("bottle", pos=geo.BOTTLE_IN)
    yield "06_bottle_in.png", st
    rig = geo.BOTTLE_RIG
    st = new(table, order)
    grid1_phase(st)
    placed(st, ENG + PART)
    st.set("grid", pos=geo.GRID_OUT)
    # finger on the bottle's middle over the tank: its origin is 0.5 left of and 0.9 below it
    st.set("bottle", pos=(geo.TANK[0] - 0.5 - rig[0], geo.TANK[1] + 0.1 - 0.9, 0)).set("Arrow", alpha=1)
    st.t["bottle"]["order"] = 60
    yield "07_bottle_held.png", st
    st = new(table, order)
    grid1_phase(st)
    placed(st, ENG + PART)
    st.set("grid", pos=geo.GRID_OUT).set("bottle", pos=geo.BOTTLE_SET, turn=geo.BOTTLE_TIP)
    wx, wy, _ = st.world("water")
    for k in range(6):
        st.extra("Engine/water_drop", wx - 0.02 * k, wy - 0.08 - 0.07 * k, 0.2, 0.2, 55)
    yield "08_pouring.png", st
    st = new(table, order)
    grid1_phase(st)
    placed(st, ENG + PART)
    st.set("grid", pos=geo.GRID_OUT)
    for n in ("wire1", "wire2", "cover1", "cover2", "next"):
        st.set(n, scale=1)
    yield "09_finished.png", st
    st.t["rateUsBox"]["active"] = True
    yield "10_rateus.png", st


def debug(table, order):
    st = new(table, order)
    grid2_phase(st)
    st.set("grid", pos=geo.GRID1_IN)
    for n in ENG + PART:
        st.set(n + "a", alpha=0.35)
    for n in ENG:
        x, y, _ = st.world(n + "a")
        st.box(x, y, 1.0, 1.0, (255, 220, 0))  # open square of side 2 x 0.5
    for n in PART:
        x, y, _ = st.world(n + "a")
        st.box(x, y, 2.0, 2.0, (80, 255, 120))  # open square of side 2 x 1.0
    for n in ENG + PART:
        x, y, _ = st.world(n)
        st.box(x, y, geo.TOUCH[0], geo.TOUCH[1], (0, 200, 255))
    x0, y0, x1, y1 = geo.DROP_ZONE
    st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (255, 80, 80))
    return st


inside, outside, overlaps, sprite_box = ac.inside, ac.outside, ac.overlaps, ac.sprite_box


def check(table, order):
    """Prints the facts the controller's constants rely on; returns the number of failures."""
    checks = ac.Checks()
    expect = checks.expect

    for grid, place in (("grid2", geo.GRID2_IN), ("grid", geo.GRID1_IN)):
        st = new(table, order)
        expect(outside(sprite_box(st, grid)), "%s waits off screen at (-7, -0.12, 1)" % grid)
        st.set(grid, pos=place)
        b = sprite_box(st, grid)
        expect(inside(b, (VIEW[0] - 0.02, -5.5, VIEW[2], 5.5)) and b[0] < VIEW[0] + 0.02,
               "%s in at %s: x %.2f .. %.2f, flush with the left edge" % (grid, place, b[0], b[2]))
        names = ENG if grid == "grid2" else PART
        boxes = []
        for n in names:
            pb = sprite_box(st, n)
            w, h = pb[2] - pb[0], pb[3] - pb[1]
            expect(inside(pb) and h >= 1.0 - 1e-6, "%s rests on screen, %.2f x %.2f (at least 1 tall)" % (n, w, h))
            x, y, _ = st.world(n)
            boxes.append((x - geo.TOUCH[0] / 2, y - geo.TOUCH[1] / 2, x + geo.TOUCH[0] / 2, y + geo.TOUCH[1] / 2))
            expect(geo.TOUCH[0] >= w and geo.TOUCH[1] >= h, "%s's touch area covers its sprite" % n)
        overlap = [(a, b) for a in range(12) for b in range(a + 1, 12) if overlaps(boxes[a], boxes[b])]
        expect(not overlap, "%s: no two touch areas overlap" % grid)
    st = new(table, order)
    st.set("popup", pos=geo.POPUP_OUT)
    expect(outside(sprite_box(st, "popup")), "popup at its leaving place (10, 0, 1) is off screen")
    st = new(table, order)
    expect(inside(sprite_box(st, "popup")), "popup stands fully on screen")
    tol = {"engpart": 0.5, "part": 1.0}
    for names, other_grid in ((ENG, "grid2"), (PART, "grid")):
        st = new(table, order)
        grid2_phase(st)
        st.set("grid", pos=geo.GRID1_IN)
        t = tol["engpart" if names is ENG else "part"]
        for n in names:
            tb = sprite_box(st, n + "a")
            x, y, _ = st.world(n)
            ox, oy, _ = st.world(n + "a")
            expect(inside(tb) and tb[0] > -4.5, "%sa lies on screen right of the grid (x from %.2f)" % (n, tb[0]))
            expect(abs(x - ox) >= t or abs(y - oy) >= t, "%s waits outside its placing square" % n)
        outl = [sprite_box(st, n + "a") for n in names]
        clash = [(names[a], names[b]) for a in range(12) for b in range(a + 1, 12) if overlaps(outl[a], outl[b], 0.01)]
        expect(not clash, "outlines do not overlap each other %s" % (clash or ""))
    st = new(table, order)
    expect(outside(sprite_box(st, "bottle")), "bottle waits off screen at (7, -0.13, 1)")
    st.set("bottle", pos=geo.BOTTLE_IN)
    expect(inside(sprite_box(st, "bottle")), "bottle in at (3.53, -0.13, 1) is on screen")
    x0, y0, x1, y1 = geo.DROP_ZONE
    ox, oy = geo.TANK[0] - 0.5, geo.TANK[1] + 0.1 - 0.9
    expect(x0 < ox < x1 and y0 < oy < y1, "the bottle's middle over the tank puts its origin "
           "(%.2f, %.2f) into the drop zone" % (ox, oy))
    bx, by, _ = st.world("bottle")
    expect(not (x0 < bx < x1 and y0 < by < y1), "the bottle does not count as dropped on arrival")
    st.set("bottle", pos=geo.BOTTLE_SET)
    sx, sy, _ = st.world("bottle")
    a = math.radians(geo.BOTTLE_TIP)
    nx, ny = 0.5 * geo.BOTTLE_SIZE[0], geo.BOTTLE_SIZE[1]
    neck = (sx + nx * math.cos(a) - ny * math.sin(a), sy + nx * math.sin(a) + ny * math.cos(a))
    tank = sprite_box(st, "part12a")
    expect(tank[0] < neck[0] < tank[2] and neck[1] > tank[3],
           "tipped, the bottle's neck (%.2f, %.2f) is over the tank (x %.2f .. %.2f, top %.2f)" %
           (neck[0], neck[1], tank[0], tank[2], tank[3]))
    wx, wy, _ = st.world("water")
    expect(math.hypot(wx - neck[0], wy - neck[1]) < 0.15, "the water starts at the neck")
    return len(checks.fails)


def main():
    ac.station("engine_layout.json", "Engine", OUT, check, scenes, debug)


if __name__ == "__main__":
    main()
