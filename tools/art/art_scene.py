"""Turns a station's layout table (tools/art/<station>_layout.json) into its scene file, so the
scene's placement has one source: sprites, sprite masks, touch areas, buttons (made from the
button template), particles (made from the particle templates of art_particles), audio sources,
effects and controllers as the table gives them, formatted by tools/format_scenes.py."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import art_particles  # noqa: E402
import buttons_to_template  # noqa: E402
import format_scenes  # noqa: E402
import scene_templates  # noqa: E402
from art_layout import BUTTON_SOUNDS  # noqa: E402


def num(v):
    if isinstance(v, float) and v.is_integer() and abs(v) < 1e6:
        return v
    return round(v, 4) if isinstance(v, float) else v


def vec(v):
    return [num(float(x)) for x in v]


def value(v):
    """A setting as the scene writes it: lists of numbers (and lists of them) as vectors."""
    if isinstance(v, (list, tuple)):
        if all(isinstance(x, (list, tuple)) for x in v):
            return [vec(x) for x in v]
        if all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in v):
            return vec(v)
    return v


def particles(settings):
    """A Particles component with the given settings."""
    pc = {"type": "Particles"}
    for k, v in settings.items():
        pc[k] = vec(v) if isinstance(v, (list, tuple)) else v
    return pc


def components(o):
    out = []
    if "camera" in o:
        out.append({"type": "Camera", "size": o["camera"]["size"], "background": "#bfe7f5"})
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
        for k, v in BUTTON_SOUNDS.items():
            b.setdefault(k, v)
        out.append(b)
        out.append({"type": "AudioSource"})
    if "particles" in o:
        out.append(particles(o["particles"]))
    if "audio" in o:
        a = {"type": "AudioSource"}
        a.update({"clip": o["audio"]} if isinstance(o["audio"], str) else o["audio"])
        out.append(a)
    if "effect" in o:
        # one effect by name, or a list of them; an effect with settings is a dict with its "type"
        effects = o["effect"] if isinstance(o["effect"], list) else [o["effect"]]
        out += [{"type": e} if isinstance(e, str) else {k: value(v) for k, v in e.items()} for e in effects]
    if "tap" in o:
        t = {"type": "TapHop"}
        t.update(o["tap"])
        out.append(t)
    if "shown" in o:
        w = {"type": "SendWhenShown"}
        w.update(o["shown"])
        out.append(w)
    if "controller" in o:
        c = {"type": o["controller"]["type"]}
        c.update({k: value(v) for k, v in o["controller"]["fields"].items()})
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
    if "rotation" in o:
        e["rotation"] = vec(o["rotation"])
    if "scale" in o:
        e["scale"] = vec(o["scale"])
    comps = components(o)
    if comps:
        e["components"] = comps
    kids = [scene_object(c, children) for c in children.get(o["name"], [])]
    if kids:
        e["children"] = kids
    return e


def roots(objects):
    """The layout's objects as scene objects, children nested under their parents."""
    children = {}
    for o in objects:
        if o["parent"]:
            children.setdefault(o["parent"], []).append(o)
    return [scene_object(o, children) for o in objects if not o["parent"]]


def station_scene(objects, sound_manager=None):
    """The station's scene: the station tune first, then the layout's objects, then the sound
    service from its template, with a component of the station's own fields when
    `sound_manager` is given (a dict, possibly empty)."""
    rs = roots(objects)
    sm = {"template": "SoundManager", "name": "SoundManager"}
    if sound_manager is not None:
        sm["components"] = [dict({"type": "SoundManager"}, **sound_manager)]
    rs.append(sm)
    rs.insert(0, {"template": "StationMusic"})
    return {"objects": rs}


def scene_path(name):
    """The file of the scene `name`: assets/scenes/<name>.json."""
    return os.path.join(ROOT, "assets", "scenes", name + ".json")


def template_path(name):
    """The file of the template `name`: assets/templates/<name>.json."""
    return os.path.join(ROOT, "assets", "templates", name + ".json")


def write_template(name, obj):
    """Formats and writes the template `name` whose object is `obj`."""
    with open(template_path(name), "w") as f:
        f.write(format_scenes.format_scene({"object": obj}))


def start_from_particle_templates(objects):
    """Makes each object whose first component is its only Particles start from the particle
    template that leaves it the fewest fields to write, when that is fewer than writing it
    whole."""
    for i, o in enumerate(objects):
        start_from_particle_templates(o.get("children", []))
        comps = o.get("components", [])
        if "template" in o or not comps or comps[0]["type"] != "Particles":
            continue
        if sum(c["type"] == "Particles" for c in comps) != 1:
            continue
        made = [scene_templates.use(o, name) for name in art_particles.TEMPLATES]
        made = [m for m in made if m is not None]
        best = min(made, key=scene_templates.count_fields, default=None)
        if best is not None and scene_templates.count_fields(best) < scene_templates.count_fields(o):
            objects[i] = best


def use_templates(doc):
    """Writes the shared particle templates afresh, then makes the scene's buttons start from
    the button template and its particle effects from the particle templates."""
    art_particles.write_templates()
    buttons_to_template.walk(doc["objects"], buttons_to_template.template_components(), [])
    start_from_particle_templates(doc["objects"])


def write(doc, path):
    """Makes the scene's objects start from the templates (use_templates), formats and writes
    the scene."""
    use_templates(doc)
    with open(path, "w") as f:
        f.write(format_scenes.format_scene(doc))
    print(path)


def write_from_layout(layout_file, scene, music="StationMusic"):
    """Writes assets/scenes/<scene>.json from tools/art/<layout_file> with the tune of the
    template `music`."""
    import json

    with open(os.path.join(HERE, layout_file)) as f:
        objects = json.load(f)["objects"]
    doc = station_scene(objects, {})
    doc["objects"][0] = {"template": music}
    write(doc, os.path.join(ROOT, "assets", "scenes", scene + ".json"))

