#!/usr/bin/env python3
"""Writes assets/scenes/Garage.json from tools/art/garage_layout.json, so the scene's placement
has one source. The garage plays the title tune. A parked truck's parts are keyed
"truck<k>|<name>" in the layout (they repeat from truck to truck) and named <name> in the scene.
Usage: python3 tools/art/garage_scene.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_layout  # noqa: E402
import art_scene  # noqa: E402
import garage_geometry as geo  # noqa: E402

def scene_names(objects):
    """Gives every scene object (children included) its scene name."""
    for o in objects:
        if "name" in o:
            o["name"] = geo.scene_name(o["name"])
        scene_names(o.get("children", []))


def main():
    objects = art_layout.load("garage_layout.json")["objects"]
    doc = art_scene.station_scene(objects, {})
    doc["objects"][0] = {"template": "BgSound"}
    scene_names(doc["objects"])
    art_scene.write(doc, art_scene.scene_path("Garage"))


if __name__ == "__main__":
    main()
