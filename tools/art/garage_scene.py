#!/usr/bin/env python3
"""Writes assets/scenes/Garage.json from tools/art/garage_layout.json, so the scene's placement
has one source. The garage plays the title tune. A parked truck's parts are keyed
"truck<k>|<name>" in the layout (they repeat from truck to truck) and named <name> in the scene,
where every truck starts from the template assets/templates/ParkedTruck.json written with it.
Usage: python3 tools/art/garage_scene.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_layout  # noqa: E402
import art_scene  # noqa: E402
import garage_geometry as geo  # noqa: E402
import scene_templates  # noqa: E402

PARKED = "ParkedTruck"


def scene_names(objects):
    """Gives every scene object (children included) its scene name."""
    for o in objects:
        if "name" in o:
            o["name"] = geo.scene_name(o["name"])
        scene_names(o.get("children", []))


def places_of(objects, names):
    """(list, index) of every object named in `names`, children included, in file order."""
    for i, o in enumerate(objects):
        if o.get("name") in names:
            yield objects, i
        yield from places_of(o.get("children", []), names)


def park_from_template(objects):
    """Writes the template "ParkedTruck" from the first parked truck and makes every parked
    truck start from it: the fifteen are alike but for their names."""
    places = list(places_of(objects, {geo.truck_name(k) for k in range(1, geo.PAGES * geo.BAYS + 1)}))
    first, i = places[0]
    art_scene.write_template(PARKED, dict(first[i], name=PARKED))
    for parent, i in places:
        made = scene_templates.use(parent[i], PARKED)
        assert made is not None, parent[i]["name"]
        parent[i] = made


def main():
    objects = art_layout.load("garage_layout.json")["objects"]
    doc = art_scene.station_scene(objects, {})
    doc["objects"][0] = {"template": "BgSound"}
    scene_names(doc["objects"])
    park_from_template(doc["objects"])
    art_scene.write(doc, art_scene.scene_path("Garage"))


if __name__ == "__main__":
    main()
