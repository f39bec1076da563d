#!/usr/bin/env python3
"""Writes assets/scenes/ExampleStation.json from tools/art/example_layout.json, so the scene's
placement has one source.  Usage: python3 tools/art/example_scene.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_layout  # noqa: E402
import art_scene  # noqa: E402


def main():
    layout = art_layout.load("example_layout.json")
    art_scene.write(art_scene.station_scene(layout["objects"]), art_scene.scene_path("ExampleStation"))


if __name__ == "__main__":
    main()
