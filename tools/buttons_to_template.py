#!/usr/bin/env python3
"""Rewrites the buttons of scene files to start from the button template (templates/Button.json).

    python3 tools/buttons_to_template.py            every assets/scenes/*.json
    python3 tools/buttons_to_template.py FILE ...   the files given

A button is a scene object without a template that has one Sprite and one SpriteButton, at
most one BoxVolume and one AudioSource, and any other components. It becomes {"template":
"Button", "parameters": {"image": SPRITE'S IMAGE}, ...} with only what differs from the
template filled with that image (its held look IMAGE_down, shown while pressed, IMAGE again
after): each component of the template
keeps the fields that differ from it, a template field the button does not set is written as
null (a button without sounds stays silent) or, where the template fills it from the image, as
"" (a button that never changes its picture), a touch area of the sprite's size with depth 0.2
is left to the template (a zero-size volume takes the sprite's size), components the template
does not have follow as they are. The scene loads to the same objects and fields, in the
template's component order; a button without sounds gains an idle audio source, and a button in
a hidden panel has its touch area from the start instead of from its first showing. Then run
tools/format_scenes.py.
"""
import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scene_templates  # noqa: E402

TEMPLATE = "Button"


def template_components():
    """The button template's components as the file writes them (texts with "{image}")."""
    return scene_templates.load(TEMPLATE)["object"]["components"]


def one(comps, kind):
    found = [c for c in comps if c.get("type") == kind]
    return found[0] if len(found) == 1 else None


def is_button(o):
    comps = o.get("components", [])
    if "template" in o or not one(comps, "Sprite") or not one(comps, "SpriteButton"):
        return False
    return all(sum(c.get("type") == k for c in comps) <= 1 for k in ("BoxVolume", "AudioSource"))


def sprite_box(comps):
    sprite = one(comps, "Sprite")
    w, h = sprite.get("size", [1, 1])
    return [w, h, 0.2]


def from_parameter(text):
    return isinstance(text, str) and "{" in text


def overrides(given, base, raw, comps):
    """The fields of `given` (None: the button has no such component) that differ from `base`
    (the template's component filled in; `raw` the same as the file writes it)."""
    kind = base["type"]
    out = {"type": kind}
    given = dict(given) if given is not None else {"type": kind}
    if kind == "BoxVolume" and given.get("center", [0, 0, 0]) == [0, 0, 0]:
        given.pop("center", None)
        if given.get("size") == sprite_box(comps):
            given.pop("size")
    for k, v in given.items():
        if k != "type" and base.get(k, object()) != v:
            out[k] = v
    for k in base:
        if k != "type" and k not in given:
            out[k] = "" if from_parameter(raw.get(k)) else None
    return out


def convert(o, raw):
    comps = o["components"]
    image = one(comps, "Sprite").get("image")
    params = {"image": image} if image else None
    base = scene_templates.filled({"object": {"components": raw}}, params)["components"]
    made = []
    for b, r in zip(base, raw):
        diff = overrides(one(comps, b["type"]), b, r, comps)
        if len(diff) > 1:
            made.append(diff)
    taken = {b["type"] for b in base}
    made += [c for c in comps if c.get("type") not in taken]
    out = {}
    for k, v in o.items():
        out[k] = v
        if k == "name":
            out["template"] = TEMPLATE
            if params:
                out["parameters"] = params
    out["components"] = made
    if not made:
        del out["components"]
    return out


def walk(objects, raw, counter):
    for i, o in enumerate(objects):
        if "children" in o:
            walk(o["children"], raw, counter)
        if is_button(o):
            objects[i] = convert(o, raw)
            counter.append(o["name"])


def main(argv):
    scenes = os.path.join(scene_templates.ROOT, "assets", "scenes")
    files = argv or sorted(glob.glob(os.path.join(scenes, "*.json")))
    raw = template_components()
    for path in files:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        done = []
        walk(doc.get("objects", []), raw, done)
        if not done:
            continue
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=2, ensure_ascii=False)
            f.write("\n")
        print("%s: %s" % (os.path.relpath(path), ", ".join(done)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
