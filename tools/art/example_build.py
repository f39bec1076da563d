#!/usr/bin/env python3
"""Writes the example station's layout to tools/art/example_layout.json (it draws no images of
its own).  Usage: python3 tools/art/example_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_layout  # noqa: E402
import example_geometry as geo  # noqa: E402

FRAMES = {"world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z)."}


def main():
    art_layout.write(os.path.join(HERE, "example_layout.json"),
                     art_layout.document("ExampleStation", geo.CAMERA, FRAMES, geo.OBJECTS,
                                         geo.FIXED))


if __name__ == "__main__":
    main()
