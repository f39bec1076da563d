"""Writes the chassis station's layout table (truckside_geometry) as JSON for the scene.

Every object carries its parent, its local position (what the scene file sets), its world
position (for checking), and for sprites the image, draw size and sorting order.
"""

import json
import re

import truckside_geometry as geo

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "crane": "rail is a child of the root 'crane' at (-2.5, 0, 0); trolley (TruckSide.railing) is a "
    "child of rail, middle a child of trolley. railOut's local target (-8, 2.47, 1) is "
    "therefore world (-10.5, 2.47, 1), where the whole beam lies left of the screen.",
    "arm": "dragArm is a child of the root 'armRig' at (-3, 0, 0): the arrival (-3.1, -3.76, 1) "
    "is world (-6.1, -3.76, 1) and the return place (-5.71, 0.36, 1) is world (-8.71, 0.36, 1), "
    "off screen, so the next part is hung on the arm out of sight.",
    "ui": "controller and next are roots at z 1, pop is at z 1 in the root 'popRig' at (3, 0, 0); "
    "the panel buttons are children of controller.",
    "tools": "torch, cylinder, seams, arrows and particles are roots at z 0 (the controller's targets are "
    "world positions).",
}


def layout():
    table = geo.by_name()
    out = []
    for o in geo.OBJECTS:
        e = dict(o)
        e["world"] = tuple(round(v, 4) for v in geo.world_position(o["name"], table))
        out.append(e)
    return {
        "scene": "TruckSide",
        "camera": geo.CAMERA,
        "frames": FRAMES,
        "objects": out,
    }


def write(path):
    text = json.dumps(layout(), indent=1)
    # short lists of numbers or names on one line
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + ", ".join(
        x.strip() for x in m.group(1).split(",")) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")
