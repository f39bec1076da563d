#!/usr/bin/env python3
"""Rewrites the buttons of scene files to start from the button template (templates/Button.json).

    python3 tools/buttons_to_template.py            every assets/scenes/*.json
    python3 tools/buttons_to_template.py FILE ...   the files given

A button is a scene object without a template that has one Sprite and one SpriteButton, at most
one BoxVolume and one AudioSource, and any other components. It becomes {"template": "Button",
...} with only what differs from the template: each component of the template keeps the fields
that differ from it, a template field the button does not set is written as null (a button
without sounds stays silent), a touch area of the sprite's size with depth 0.2 is left to the
template (a zero-size volume takes the sprite's size), components the template does not have
follow as they are. The scene loads to the same objects and fields, in the template's component
order; a button without sounds gains an idle audio source, and a button in a hidden panel has
its touch area from the start instead of from its first showing. Then run
tools/format_scenes.py.
"""
import glob
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TEMPLATE = "Button"


def template_components():
    with open(os.path.join(ROOT, "assets", "templates", TEMPLATE + ".json")) as f:
        return json.load(f)["object"]["components"]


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


def overrides(given, base, comps):
    """The fields of `given` (None: the button has no such component) that differ from `base`."""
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
            out[k] = None
    return out


def convert(o, base):
    comps = o["components"]
    made = []
    for b in base:
        diff = overrides(one(comps, b["type"]), b, comps)
        if len(diff) > 1:
            made.append(diff)
    taken = {b["type"] for b in base}
    made += [c for c in comps if c.get("type") not in taken]
    out = {}
    for k, v in o.items():
        out[k] = v
        if k == "name":
            out["template"] = TEMPLATE
    out["components"] = made
    if not made:
        del out["components"]
    return out


def walk(objects, base, counter):
    for i, o in enumerate(objects):
        if "children" in o:
            walk(o["children"], base, counter)
        if is_button(o):
            objects[i] = convert(o, base)
            counter.append(o["name"])


def main(argv):
    files = argv or sorted(glob.glob(os.path.join(ROOT, "assets", "scenes", "*.json")))
    base = template_components()
    for path in files:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        done = []
        walk(doc.get("objects", []), base, done)
        if not done:
            continue
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=2, ensure_ascii=False)
            f.write("\n")
        print("%s: %s" % (os.path.relpath(path), ", ".join(done)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
