"""Writes a station's layout table as JSON for its scene: every object with its parent, its
local position (what the scene file sets), its world position (for checking), and for
sprites the image, draw size and sorting order, plus whatever else the table gives.
"""

import json
import re


def world_position(name, table):
    """World position of a table object: its local position through its parents' frames."""
    o = table[name]
    return to_world(o["parent"], o["position"], table) if o["parent"] else tuple(o["position"])


def _scale(o):
    """An object's scale as it places its children; one waiting at scale 0 to grow in places
    them as shown at full size."""
    s = o.get("scale") or (1, 1, 1)
    return (1, 1, 1) if 0 in tuple(s)[:2] else tuple(s)


def to_world(name, point, table):
    """A point in the frame of table object `name` -> world: through its scale, its rotation
    about z (degrees, anticlockwise) and its position, then its parents' (as the game does)."""
    import math

    o = table[name]
    sx, sy, sz = _scale(o)
    a = math.radians(o.get("rotation", (0, 0, 0))[2])
    x, y = point[0] * sx, point[1] * sy
    px, py, pz = o["position"]
    w = (x * math.cos(a) - y * math.sin(a) + px, x * math.sin(a) + y * math.cos(a) + py, point[2] * sz + pz)
    return to_world(o["parent"], w, table) if o["parent"] else w


def world_turn(name, table):
    """An object's world rotation about z in degrees: its own and its parents' added."""
    o = table[name]
    own = o.get("rotation", (0, 0, 0))[2]
    return own + (world_turn(o["parent"], table) if o["parent"] else 0.0)


def world_scale(name, table):
    """An object's world x and y scale: its own and its parents' multiplied (0 taken as 1)."""
    o = table[name]
    sx, sy, _ = _scale(o)
    if o["parent"]:
        px, py = world_scale(o["parent"], table)
        return sx * px, sy * py
    return sx, sy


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


class Objects:
    """A station's layout table being written: `obj` adds one object (name, parent, local
    position, and for sprites the image, draw size and sorting order, plus any extra settings);
    images without a folder are taken from the station's own `folder` ("Paint/")."""

    def __init__(self, folder):
        self.folder, self.list = folder, []

    def obj(self, name, parent=None, pos=(0, 0, 0), image=None, size=None, order=None, **extra):
        e = {"name": name, "parent": parent, "position": tuple(float(v) for v in pos)}
        if image:
            e["image"] = image if "/" in image else self.folder + image
            e["size"] = tuple(float(v) for v in size)
            e["order"] = order
        e.update(extra)
        self.list.append(e)
        return e

    def by_name(self):
        return {o["name"]: o for o in self.list}


def button(img, up, target, number=None, **more):
    """SpriteButton settings: the message `up` (None: none yet) to `target` when the finger is
    lifted over it, the held image "<img>_down" from the sprite's collection, the number it
    sends, and any other fields."""
    b = {"targetObject": target, "buttonUpSprite": img, "buttonDownSprite": img + "_down",
         "buttonPressedSprite": img}
    if up:
        b["TouchUp"] = up
    if number is not None:
        b["ObjectNumber"] = number
    b.update(more)
    return b
