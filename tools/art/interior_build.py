"""Writes every interior station image to assets/images/Interior/ and the layout to
tools/art/interior_layout.json.  Usage: python3 tools/art/interior_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_build  # noqa: E402
import art_layout  # noqa: E402
import interior_geometry as geo  # noqa: E402
import interior_parts  # noqa: E402
import interior_scenery  # noqa: E402

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "parts": "part1 .. part20 are children of the plain root 'parts' at (%.2f, %.2f, 0): the "
    "controller's local %s is the presentation spot, world (%.2f, %.2f, 1). They wait at "
    "local (0, -5.2, 1 + 0.25 (N - 1)), world y -6.6, below the view."
    % (geo.PARTS_RIG[:2] + (art_layout.pt(geo.OFFER),) + geo.SPOT),
    "outlines": "part1a .. part20a are roots at z 0 at the parts' places; each holds its dashed "
    "slot '<part>a_slot' at local (0, 0, 0).",
    "guides": "line1 .. line3 are roots at z 0; each sprite's pivot is the origin of its chevron "
    "trail, which its component runs 0.45 towards the spot and back every second.",
}


def main():
    art_build.build("TruckInterior", "Interior", (interior_parts, interior_scenery), geo.CAMERA, FRAMES,
                    geo.OBJECTS, "interior_layout.json", geo.FIXED)


if __name__ == "__main__":
    main()
