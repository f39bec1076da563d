"""Scene files from a station's layout JSON (tools/art/<station>_layout.json): each layout
object becomes a scene object with its sprite, mask, touch area, button, particles, audio,
effects and controller, children nested under their parents; buttons are rewritten to the
button template and the file is formatted, so the scene's placement has one source.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import buttons_to_template  # noqa: E402
import format_scenes  # noqa: E402

BUTTON_SOUNDS = {"buttonDownSound": "sounds/ui/button_down", "buttonPressedSound": "sounds/ui/button_pressed"}


def num(v):
    if isinstance(v, float) and v.is_integer() and abs(v) < 1e6:
        return v
    return round(v, 4) if isinstance(v, float) else v


def vec(v):
    return [num(float(x)) for x in v]


def components(o):
    out = []
    if "camera" in o:
        out.append({"type": "Camera", "size": o["camera"]["size"], "aspect": o["camera"]["aspect"],
                    "background": "#bfe7f5"})
    if "image" in o:
        sp = {"type": "Sprite", "image": o["image"], "size": vec(o["size"]), "order": o["order"]}
        if "colour" in o:
            sp["color"] = [num(float(c)) for c in o["colour"]]
        if "images" in o:
            sp["images"] = o["images"]
        if "pivot" in o:
            sp["pivot"] = vec(o["pivot"])
        if o.get("maskInteraction"):
            sp["maskInteraction"] = o["maskInteraction"]
        out.append(sp)
    if "mask" in o:
        out.append({"type": "SpriteMask", "center": vec(o["mask"]["center"]), "size": vec(o["mask"]["size"])})
    if "touch" in o:
        out.append({"type": "BoxVolume", "center": vec(o["touch"]["center"]), "size": vec(o["touch"]["size"])})
    if "button" in o:
        if "touch" not in o:
            out.append({"type": "BoxVolume", "size": vec(o["size"]) + [0.2]})
        b = {"type": "SpriteButton"}
        b.update(o["button"])
        b.update(BUTTON_SOUNDS)
        out.append(b)
        out.append({"type": "AudioSource"})
    if "particles" in o:
        pc = {"type": "Particles"}
        for k, v in o["particles"].items():
            pc[k] = vec(v) if isinstance(v, (list, tuple)) else v
        out.append(pc)
    if "audio" in o:
        out.append({"type": "AudioSource", "clip": o["audio"]})
    if "effect" in o:
        out.append({"type": o["effect"]})
    if "shown" in o:
        w = {"type": "SendWhenShown"}
        w.update(o["shown"])
        out.append(w)
    if "controller" in o:
        c = {"type": o["controller"]["type"]}
        c.update(o["controller"]["fields"])
        out.append(c)
    if "rateus" in o:
        r = {"type": "RateUs"}
        r.update(o["rateus"])
        out.append(r)
    return out


def scene_object(o, children):
    e = {"name": o["name"]}
    if "tag" in o:
        e["tag"] = o["tag"]
    if o.get("active") is False:
        e["active"] = False
    e["position"] = vec(o["position"])
    if "scale" in o:
        e["scale"] = vec(o["scale"])
    comps = components(o)
    if comps:
        e["components"] = comps
    kids = [scene_object(c, children) for c in children.get(o["name"], [])]
    if kids:
        e["children"] = kids
    return e


def build(layout, sound_manager=None):
    """The scene document of a station layout: the station tune first, its objects, then the
    sound service from its template with the station's own `sound_manager` fields."""
    objects = layout["objects"]
    children = {}
    for o in objects:
        if o["parent"]:
            children.setdefault(o["parent"], []).append(o)
    roots = [scene_object(o, children) for o in objects if not o["parent"]]
    sm = {"template": "SoundManager", "name": "SoundManager"}
    if sound_manager:
        sm["components"] = [dict({"type": "SoundManager"}, **sound_manager)]
    roots.append(sm)
    roots.insert(0, {"template": "StationMusic"})
    return {"objects": roots}


def load(layout_file):
    """The layout document of a file in tools/art/."""
    with open(os.path.join(HERE, layout_file)) as f:
        return json.load(f)


def write(layout, scene_name, sound_manager=None):
    """Writes assets/scenes/<scene_name>.json from a layout document."""
    doc = build(layout, sound_manager)
    buttons_to_template.walk(doc["objects"], buttons_to_template.template_components(), [])
    path = os.path.join(ROOT, "assets", "scenes", scene_name + ".json")
    with open(path, "w") as f:
        f.write(format_scenes.format_scene(doc))
    print(path)
