"""Writes every chassis station image to assets/images/TruckSide/, the layout to
tools/art/truckside_layout.json and the scene to assets/scenes/TruckSide.json, all from
truckside_geometry.  Usage: python3 tools/art/truckside_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import truckside_bg  # noqa: E402
import truckside_front  # noqa: E402
import truckside_geometry as geo  # noqa: E402
import truckside_guides  # noqa: E402
import truckside_layout  # noqa: E402
import truckside_panel  # noqa: E402
import truckside_rigs  # noqa: E402
import truckside_scene  # noqa: E402
import truckside_truck  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
OUT_DIR = os.path.join(ROOT, "assets", "images", "TruckSide")

MODULES = [truckside_truck, truckside_rigs, truckside_panel, truckside_front, truckside_bg, truckside_guides]


def images():
    table = {}
    for m in MODULES:
        table.update(m.IMAGES)
    return table


def sizes_in_layout():
    """Draw size of every TruckSide image as the layout uses it (must be one size each)."""
    used = {}
    for o in geo.OBJECTS:
        img = o.get("image", "")
        if img.startswith(geo.T):
            used.setdefault(img[len(geo.T):], set()).add(o["size"])
    return used


def main():
    used = sizes_in_layout()
    problems = []
    for name, draw in images().items():
        pic = draw()
        for size in used.get(name, ()):
            if abs(size[0] - pic.w) > 1e-6 or abs(size[1] - pic.h) > 1e-6:
                problems.append("%s drawn %sx%s, placed at %sx%s" % (name, pic.w, pic.h, *size))
        pic.save(os.path.join(OUT_DIR, name + ".svg"))
    missing = sorted(set(used) - set(images()))
    for m in missing:
        problems.append("%s is placed but not drawn" % m)
    for p in problems:
        print("warning:", p)
    print("%d images written to %s" % (len(images()), OUT_DIR))
    truckside_layout.write(os.path.join(HERE, "truckside_layout.json"))
    truckside_scene.write()


if __name__ == "__main__":
    main()
