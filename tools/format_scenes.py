#!/usr/bin/env python3
"""Writes every scene and template file in the one layout the scene lint checks.

    python3 tools/format_scenes.py            formats assets/scenes/*.json, assets/templates/*.json
    python3 tools/format_scenes.py FILE ...   formats the files given
    python3 tools/format_scenes.py --check    lists the files that are not formatted (exit 1)

The layout (platform/data/SceneFormat.h writes the same for the lint): 2-space indent, ": "
after keys, ", " between items on one line, a final newline; a scene object's keys in the order
name, template, parameters, tag, active, position, rotation, scale, components, children, others
after them as written; a component's "type" first; the file, every scene object and the lists
"objects", "components" and "children" one item per line; any other list or object (a component
too) on one line when that line fits in 100 columns. Running it twice changes nothing.
"""
import glob
import json
import os
import sys

WIDTH = 100
OBJECT_KEYS = ["name", "template", "parameters", "tag", "active", "position", "rotation", "scale",
               "components", "children"]
PLAIN, FILE, SCENE_OBJECT, COMPONENT, OBJECTS, COMPONENTS = range(6)


def item_role(role):
    return {OBJECTS: SCENE_OBJECT, COMPONENTS: COMPONENT}.get(role, PLAIN)


def field_role(owner, key):
    if owner == FILE:
        return {"objects": OBJECTS, "object": SCENE_OBJECT}.get(key, PLAIN)
    if owner == SCENE_OBJECT:
        return {"children": OBJECTS, "components": COMPONENTS}.get(key, PLAIN)
    return PLAIN


def key_order(obj, role):
    first = OBJECT_KEYS if role == SCENE_OBJECT else ["type"] if role == COMPONENT else []
    keys = [k for k in first if k in obj]
    return keys + [k for k in obj if k not in keys]


def scalar(v):
    return json.dumps(v, ensure_ascii=False)


def one_line(v, role):
    if isinstance(v, dict) and v:
        return "{" + ", ".join(scalar(k) + ": " + one_line(v[k], PLAIN)
                               for k in key_order(v, role)) + "}"
    if isinstance(v, list) and v:
        return "[" + ", ".join(one_line(x, PLAIN) for x in v) + "]"
    return scalar(v)


def size(text):
    return len(text.encode("utf-8"))


def write(out, v, role, depth, used):
    if not (isinstance(v, (dict, list)) and v):
        out.append(scalar(v))
        return
    if role in (PLAIN, COMPONENT):
        line = one_line(v, role)
        if used + size(line) <= WIDTH:
            out.append(line)
            return
    pad = " " * ((depth + 1) * 2)
    if isinstance(v, dict):
        out.append("{\n")
        for i, k in enumerate(key_order(v, role)):
            out.append((",\n" if i else "") + pad + scalar(k) + ": ")
            write(out, v[k], field_role(role, k), depth + 1, size(pad) + size(scalar(k)) + 2)
    else:
        out.append("[\n")
        for i, x in enumerate(v):
            out.append((",\n" if i else "") + pad)
            write(out, x, item_role(role), depth + 1, size(pad))
    out.append("\n" + " " * (depth * 2) + ("}" if isinstance(v, dict) else "]"))


def format_scene(doc):
    out = []
    write(out, doc, FILE, 0, 0)
    return "".join(out) + "\n"


def main(argv):
    check = "--check" in argv
    files = [a for a in argv if a != "--check"]
    if not files:
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
        files = sorted(glob.glob(os.path.join(root, "scenes", "*.json")) +
                       glob.glob(os.path.join(root, "templates", "*.json")))
    unformatted = []
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        formatted = format_scene(json.loads(text))
        if formatted == text:
            continue
        unformatted.append(path)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(formatted)
    for path in unformatted:
        print(("not formatted: " if check else "formatted: ") + os.path.relpath(path))
    return 1 if check and unformatted else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
