#!/usr/bin/env python3
"""Checks the decoration station's layout (tools/art/decor_layout.json) and renders the scene
at each phase of its chain, a debug view of the touch areas and the crane's two places, and a
sheet of the station's images.
Usage: python3 tools/art/compose_decor.py [outdir]   (default /tmp/decor_art)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402
import decor_geometry as geo  # noqa: E402
import truck_geometry as tg  # noqa: E402
import truck_looks as tl  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/decor_art"
PAGES = {"glass": ["glassBtn%d" % n for n in range(1, tl.GLASS_COUNT + 1)],
         "stickers": ["stickerBtn%d" % n for n in range(1, tl.STICKER_COUNT + 1)],
         "tankers": ["tankerBtn%d" % n for n in range(1, tl.TANKER_COUNT + 1)]}
RIMS = ["rimBtn%d" % n for n in range(1, tl.RIM_COUNT + 1)]
ALWAYS = RIMS + ["switch", "next"]

inside, outside, overlaps, sprite_box = ac.inside, ac.outside, ac.overlaps, ac.sprite_box


def touch_box(st, name):
    """World box of a button's touch area: its sprite's size in the world (the button template)."""
    x, y, _ = st.world(name)
    w, h = st.drawn_size(name)
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def new(table, order):
    """The scene once loading is over: the panel in place, the loading cover gone."""
    st = ac.State(table, order)
    return st.set("Grid", pos=geo.GRID_AT).set("loadingscene", scale=0)


def page(st, grid):
    for g in PAGES:
        st.t[g]["active"] = g == grid
    return st


def look(st, name, kind, n):
    st.t[name]["image"] = tg.image(kind, n)
    return st.set(name, alpha=1)


def dressed(st, glass=None, sticker=None, rims=None):
    if glass:
        look(st, "Glass", "Glass", glass)
    if sticker:
        look(st, "Sticker", "Sticker", sticker)
    if rims:
        for i in (1, 2, 3):
            look(st, "Rim%d" % i, "Rim", rims)
    return st


def burst(st, name, n=14, spread=(1.0, 0.6)):
    """A few star particles around an effect's place, as its burst throws them."""
    import math
    x, y, _ = st.world(name)
    for k in range(n):
        a = 2 * math.pi * k / n
        st.extra("UI/star_particle", x + spread[0] * math.cos(a), y + spread[1] * math.sin(a), 0.3, 0.3, 75)


def rail_at(st, local_x):
    return st.set("rail", pos=(local_x, geo.RAIL_IN[1], geo.RAIL_IN[2]))


def scenes(table, order):
    loading = ac.State(table, order)
    loading.t["bar"]["size"] = [3.8, 0.31]
    yield "00_loading.png", loading
    yield "01_start_windows.png", new(table, order)
    st = dressed(new(table, order), glass=2)
    burst(st, "hit4", 18, (3.5, 1.4))
    yield "02_window_chosen.png", st
    st = dressed(page(new(table, order), "stickers"), glass=2, sticker=5, rims=1)
    for i in (1, 2, 3):
        burst(st, "hit%d" % i, 8, (0.6, 0.6))
    yield "03_stickers_and_rims.png", st
    yield "04_tankers_page.png", dressed(page(new(table, order), "tankers"), glass=2, sticker=5, rims=1)
    st = dressed(page(new(table, order), "tankers"), glass=2, sticker=5, rims=1)
    look(st, "dummy", "Tanker", 4)
    for n in PAGES["tankers"]:
        st.set(n, alpha=0.5)
    yield "05_tanker_lowering.png", rail_at(st, (geo.RAIL_IN[0] + geo.RAIL_OUT[0]) / 2)
    st = dressed(page(new(table, order), "tankers"), glass=2, sticker=5, rims=1)
    look(st, "Tanker", "Tanker", 4)
    st.set("cargoBox", alpha=0)  # the tanker took the cargo box's place
    for n in PAGES["tankers"]:
        st.set(n, alpha=0.5)
    yield "06_tanker_fitted.png", rail_at(st, geo.RAIL_IN[0])
    for glass, sticker, rims, tanker, colour, file in ((3, 1, 2, 1, 2, "07_done_blue.png"),
                                                       (4, 6, 4, 3, 3, "08_done_yellow.png"),
                                                       (1, 2, 3, 2, 1, "09_done_red.png")):
        st = dressed(page(new(table, order), "glass"), glass, sticker, rims)
        look(st, "Tanker", "Tanker", tanker)
        look(st, "dummy", "Tanker", tanker)
        look(st, "colortruck", "colortruck", colour)
        st.set("cargoBox", alpha=0)
        yield file, st.set("next", scale=geo.NEXT_SHOWN)


