#!/usr/bin/env python3
"""Writes assets/scenes/Engine.json from tools/art/engine_layout.json, so the scene's
placement has one source. The drag components are not written: the controller attaches
`engine_drag` at run time.  Usage: python3 tools/art/engine_scene.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_scene  # noqa: E402

SCENE = os.path.join(art_scene.ROOT, "assets", "scenes", "Engine.json")


def main():
    with open(os.path.join(HERE, "engine_layout.json")) as f:
        layout = json.load(f)
    doc = art_scene.station_scene(layout["objects"], {"watersound": "sounds/engine/water"})
    art_scene.write(doc, SCENE)


if __name__ == "__main__":
    main()
