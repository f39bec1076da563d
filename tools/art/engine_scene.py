#!/usr/bin/env python3
"""Writes assets/scenes/Engine.json from tools/art/engine_layout.json, so the scene's
placement has one source. The drag components are not written: the controller attaches
`engine_drag` at run time.  Usage: python3 tools/art/engine_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_layout  # noqa: E402
import art_scene  # noqa: E402


def main():
    layout = art_layout.load("engine_layout.json")
    doc = art_scene.station_scene(layout["objects"], {"watersound": "sounds/engine/water"})
    art_scene.write(doc, art_scene.scene_path("Engine"))


if __name__ == "__main__":
    main()
