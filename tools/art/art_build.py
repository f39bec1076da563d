"""Writes a station's images and its layout JSON: every picture drawn by the station's image
modules goes to assets/images/<folder>/ (stale SVGs of the folder removed), each checked
against the draw sizes the layout gives it, and the layout table to tools/art/<layout file>.
"""

import os

import art_layout

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def sizes_in_layout(objects, prefix):
    """Draw size of every image of the folder `prefix` as the layout uses it."""
    used = {}
    for o in objects:
        img = o.get("image", "")
        if img.startswith(prefix):
            used.setdefault(img[len(prefix):], set()).add(o["size"])
    return used


def build(scene, folder, modules, camera, frames, objects, layout_file):
    table = {}
    for m in modules:
        table.update(m.IMAGES)
    out_dir = os.path.join(ROOT, "assets", "images", folder)
    used = sizes_in_layout(objects, folder + "/")
    problems = []
    os.makedirs(out_dir, exist_ok=True)
    for old in os.listdir(out_dir):
        if old.endswith(".svg") and old[:-4] not in table:
            os.remove(os.path.join(out_dir, old))
    for name, draw in table.items():
        pic = draw()
        for size in used.get(name, ()):
            if abs(size[0] - pic.w) > 1e-6 or abs(size[1] - pic.h) > 1e-6:
                problems.append("%s drawn %sx%s, placed at %sx%s" % (name, pic.w, pic.h, *size))
        pic.save(os.path.join(out_dir, name + ".svg"))
    for m in sorted(set(used) - set(table)):
        problems.append("%s is placed but not drawn" % m)
    for p in problems:
        print("warning:", p)
    print("%d images written to %s" % (len(table), out_dir))
    doc = art_layout.document(scene, camera, frames, objects)
    art_layout.write(os.path.join(HERE, layout_file), doc)
    return problems
