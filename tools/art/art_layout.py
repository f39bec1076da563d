"""Writes a station's layout table as JSON for its scene: every object with its parent, its
local position (what the scene file sets), its world position (for checking), and for
sprites the image, draw size and sorting order, plus whatever else the table gives.
"""

import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

# The picture's width : height. Every scene's controller sets it on the main camera as its
# scene starts (the scenes do not), and the art is drawn to it; the layout test checks that
# the two agree.
ASPECT = 1.5
# Every station's camera: orthographic size 5 at (0, 0, -10), so the view is 15 x 10 units.
CAMERA = {"position": (0, 0, -10), "size": 5, "aspect": ASPECT}


def pt(v):
    """A point as the notes write it: "(4.09, -0.48, 1)"."""
    return "(" + ", ".join("%g" % x for x in v) + ")"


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


def document(scene, camera, frames, objects, fixed=None):
    """The layout document; `fixed` holds, by name, the numbers the scene's controller fixes
    (its named constants) that the art is drawn around, for the layout test to check."""
    table = {o["name"]: o for o in objects}
    out = []
    for o in objects:
        e = dict(o)
        e["world"] = tuple(round(v, 4) for v in world_position(o["name"], table))
        out.append(e)
    doc = {"scene": scene, "camera": camera, "frames": frames}
    if fixed:
        doc["fixed"] = fixed
    doc["objects"] = out
    return doc


def load(layout_file):
    """The layout document of a file in tools/art/ ("paint_layout.json")."""
    with open(os.path.join(HERE, layout_file)) as f:
        return json.load(f)


def write(path, doc):
    text = json.dumps(doc, indent=1)
    # short lists of numbers or names on one line
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + ", ".join(
        x.strip() for x in m.group(1).split(",")) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")


class Objects:
    """A station's layout table being written: `obj` adds one object (name, parent, local
    position, and for sprites the image, draw size and sorting order, plus any extra settings)
    and returns its entry; images without a folder are taken from the station's own `folder`
    ("Paint/")."""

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


def still_camera(obj, camera):
    """The station's "Main Camera" at camera["position"], added through a table's `obj`: an
    orthographic camera of camera["size"] that the station never moves (the controller sets its
    aspect)."""
    size, aspect = camera["size"], camera["aspect"]
    return obj("Main Camera", pos=camera["position"], camera={"size": size},
               notes="orthographic size %g: %g x %g units around (0, 0); the station never moves it"
               % (size, 2 * size * aspect, 2 * size))


BUTTON_SOUNDS = {"buttonDownSound": "sounds/ui/button_down", "buttonPressedSound": "sounds/ui/button_pressed"}


def button(img, up, target, number=None, up_first=False, **more):
    """SpriteButton settings: the message `up` (None: none yet) to `target` when the finger is
    lifted over it, the held image "<img>_down" from the sprite's collection, the number it
    sends, and any other fields (those given as None are left out). `up_first` lists the
    message right after the target, as the chassis, engine and interior tables have it."""
    b = {"targetObject": target}
    if up and up_first:
        b["TouchUp"] = up
    b.update({"buttonUpSprite": img, "buttonDownSprite": img + "_down", "buttonPressedSprite": img})
    if up and not up_first:
        b["TouchUp"] = up
    if number is not None:
        b["ObjectNumber"] = number
    b.update((k, v) for k, v in more.items() if v is not None)
    return b


# The loading bar's full width and its height, which the stations' shared loading screen
# (LoadingStation) fixes; the bar's frame is drawn around them.
LOADING = {"barFull": 7.64, "barHeight": 0.31}


def loading_cover(obj, z=1.0, touch=None, notes=None):
    """The shared loading screen, added through a table's `obj`: the cover "loadingscene" over
    the whole view at depth `z` (its touch area, `touch` or a box over the view, keeps fingers
    off the station while it shows), the bar's frame and the bar "bar", which the controller
    stretches from zero to LOADING["barFull"] wide from its left end."""
    full, height = LOADING["barFull"], LOADING["barHeight"]
    obj("loadingscene", pos=(0, 0, z), image="UI/loading_bg", size=(15, 10), order=200,
        touch=touch or {"center": (0, 0, 0), "size": (15, 10, 0.5)},
        notes=notes or "loading cover over the first view (interface art); shown at the start, hidden "
        "when the bar is full")
    obj("bar_frame", "loadingscene", (0, -4.15, 0), "UI/bar_frame", (8, 0.6), 201)
    obj("bar", "loadingscene", (round(-full / 2, 4), -4.15, 0), "UI/bar", (0, height), 202, pivot=(0, 0.5),
        notes="the controller sets its draw size from (0, %g) up to %g wide; pivoted on its left "
        "end at the start of the frame's track, it grows to the right and fills the track" % (height, full))
