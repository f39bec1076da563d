"""Writes every decoration station image to assets/images/Decor/ and the layout to
tools/art/decor_layout.json (the truck's looks and their buttons come from truck_looks.py).
Usage: python3 tools/art/decor_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_build  # noqa: E402
import art_layout  # noqa: E402
import decor_geometry as geo  # noqa: E402
import decor_scenery  # noqa: E402

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "truck": "the truck's parts are children of the root 'truck' at its ground line %s, at the offsets "
    "of tools/art/truck_geometry.py; each rim and its star burst is a child of its tyre." % (geo.TRUCK_AT,),
    "crane": "crane is a root at %s turned -90 degrees, so rail's local x runs down the screen: local "
    "%s is world %s (the spreader's chains on the tanker's top), local %s is "
    "world %s, 3.1 higher, under the beam. rail is turned back +90, so dummy at %s on it stands upright "
    "on 'Tanker' when the rail is in." % (geo.CRANE_AT, art_layout.pt(geo.RAIL_IN), geo.rail_world(geo.RAIL_IN),
                                          art_layout.pt(geo.RAIL_OUT), geo.rail_world(geo.RAIL_OUT),
                                          geo.DUMMY_ON_RAIL),
    "grid": "Grid (the panel) is a root; it waits at %s off screen and the controller slides it to "
    "%s. Its children glass, stickers and tankers hold the choice buttons two a row; the "
    "grid switch is its child below them." % (geo.GRID_START, art_layout.pt(geo.GRID_AT)),
    "ui": "the rim buttons are roots on their rack under the truck; next is a root at z 1 in the bottom "
    "right corner; loadingscene at z -1 lies in front of every touch area while it covers the view.",
}


def main():
    art_build.build("Decor", "Decor", (decor_scenery,), geo.CAMERA, FRAMES, geo.OBJECTS, "decor_layout.json",
                    geo.FIXED)


if __name__ == "__main__":
    main()
