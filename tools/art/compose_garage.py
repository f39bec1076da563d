#!/usr/bin/env python3
"""Checks the garage's layout (tools/art/garage_layout.json) and renders it with trucks parked,
dressed in a few sets of choices, on each of its three levels, the empty garage with its hint,
a debug view of the touch areas, and a sheet of its images.
Usage: python3 tools/art/compose_garage.py [outdir]   (default /tmp/garage_art)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402
import garage_geometry as geo  # noqa: E402
import truck_geometry as tg  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/garage_art"
BUTTONS = ("home", "BackBtn", "NextBtn")
SPOTS = range(1, geo.PAGES * geo.BAYS + 1)
VIEW_BELOW_BANNER = (-7.5, -5.0, 7.5, geo.BANNER_BOTTOM)

inside, overlaps, sprite_box = ac.inside, ac.overlaps, ac.sprite_box

# (colour, tanker, rims, sticker, glass) of some trucks a child may have built
LOOKS = [(1, 1, 1, 5, 2), (2, 3, 3, 2, 4), (3, 4, 4, 6, 3), (4, 2, 2, 3, 1), (1, 4, 3, 1, 1), (2, 2, 4, 4, 2),
         (3, 1, 2, 5, 4), (4, 3, 1, 6, 3), (2, 4, 2, 1, 2), (1, 3, 4, 2, 3), (4, 1, 3, 4, 4), (3, 2, 1, 3, 1)]


def touch_box(st, name):
    """World box of an object's touch area: its BoxVolume through the object's world scale, or
    its sprite's size in the world (the button template)."""
    o = st.t[name]
    if "touch" in o:
        (cx, cy, _), (w, h, _) = o["touch"]["center"], o["touch"]["size"]
        sx, sy = ac.art_layout.world_scale(name, st.t)
        x, y, _ = ac.art_layout.to_world(name, (cx, cy, 0), st.t)
        return (x - w * sx / 2, y - h * sy / 2, x + w * sx / 2, y + h * sy / 2)
    x, y, _ = st.world(name)
    w, h = st.drawn_size(name)
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def page_of_key(table, name):
    """The page (0 .. 2) an object under "Objs" belongs to, None for others."""
    while table[name]["parent"]:
        if table[name]["parent"] == "Objs":
            return int(name[len("page"):]) - 1
        name = table[name]["parent"]
    return None


def parked(table, order, page, trucks):
    """The garage showing `page`, with `trucks` (spot -> looks) parked and shown as the garage
    shows them; the levels that stand outside the window are left out (the mask hides them)."""
    st = ac.State(table, order)
    st.set("Objs", pos=(geo.OBJS_AT[0], geo.objs_y_showing(page), 0))
    for name in order:
        p = page_of_key(table, name)
        if p is not None and p != page and "image" in table[name]:
            st.set(name, alpha=0)
    for k, (colour, tanker, rims, sticker, glass) in trucks.items():
        for part, kind, n in (("colortruck", "colortruck", colour), ("Tanker", "Tanker", tanker),
                              ("Sticker", "Sticker", sticker), ("Glass", "Glass", glass),
                              ("Rim1", "Rim", rims), ("Rim2", "Rim", rims), ("Rim3", "Rim", rims)):
            st.t[geo.part_key(k, part)]["image"] = tg.image(kind, n)
        for part in geo.TRUCK_PARTS:
            if geo.bay_of(k)[0] == page:
                st.set(geo.part_key(k, part), alpha=1)
    return st


def dim(st, name):
    st.t[name]["colour"] = [1, 1, 1, 0.4]
    return st


def scenes(table, order):
    full = {k: LOOKS[(k - 1) % len(LOOKS)] for k in SPOTS}
    empty = ac.State(table, order)
    empty.t["emptyHint"]["active"] = True
    yield "00_empty.png", dim(empty, "BackBtn")
    yield "01_level1_full.png", dim(parked(table, order, 0, full), "BackBtn")
    yield "02_level2_full.png", parked(table, order, 1, full)
    yield "03_level3_full.png", dim(parked(table, order, 2, full), "NextBtn")
    yield "04_three_trucks.png", dim(parked(table, order, 0, {k: LOOKS[k] for k in (1, 2, 3)}), "BackBtn")
    yield "05_level2_seven.png", parked(table, order, 1, {k: LOOKS[k % len(LOOKS)] for k in range(1, 8)})


