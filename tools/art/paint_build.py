"""Writes every paint station image to assets/images/Paint/ and the layout to
tools/art/paint_layout.json (the truck's looks come from truck_looks.py).
Usage: python3 tools/art/paint_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_build  # noqa: E402
import paint_geometry as geo  # noqa: E402
import paint_scenery  # noqa: E402

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "machine": "color (the spray machine) is a root, so its local track (x %g .. %g, y %g) is "
    "also its world place and the painting zone (world x %g .. %g, y %g .. %g) covers the "
    "track up to x %g; its spray color1 .. color9 are its children at the nozzle."
    % (geo.TRACK_X + (geo.TRACK_Y,) + (geo.PAINT_ZONE[0], geo.PAINT_ZONE[2], geo.PAINT_ZONE[1], geo.PAINT_ZONE[3],
                                       geo.PAINT_ZONE[2])),
    "truck": "the truck's parts are children of the root 'truck' at its ground line (1.6, -2.85, 0), "
    "at the offsets of tools/art/truck_geometry.py; each rim is a child of its tyre.",
    "ui": "the panel, the on switch and the colour pots are roots on the left; next is a root at z 1 in "
    "the bottom right corner.",
}


def main():
    art_build.build("Paint", "Paint", (paint_scenery,), geo.CAMERA, FRAMES, geo.OBJECTS, "paint_layout.json",
                    geo.FIXED)


if __name__ == "__main__":
    main()
