"""Writes the chassis station's scene, assets/scenes/TruckSide.json, from the layout table
(truckside_geometry): every object with its parent, local position, sprite, volumes, bodies,
components and button settings. Usage: python3 tools/art/truckside_scene.py
(truckside_build.py runs it after the art and the layout json.)
"""

import os
import sys

import art_scene
import truckside_geometry as geo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import format_scenes  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "scenes", "TruckSide.json")
SKY = "#8fd3ff"  # what the camera clears to (behind the garage tiles)
SOCKETS = {"TruckParts": "truckparts_col", "WeldPoint": "welding_col"}


def num(v):
    return [float(x) if isinstance(x, float) else x for x in v]


def sprite(o):
    c = {"type": "Sprite", "image": o["image"], "size": num(o["size"]), "order": o["order"]}
    if "colour" in o:
        c["color"] = list(o["colour"])
    if "images" in o:
        c["images"] = list(o["images"])
    if "pivot" in o:
        c["pivot"] = list(o["pivot"])
    if "material" in o:
        c["material"] = o["material"]
    return c


def components(o):
    out = []
    if "camera" in o:
        out.append({"type": "Camera", "size": o["camera"]["size"], "background": SKY})
    if "image" in o:
        out.append(sprite(o))
    if "touch" in o:
        out.append({"type": "BoxVolume", "size": list(o["touch"])})
    if "trigger" in o:
        t = o["trigger"]
        box = {"type": "BoxVolume", "center": list(t["center"]), "size": list(t["size"]), "isTrigger": True}
        if not t.get("enabled", True):
            box["enabled"] = False
        out += [box, {"type": "Body"}]
        if o.get("tag") in SOCKETS:
            out.append({"type": SOCKETS[o["tag"]], "enabled": False})
    if "effect" in o:
        out.append({"type": o["effect"]})
    if "scroll" in o:
        out.append({"type": "bgScrollling", "speed": o["scroll"]})
    if "particles" in o:
        out.append(dict({"type": "Particles"}, **{k: list(v) if isinstance(v, tuple) else v
                                                  for k, v in o["particles"].items()}))
    if "button" in o:
        b = dict(o["button"])
        w, h = o["size"]
        box = {"type": "BoxVolume", "size": [w, h, 0.2]}
        if b.get("enabled") is False:
            box["enabled"] = False
        out += [box, dict({"type": "SpriteButton"}, **b)]
        if "buttonDownSound" in b:
            out.append({"type": "AudioSource"})
    if "audio" in o:
        out.append({"type": "AudioSource", "clip": o["audio"]})
    if o["name"] == "TruckSide":
        out.append(controller())
    return out


def path(name, table):
    o = table[name]
    return path(o["parent"], table) + "/" + name if o["parent"] else name


def controller():
    table = geo.by_name()
    return {"type": "TruckSide", "railing": path("trolley", table), "middle": path("middle", table),
            "controllerButtons": [path(b, table) for b in
                                  ("btnLeft", "btnRight", "btnUp", "btnDown", "btnDrop")],
            "cam": "Main Camera", "loadingscene": "loadingscene", "bar": path("bar", table)}


def scene():
    nodes, roots = {}, []
    for o in geo.OBJECTS:
        n = {"name": o["name"]}
        if "tag" in o:
            n["tag"] = o["tag"]
        n["position"] = [float(v) for v in o["position"]]
        if "scale" in o:
            n["scale"] = list(o["scale"])
        comps = components(o)
        if comps:
            n["components"] = comps
        nodes[o["name"]] = n
        if o["parent"]:
            nodes[o["parent"]].setdefault("children", []).append(n)
        else:
            roots.append(n)
    roots.append({"template": "SoundManager", "name": "SoundManager"})
    return {"objects": [{"template": "StationMusic"}] + roots}


def write(path=SCENE):
    doc = scene()
    art_scene.use_templates(doc)
    with open(path, "w") as f:
        f.write(format_scenes.format_scene(doc))


if __name__ == "__main__":
    write()
