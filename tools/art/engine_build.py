"""Writes every engine station image to assets/images/Engine/ and the layout to
tools/art/engine_layout.json.  Usage: python3 tools/art/engine_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_build  # noqa: E402
import art_layout  # noqa: E402
import engine_geometry as geo  # noqa: E402
import engine_parts  # noqa: E402
import engine_scenery  # noqa: E402

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "grids": "grid2 and grid are children of the root 'gridRig' at (-2, 0, 0): their out place "
    "%s is world x -9 (panel right edge -7.51, off screen), in %s / %s "
    "is world x -6.01 / -6.02 (panel flush with the left edge). Parts are children of their grid."
    % (art_layout.pt(geo.GRID_OUT), art_layout.pt(geo.GRID2_IN), art_layout.pt(geo.GRID1_IN)),
    "popup": "popup is a child of the root 'popupRig' at (1.5, 0, 0): it grows at world (1.5, 0, 1) "
    "and leaves to local %s = world x 11.5 (left edge 7.7). The grid-2 outlines are its children."
    % art_layout.pt(geo.POPUP_OUT),
    "bottle": "bottle is a child of the root 'bottleRig' at (0.5, 0, 0); its sprite's pivot is its "
    "bottom-left corner, so local %s shows it at world x 4.03 .. 5.03." % art_layout.pt(geo.BOTTLE_IN),
    "bay": "the grid-1 outlines are roots at z 0 in the bay; 'all' (root at the origin) holds the "
    "bay picture, the wires and the covers, and receives each placed grid-1 outline.",
}


def main():
    art_build.build("Engine", "Engine", (engine_parts, engine_scenery), geo.CAMERA, FRAMES, geo.OBJECTS,
                    "engine_layout.json", geo.FIXED)


if __name__ == "__main__":
    main()
