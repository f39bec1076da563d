"""Writes every image of the garage to assets/images/Garage/ and the layout to
tools/art/garage_layout.json (the parked trucks' looks come from truck_looks.py).
Usage: python3 tools/art/garage_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_build  # noqa: E402
import garage_geometry as geo  # noqa: E402
import garage_scenery  # noqa: E402

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "window": "the parking window is world x -7.5 .. 7.5, y %.1f .. %.1f (the sprite mask of "
    "'parkingWindow'); everything under 'Objs' shows only inside it." % (geo.WINDOW_BOX[1], geo.WINDOW_BOX[3]),
    "pages": "'Objs' starts at %s; page p ('page1' .. 'page3') stands at local y -5 p and fills the window "
    "while 'Objs' is at world y %.1f + 5 p. Spot k (1 .. 15) is on page (k - 1) / 5, place (k - 1) %% 5: "
    "the first three on the upper deck at local x %s, the other two on the lower deck at %s."
    % (geo.OBJS_AT, geo.OBJS_AT[1], geo.DECK_BAYS[0], geo.DECK_BAYS[1]),
    "truck": "each spot's truck 'truck<k>' stands at %s in its spot (its ground line), scaled %s, its "
    "parts at the offsets of tools/art/truck_geometry.py; the parts' names repeat from truck to truck: "
    "the table keys them 'truck<k>|<name>', the scene names them <name>. Each rim is a child of its "
    "tyre wheel1 .. wheel3." % (geo.TRUCK_AT, geo.TRUCK_SCALE),
    "ui": "the buttons stand at z %.0f, nearer the camera than everything else that takes a finger." % geo.BUTTON_Z,
}


def main():
    art_build.build("Garage", "Garage", (garage_scenery,), geo.CAMERA, FRAMES, geo.OBJECTS, "garage_layout.json",
                    geo.FIXED)


if __name__ == "__main__":
    main()
