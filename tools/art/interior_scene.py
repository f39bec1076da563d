#!/usr/bin/env python3
"""Writes assets/scenes/TruckInterior.json from tools/art/interior_layout.json, so the scene's
placement has one source. The drag component is not written: the controller attaches
`interiror_drag` at run time. With --without-controller the controller component and the
guide lines' components are left out (a scene for a build that lacks those classes).
Usage: python3 tools/art/interior_scene.py [--without-controller]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_layout  # noqa: E402
import art_scene  # noqa: E402

CODE_COMPONENTS = ("controller", "effect")  # layout keys that name the station's own classes


def main():
    layout = art_layout.load("interior_layout.json")
    if "--without-controller" in sys.argv[1:]:
        for o in layout["objects"]:
            for k in CODE_COMPONENTS:
                o.pop(k, None)
    art_scene.write(art_scene.station_scene(layout["objects"]), art_scene.scene_path("TruckInterior"))


if __name__ == "__main__":
    main()
