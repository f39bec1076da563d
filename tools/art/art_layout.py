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


def adder(objects, folder):
    """The `obj(name, parent, pos, image, size, order, **extra)` of a station's geometry: appends
    one layout entry to `objects` and returns it; an image without a folder is in `folder`."""

    def obj(name, parent=None, pos=(0, 0, 0), image=None, size=None, order=None, **extra):
        e = {"name": name, "parent": parent, "position": tuple(float(v) for v in pos)}
        if image:
            e["image"] = image if "/" in image else folder + image
            e["size"] = tuple(float(v) for v in size)
            e["order"] = order
        e.update(extra)
        objects.append(e)
        return e

    return obj


def loading_cover(obj):
    """The shared loading screen: the cover "loadingscene" over the whole view (its touch area
    keeps fingers off the station while it shows), the bar's frame and the bar "bar", which the
    controller stretches from (0, 0.31) to 7.64 wide from its left end."""
    obj("loadingscene", pos=(0, 0, 1), image="UI/loading_bg", size=(15, 10), order=200,
        touch={"center": (0, 0, 0), "size": (15, 10, 0.5)},
        notes="loading cover over the first view (interface art); shown at the start, hidden when the bar is full")
    obj("bar_frame", "loadingscene", (0, -4.15, 0), "UI/bar_frame", (8, 0.6), 201)
    obj("bar", "loadingscene", (-3.82, -4.15, 0), "UI/bar", (0, 0.31), 202, pivot=(0, 0.5),
        notes="the controller sets its draw size from (0, 0.31) up to 7.64 wide; pivoted on its left "
        "end at the start of the frame's track, it grows to the right and fills the track")
