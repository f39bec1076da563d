"""Writes a station's layout table as JSON for its scene: every object with its parent, its
local position (what the scene file sets), its world position (for checking), and for
sprites the image, draw size and sorting order, plus whatever else the table gives.
"""

import json
import re


def world_position(name, table):
    """World position of a table object: its local position plus its parents' (no scaling)."""
    o = table[name]
    x, y, z = o["position"]
    if o["parent"]:
        px, py, pz = world_position(o["parent"], table)
        return (px + x, py + y, pz + z)
    return (x, y, z)


def document(scene, camera, frames, objects):
    table = {o["name"]: o for o in objects}
    out = []
    for o in objects:
        e = dict(o)
        e["world"] = tuple(round(v, 4) for v in world_position(o["name"], table))
        out.append(e)
    return {"scene": scene, "camera": camera, "frames": frames, "objects": out}


def write(path, doc):
    text = json.dumps(doc, indent=1)
    # short lists of numbers or names on one line
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + ", ".join(
        x.strip() for x in m.group(1).split(",")) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")
