"""Scene objects made from templates (assets/templates/NAME.json), built the way the scene
loader builds them (platform/data/SceneLoader.h), and the other way round: the fewest fields an
object must give beside a template's name to load as the same object.

    doc = load("Button")                       the template file
    filled(doc, {"image": "Main/play"})        its object with the parameters filled in
    made(obj)                                   {"template": ...} -> the object it loads as
    expand(obj)                                 the same, every template below it expanded too
    use(whole, "Stars")                         the whole object as {"template": "Stars", ...},
                                                or None when the template cannot give it
"""
import copy
import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TEMPLATES = os.path.join(ROOT, "assets", "templates")
LISTS = ("components", "children")


def path(name):
    return os.path.join(TEMPLATES, name + ".json")


def load(name):
    with open(path(name), encoding="utf-8") as f:
        return json.load(f)


def fill(value, params):
    """`value` with "{NAME}" in every text replaced by parameter NAME (other braces stay)."""
    if isinstance(value, dict):
        return {k: fill(v, params) for k, v in value.items()}
    if isinstance(value, list):
        return [fill(v, params) for v in value]
    if isinstance(value, str):
        return re.sub(r"\{([^{}]*)\}", lambda m: params.get(m.group(1), m.group(0)), value)
    return value


def filled(doc, given=None):
    """The template's object with its parameters filled in: the defaults, over them `given`."""
    params = dict(doc.get("parameters", {}))
    params.update(given or {})
    return fill(doc["object"], params)


def merge(base, given):
    """Merges an object's fields into its template's object as the loader does: plain fields
    replace the template's; the n-th component of a type sets single fields of the template's
    n-th of that type, or is added after them; a child merges into the template's child of its
    name, or is added."""
    out = copy.deepcopy(base)
    for k, v in given.items():
        if k not in LISTS or k not in out:
            out[k] = copy.deepcopy(v)
            continue
        seen = {}
        for item in v:
            match = None
            if k == "components":
                n = seen.get(item["type"], 0)
                seen[item["type"]] = n + 1
                same = [c for c in out[k] if c.get("type") == item["type"]]
                if n < len(same):
                    same[n].update(copy.deepcopy(item))
                    continue
            else:
                match = next((c for c in out[k] if c.get("name") == item.get("name")), None)
                if match is not None:
                    out[k][out[k].index(match)] = merge(match, item)
                    continue
            out[k].append(copy.deepcopy(item))
    return out


def made(obj):
    """The object a {"template": ...} scene object loads as (its own children as written)."""
    given = {k: v for k, v in obj.items() if k not in ("template", "parameters")}
    return merge(filled(load(obj["template"]), obj.get("parameters")), given)


def expand(obj):
    """The whole object a scene object stands for, with every template in it expanded."""
    if "template" in obj:
        obj = made(obj)
    if "children" in obj:
        obj = dict(obj, children=[expand(c) for c in obj["children"]])
    return obj


def _component_overrides(base, whole):
    """The components to give so that the template's `base` list loads as `whole`, or None."""
    if len(whole) < len(base) or any(w.get("type") != b["type"] for w, b in zip(whole, base)):
        return None
    given = []
    for b, w in zip(base, whole):
        if any(k not in w for k in b):
            return None  # a field of the template cannot be taken away
        given.append({k: v for k, v in w.items() if k == "type" or b.get(k, object()) != v})
    extras = whole[len(base):]
    # A kept component meets the n-th of its type, so the ones before it stay, even if empty.
    keep = [len(g) > 1 for g in given]
    for i, g in enumerate(given):
        later = [j for j in range(i + 1, len(given)) if keep[j] and given[j]["type"] == g["type"]]
        if later or any(e.get("type") == g["type"] for e in extras):
            keep[i] = True
    return [g for g, k in zip(given, keep) if k] + copy.deepcopy(extras)


def _child_overrides(base, whole):
    names = [c["name"] for c in base]
    if [c.get("name") for c in whole[:len(base)]] != names:
        return None
    given = []
    for b, w in zip(base, whole):
        o = overrides(w, b)
        if o is None:
            return None
        if len(o) > 1:
            given.append(o)
    extras = whole[len(base):]
    if any(e.get("name") in names for e in extras):
        return None
    return given + copy.deepcopy(extras)


def overrides(whole, base):
    """The fewest fields (the name always) that, merged into the template's object `base`, give
    `whole`; None when no fields can (`whole` lacks something the template sets, or holds its
    components or children in another order)."""
    out = {"name": whole["name"]}
    for k, v in base.items():
        if k not in whole:
            return None
    for k, v in whole.items():
        if k == "name":
            continue
        if k in LISTS and k in base:
            made = (_component_overrides if k == "components" else _child_overrides)(base[k], v)
            if made is None:
                return None
            if made:
                out[k] = made
        elif base.get(k, object()) != v:
            out[k] = copy.deepcopy(v)
    return out


def count_fields(obj):
    """How many fields an object writes, its components' and children's included."""
    n = len([k for k in obj if k not in LISTS])
    n += sum(len(c) for c in obj.get("components", []))
    return n + sum(count_fields(c) for c in obj.get("children", []))


def use(whole, name, params=None):
    """`whole` as an object made from template `name` (with `params`), or None when the
    template cannot give it. The result loads as exactly `whole` (checked)."""
    doc = load(name)
    base = filled(doc, params)
    o = overrides(whole, base)
    if o is None:
        return None
    out = {"name": o.pop("name"), "template": name}
    if params:
        out["parameters"] = dict(params)
    out.update(o)
    assert merge(base, {k: v for k, v in out.items() if k not in ("template", "parameters")}) == whole, name
    return out