def debug(table, order):
    st = page(new(table, order), "stickers").set("next", scale=geo.NEXT_SHOWN).set("dummy", alpha=0.5)
    for n in PAGES["stickers"] + ALWAYS:
        b = touch_box(st, n)
        st.box((b[0] + b[2]) / 2, (b[1] + b[3]) / 2, b[2] - b[0], b[3] - b[1], (0, 200, 255))
    for local_x in (geo.RAIL_IN[0], geo.RAIL_OUT[0]):
        rail_at(st, local_x)
        b = sprite_box(st, "dummy")
        st.box((b[0] + b[2]) / 2, (b[1] + b[3]) / 2, b[2] - b[0], b[3] - b[1], (255, 80, 80))
    return st


def check(table, order):
    """Prints the facts the station relies on; returns the number of failures."""
    checks = ac.Checks()
    expect = checks.expect
    st = new(table, order)

    # the overlays sit on the body exactly where truck_geometry puts them
    tx, ty, _ = st.world("truck")
    for name in ("cargoBox", "colortruck", "Glass", "Sticker", "Tanker", "Rim1", "Rim2", "Rim3"):
        want, got = tg.place(name, (tx, ty)), st.world(name)[:2]
        size = tg.OVERLAYS[name][1]
        expect(abs(got[0] - want[0]) < 1e-6 and abs(got[1] - want[1]) < 1e-6 and
               tuple(st.drawn_size(name)) == tuple(size),
               "%s at world (%.3f, %.3f), %s x %s, as the truck geometry places it" % (name, *got, *size))
    for i in (1, 2, 3):
        expect(st.world("hit%d" % i) == st.world("Rim%d" % i), "hit%d is at Rim%d" % (i, i))
    expect(st.world("hit4")[:2] == st.world("colortruck")[:2], "hit4 is on the middle of the truck")
    expect(inside(sprite_box(st, "colortruck")) and inside(sprite_box(st, "Tanker")), "the whole truck is on screen")
    panel = sprite_box(st, "Grid")
    truck = sprite_box(st, "colortruck")
    expect(inside(panel) and truck[2] < panel[0], "the panel (x %.2f .. %.2f) is on screen, right of the "
           "truck's nose (x %.2f)" % (panel[0], panel[2], truck[2]))
    start = sprite_box(ac.State(table, order), "Grid")
    expect(outside(start), "the panel waits off screen (x %.2f .. %.2f) until it slides in" % (start[0], start[2]))

    # the crane: in, the dummy covers the tanker; out, it waits above the truck under the beam
    rail_at(st, geo.RAIL_IN[0])
    expect(tuple(round(v, 4) for v in st.world("dummy")[:2]) == tuple(round(v, 4) for v in st.world("Tanker")[:2])
           and st.drawn_size("dummy") == st.drawn_size("Tanker"),
           "rail at local x %.1f: dummy at world (%.3f, %.3f) covers Tanker exactly"
           % (geo.RAIL_IN[0], *st.world("dummy")[:2]))
    chains = sprite_box(st, "rail")
    reach = sprite_box(st, "Tanker")[3] - chains[1]
    expect(abs(reach - (geo.SPREADER_SIZE[1] / 2 - geo.HOOK_ABOVE)) < 1e-6,
           "rail in: the chains reach %.2f into the tanker's box, onto its tank" % reach)
    rail_at(st, geo.RAIL_OUT[0])
    out, beam = sprite_box(st, "dummy"), sprite_box(st, "craneBeam")
    hidden = out[1] >= beam[1] - 1e-6 and out[0] >= beam[0] and out[2] <= beam[2]
    expect(hidden and st.t["craneBeam"]["order"] > st.t["dummy"]["order"],
           "rail out at local x %.1f: dummy (y %.2f .. %.2f) is above the view but for its foot behind "
           "the beam (y %.2f .. %.2f)" % (geo.RAIL_OUT[0], out[1], out[3], beam[1], beam[3]))
    expect(outside(sprite_box(st, "rail")), "rail out: the spreader is above the view")
    expect(st.t["rail"]["position"] == list(geo.RAIL_OUT) or tuple(table["rail"]["position"]) == geo.RAIL_OUT,
           "the rail starts out, at local %s" % (geo.RAIL_OUT,))

    # buttons: at least 1 tall, on screen, touch areas covering their sprites, none overlapping
    st = new(table, order).set("next", scale=geo.NEXT_SHOWN)
    for grid, buttons in PAGES.items():
        live = buttons + ALWAYS
        boxes = {n: touch_box(st, n) for n in live}
        for n in buttons + (ALWAYS if grid == "glass" else []):
            b, sb = boxes[n], sprite_box(st, n)
            expect(b[3] - b[1] >= 1.0 - 1e-6 and inside(b), "%s: touch area %.2f tall, on screen" % (n, b[3] - b[1]))
            expect(b[0] <= sb[0] + 1e-6 and b[1] <= sb[1] + 1e-6 and b[2] >= sb[2] - 1e-6 and b[3] >= sb[3] - 1e-6,
                   "%s: its touch area covers its whole sprite" % n)
        clash = [(a, b) for i, a in enumerate(live) for b in live[i + 1:] if overlaps(boxes[a], boxes[b])]
        expect(not clash, "page %s: no two live touch areas overlap %s" % (grid, clash or ""))
        kids = [o for o in order if table[o]["parent"] == grid]
        expect(kids == buttons and all("button" in table[k] for k in kids),
               "%s holds exactly its %d buttons" % (grid, len(buttons)))
        numbers = [table[b]["button"]["ObjectNumber"] for b in buttons]
        expect(numbers == list(range(1, len(buttons) + 1)), "%s send their numbers 1 .. %d" % (grid, len(buttons)))
    tyres = [sprite_box(st, "wheel%d" % i) for i in (1, 2, 3)]
    expect(all(touch_box(st, r)[3] < min(t[1] for t in tyres) for r in RIMS),
           "the rim buttons stand below the tyres")
    expect(not overlaps(touch_box(st, "next"), panel), "next is clear of the panel")
    expect(table["glass"].get("active", True) and table["stickers"]["active"] is False
           and table["tankers"]["active"] is False, "the windows grid shows at the start, the others wait")
    expect(all(table[n]["colour"][3] == 0 for n in ("Sticker", "Tanker", "dummy")),
           "Sticker, Tanker and dummy start transparent")
    expect(tuple(table["next"]["scale"]) == (0, 0, 0), "next waits at scale 0")
    expect(table["bar"]["size"] == [0, 0.31] or tuple(table["bar"]["size"]) == (0, 0.31), "the bar starts empty")
    cover = table["loadingscene"]
    expect(cover["position"][2] < min(st.world(n)[2] for n in PAGES["glass"] + ALWAYS) - 0.25,
           "the loading cover's touch area lies in front of every button")
    return len(checks.fails)


def main():
    ac.station("decor_layout.json", "Decor", OUT, check, scenes, debug, sheet_skip=())


if __name__ == "__main__":
    main()
