#!/usr/bin/env python3
"""Checks the interior station's layout (tools/art/interior_layout.json) and renders the
scene at each phase of its chain, a debug view of the placing squares and touch areas, and a
sheet of every image.  Usage: python3 tools/art/compose_interior.py [outdir]   (default
/tmp/interior_art)
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402
import interior_geometry as geo  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/interior_art"
PARTS = ["part%d" % n for n in range(1, 21)]
GRAB_MARGIN = 0.4  # a part must be dragged at least this far before it can count as placed


def offer(st, name):
    st.set(name, pos=geo.OFFER)


def placed(st, names):
    for n in names:
        st.set(n + "a", alpha=1).set(n, alpha=0)


def hold(st, name, world_xy):
    """The part under the finger at a world point, its outline at half opacity."""
    px, py, _ = st.world("parts")
    st.set(name, pos=(world_xy[0] - px, world_xy[1] - py, 0))
    st.t[name]["order"] = geo.HELD_ORDER
    st.set(name + "a", alpha=0.5)


def guides_at(st, t):
    """The guide lines a fraction t of the way through their run."""
    for name, _, target, degrees, _ in geo.GUIDES:
        sx, sy = geo.guide_start(target, degrees)
        st.set(name, pos=(sx + (target[0] - sx) * t, sy + (target[1] - sy) * t, 0))


def scenes(table, order):
    st = ac.State(table, order)
    st.t["loadingscene"]["active"] = True
    st.t["bar"]["size"] = [3.0, 0.31]
    yield "00_loading.png", st
    st = ac.State(table, order)
    st.t["loadingscene"]["active"] = False
    yield "01_empty.png", st
    for k in (1, 3, 11, 14, 18):
        st = ac.State(table, order)
        st.t["loadingscene"]["active"] = False
        placed(st, PARTS[:k - 1])
        offer(st, PARTS[k - 1])
        guides_at(st, 0.5)
        yield "%02d_offer_part%d.png" % (k + 1, k), st
    st = ac.State(table, order)
    st.t["loadingscene"]["active"] = False
    placed(st, PARTS[:5])
    tx, ty, _ = st.world("part6a")
    hold(st, "part6", (tx - 1.0, ty + 1.2))
    yield "10_held_part6.png", st
    st = ac.State(table, order)
    st.t["loadingscene"]["active"] = False
    placed(st, PARTS[:12])
    tx, ty, _ = st.world("part13a")
    hold(st, "part13", (tx + 0.9, ty + 0.6))
    yield "11_held_part13.png", st
    st = ac.State(table, order)
    st.t["loadingscene"]["active"] = False
    placed(st, PARTS)
    st.set("next", scale=1)
    yield "12_finished.png", st


def debug(table, order):
    st = ac.State(table, order)
    st.t["loadingscene"]["active"] = False
    for n in PARTS:
        st.set(n + "a", alpha=0.35)
        x, y, _ = st.world(n + "a")
        st.box(x, y, 2 * geo.REACH, 2 * geo.REACH, (80, 255, 120))
        st.box(x, y, 0.12, 0.12, (80, 255, 120))
    sx, sy = geo.SPOT
    for n in PARTS:
        w, h, _ = geo.touch_size(st.t[n]["size"])
        st.box(sx, sy, w, h, (0, 200, 255))
    return st


def check(table, order):
    """Prints the facts the station relies on; returns the number of failures."""
    checks = ac.Checks()
    expect = checks.expect

    st = ac.State(table, order)
    sx, sy = geo.SPOT
    wx, wy, _ = st.world("parts")
    expect(abs(wx + geo.OFFER[0] - sx) < 1e-6 and abs(wy + geo.OFFER[1] - sy) < 1e-6,
           "the controller's local (0, 0.9, 1) under 'parts' is the spot (%.2f, %.2f)" % (sx, sy))
    waiting = []
    for n in PARTS:
        o = st.t[n]
        expect(o.get("tag") == "InteriorParts" and "touch" in o, "%s: tag InteriorParts and a touch area" % n)
        expect(ac.outside(ac.sprite_box(st, n)), "%s waits out of view" % n)
        x, y, z = st.world(n)
        w, h, d = o["touch"]["size"]
        waiting.append((x - w / 2, y - h / 2, z - d / 2, x + w / 2, y + h / 2, z + d / 2))
    clash = [(PARTS[a], PARTS[b]) for a in range(20) for b in range(a + 1, 20)
             if all(waiting[a][i] < waiting[b][i + 3] and waiting[b][i] < waiting[a][i + 3] for i in range(3))]
    expect(not clash, "no two waiting parts' touch areas overlap (they wait at different depths)")
    for n in PARTS:
        st = ac.State(table, order)
        offer(st, n)
        b = ac.sprite_box(st, n)
        w, h = b[2] - b[0], b[3] - b[1]
        tw, th, _ = st.t[n]["touch"]["size"]
        expect(ac.inside(b) and tw >= w - 1e-6 and th >= h - 1e-6 and th >= geo.MIN_TOUCH and tw >= geo.MIN_TOUCH,
               "%s offered lies in view; touch area %.2f x %.2f covers its %.2f x %.2f and is at least 1 "
               "each way" % (n, tw, th, w, h))
        tb = ac.sprite_box(st, n + "a")
        expect(ac.inside(tb), "%sa lies in view" % n)
        ox, oy, _ = st.world(n + "a")
        dx, dy = abs(sx - ox), abs(sy - oy)
        expect(max(dx, dy) >= geo.REACH + GRAB_MARGIN,
               "%s offered is outside its placing square by %.2f (at least %.1f)" % (n, max(dx, dy) - geo.REACH, GRAB_MARGIN))
        # the child can reach the outline: the part's centre can be brought to it within the view
        expect(-7.5 < ox < 7.5 and -5 < oy < 5, "%sa's centre is within reach" % n)
    st = ac.State(table, order)
    outl = [ac.sprite_box(st, n + "a") for n in PARTS]
    clash = [(PARTS[a], PARTS[b]) for a in range(20) for b in range(a + 1, 20) if ac.overlaps(outl[a], outl[b], 0.02)]
    expect(not clash, "no two outlines overlap %s" % (clash or ""))
    imgs = [st.t[n]["image"] for n in PARTS]
    expect(len(set(imgs)) == 20, "every part has its own picture")
    nb = ac.sprite_box(st, "next")
    expect(ac.inside(nb) and not any(ac.overlaps(nb, o) for o in outl), "the next button stands clear of every outline")
    for name, comp, target, degrees, _ in geo.GUIDES:
        x, y, _ = st.world(name)
        step = math.hypot(target[0] - x, target[1] - y)
        expect(abs(step - geo.GUIDE_STEP) < 1e-3, "%s's run to (%.2f, %.2f) is one chevron step (%.3f)" %
               (name, target[0], target[1], step))
        if comp == "line3indicating":
            expect(abs(y - target[1]) < 1e-6, "line3 runs level, at its own height")
        expect(ac.inside(ac.sprite_box(st, name)), "%s lies in view" % name)
    return len(checks.fails)


if __name__ == "__main__":
    ac.station("interior_layout.json", "Interior", OUT, check, scenes, debug)