def debug(table, order):
    st = parked(table, order, 0, {k: LOOKS[(k - 1) % len(LOOKS)] for k in SPOTS})
    for b in BUTTONS:
        x0, y0, x1, y1 = touch_box(st, b)
        st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (0, 200, 255))
    for k in range(1, geo.BAYS + 1):
        x0, y0, x1, y1 = touch_box(st, geo.truck_name(k))
        st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (255, 80, 200))
    x0, y0, x1, y1 = touch_box(st, "bgGarage")
    st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (255, 200, 0))
    x0, y0, x1, y1 = geo.WINDOW_BOX
    st.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, (80, 255, 80))
    return st


def check(table, order):
    """Prints the facts the garage relies on; returns the number of failures."""
    checks = ac.Checks()
    expect = checks.expect
    for p in range(geo.PAGES):
        st = parked(table, order, p, {})
        boxes = {}
        for k in SPOTS:
            if geo.bay_of(k)[0] != p:
                continue
            truck = geo.truck_name(k)
            boxes[k] = box = touch_box(st, truck)
            body = [sprite_box(st, geo.part_key(k, n)) for n in ("colortruck", "Tanker", "wheel1", "wheel3")]
            reach = (min(b[0] for b in body), min(b[1] for b in body), max(b[2] for b in body),
                     max(b[3] for b in body))
            bay = sprite_box(st, geo.spot_name(k))
            expect(box[3] - box[1] >= 1.0 - 1e-6, "%s: touch area %.2f x %.2f (at least 1 tall)"
                   % (truck, box[2] - box[0], box[3] - box[1]))
            expect(inside(reach, box), "%s: its touch area covers the whole truck" % truck)
            expect(inside(reach, bay) and inside(box, bay), "%s: the truck (x %.2f .. %.2f) and its touch area "
                   "stay inside bay %d (x %.2f .. %.2f)" % (truck, reach[0], reach[2], k, bay[0], bay[2]))
            expect(inside(box, geo.WINDOW_BOX), "%s: its touch area lies inside the parking window on page %d"
                   % (truck, p))
            length = reach[2] - reach[0]
            expect(abs(length - 9.3 * geo.TRUCK_SCALE) < 0.05, "%s is %.2f long" % (truck, length))
            for part in geo.TRUCK_PARTS:
                o = table[geo.part_key(k, part)]
                expect(o.get("maskInteraction") == 1 and o["colour"][3] == 0,
                       "%s/%s starts hidden and shows only inside the window" % (truck, part))
            for i in (1, 2, 3):
                rim = table[geo.part_key(k, "Rim%d" % i)]
                expect(rim["parent"] == geo.part_key(k, "wheel%d" % i) and tuple(rim["position"]) == (0, 0, 0),
                       "%s: Rim%d sits on the hub of wheel%d" % (truck, i, i))
        for a in boxes:
            for b in boxes:
                if a < b:
                    expect(not overlaps(boxes[a], boxes[b]), "page %d: truck%d and truck%d do not overlap" % (p, a, b))
        for k in boxes:
            expect(not any(overlaps(touch_box(st, b), boxes[k]) for b in BUTTONS),
                   "page %d: truck%d is clear of the buttons" % (p, k))
        # the page above the shown one stands over the window, hidden: the front's touch area is
        # in front of its trucks there
        guard = touch_box(st, "bgGarage")
        for k in SPOTS:
            if geo.bay_of(k)[0] == p - 1:
                box = touch_box(st, geo.truck_name(k))
                expect(inside(box, guard), "page %d shown: hidden truck%d above the window lies behind the "
                       "front's touch area" % (p, k))
    st = ac.State(table, order)
    for b in BUTTONS:
        box = touch_box(st, b)
        expect(box[3] - box[1] >= 1.2 - 1e-6 and inside(box, VIEW_BELOW_BANNER),
               "%s: touch area %.2f tall, on screen below the banner" % (b, box[3] - box[1]))
        expect(table[b]["position"][2] < table["bgGarage"]["touch"]["center"][2],
               "%s is nearer the camera than the front's touch area" % b)
        expect(not overlaps(box, geo.WINDOW_BOX), "%s is beside the parking window, not over it" % b)
    for a in BUTTONS:
        for b in BUTTONS:
            if a < b:
                expect(not overlaps(touch_box(st, a), touch_box(st, b)), "%s and %s do not overlap" % (a, b))
    for p in range(geo.PAGES):
        o = table["page%d" % (p + 1)]
        expect(o["parent"] == "Objs" and o["position"][1] == -5.0 * p, "page%d at local y %.0f" % (p + 1, -5 * p))
    expect(table["emptyHint"].get("active") is False, "emptyHint starts inactive")
    return len(checks.fails)


def main():
    ac.station("garage_layout.json", "Garage", OUT, check, scenes, debug, sheet_skip=("bg_", "level"))


if __name__ == "__main__":
    main()
