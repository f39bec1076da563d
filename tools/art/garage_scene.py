#!/usr/bin/env python3
"""Writes assets/scenes/Garage.json from tools/art/garage_layout.json, so the scene's placement
has one source. The garage plays the title tune. A parked truck's parts are keyed
"truck<k>|<name>" in the layout (they repeat from truck to truck) and named <name> in the scene.

    python3 tools/art/garage_scene.py                    the scene without the controllers
    python3 tools/art/garage_scene.py --with-controller  with `Garage` on "Garage", `Sel` on "Sel"
                                                         and the buttons' messages to them
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_layout  # noqa: E402
import art_scene  # noqa: E402
import garage_geometry as geo  # noqa: E402

CONTROLLERS = ("Garage", "Sel")  # the object of each carries the component of the same name


def scene_names(objects):
    """Gives every scene object (children included) its scene name."""
    for o in objects:
        if "name" in o:
            o["name"] = geo.scene_name(o["name"])
        scene_names(o.get("children", []))


def main(argv):
    objects = art_layout.load("garage_layout.json")["objects"]
    if "--with-controller" not in argv:
        objects = art_scene.without_controllers(objects, CONTROLLERS)
    doc = art_scene.station_scene(objects, {})
    doc["objects"][0] = {"template": "BgSound"}
    scene_names(doc["objects"])
    art_scene.write(doc, art_scene.scene_path("Garage"))


if __name__ == "__main__":
    main(sys.argv[1:])
