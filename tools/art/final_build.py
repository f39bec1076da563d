"""Writes every image of the final showcase to assets/images/Final/ and the layout to
tools/art/final_layout.json (the truck's looks come from truck_looks.py).
Usage: python3 tools/art/final_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_build  # noqa: E402
import final_geometry as geo  # noqa: E402
import final_scenery  # noqa: E402

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "truck": "the truck's parts are children of the root 'truck' at its ground line %s, scaled %s, at "
    "the offsets of tools/art/truck_geometry.py; the wheels part13a .. part15a are its tyres and each "
    "rim Rim1 .. Rim3 is a child of its wheel, so it turns with it." % (geo.TRUCK_AT, geo.TRUCK_SCALE),
    "ui": "home and replay wait at scale 0 in the bottom corners (z 0) and grow to 0.8; the banner "
    "covers the view above y %.1f." % geo.BANNER_BOTTOM,
}


def main():
    art_build.build("Final", "Final", (final_scenery,), geo.CAMERA, FRAMES, geo.OBJECTS, "final_layout.json")


if __name__ == "__main__":
    main()
