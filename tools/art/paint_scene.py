#!/usr/bin/env python3
"""Writes assets/scenes/Paint.json from tools/art/paint_layout.json, so the scene's placement
has one source. The spray machine's drag component and touch area are not written: the
controller adds both to "color" at run time.  Usage: python3 tools/art/paint_scene.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_scene  # noqa: E402

SCENE = os.path.join(art_scene.ROOT, "assets", "scenes", "Paint.json")
def main(argv):
    with open(os.path.join(HERE, "paint_layout.json")) as f:
        objects = json.load(f)["objects"]
    art_scene.write(art_scene.station_scene(objects, {}), SCENE)


if __name__ == "__main__":
    main(sys.argv[1:])
