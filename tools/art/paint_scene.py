#!/usr/bin/env python3
"""Writes assets/scenes/Paint.json from tools/art/paint_layout.json, so the scene's placement
has one source. The spray machine's drag component and touch area are not written: the
controller adds both to "color" at run time.  Usage: python3 tools/art/paint_scene.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_layout  # noqa: E402
import art_scene  # noqa: E402


def main():
    layout = art_layout.load("paint_layout.json")
    art_scene.write(art_scene.station_scene(layout["objects"], {}), art_scene.scene_path("Paint"))


if __name__ == "__main__":
    main()
