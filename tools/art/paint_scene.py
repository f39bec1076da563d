#!/usr/bin/env python3
"""Writes assets/scenes/Paint.json from tools/art/paint_layout.json, so the scene's placement
has one source. The spray machine's drag component and touch area are not written: the
controller adds both to "color" at run time.

    python3 tools/art/paint_scene.py                    the scene without the controller
    python3 tools/art/paint_scene.py --with-controller  with the `Paint` component on "Paint"
                                                        and the buttons' messages to it

Without the controller the buttons keep their target and numbers but send nothing, so the
scene lint (every message names an operation of its target) passes before `Paint` exists.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_scene  # noqa: E402

SCENE = os.path.join(art_scene.ROOT, "assets", "scenes", "Paint.json")
CONTROLLER = "Paint"


def without_controller(objects):
    out = []
    for o in objects:
        o = dict(o)
        o.pop("controller", None)
        if "button" in o and o["button"].get("targetObject") == CONTROLLER:
            o["button"] = {k: v for k, v in o["button"].items() if k not in ("TouchUp", "TouchDown")}
        out.append(o)
    return out


def main(argv):
    with open(os.path.join(HERE, "paint_layout.json")) as f:
        objects = json.load(f)["objects"]
    if "--with-controller" not in argv:
        objects = without_controller(objects)
    art_scene.write(art_scene.station_scene(objects, {}), SCENE)


if __name__ == "__main__":
    main(sys.argv[1:])
