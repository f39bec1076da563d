"""Writes a station's images and checks them against its layout: every picture the layout
places from the station's own folder is drawn at exactly the size it is placed at; `build`
also writes the layout table."""

import os

import art_layout

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def sizes_in_layout(objects, prefix):
    """Draw sizes of every image under `prefix` ("Engine/") as the layout places them."""
    used = {}
    for o in objects:
        img = o.get("image", "")
        if img.startswith(prefix):
            used.setdefault(img[len(prefix):], set()).add(o["size"])
    return used


def write_images(out_dir, prefix, table, objects):
    """Draws every image of `table` (name -> drawing function) into `out_dir`, removes SVGs the
    table no longer has, and prints a warning for each picture drawn at another size than the
    layout places it or placed but not drawn."""
    used = sizes_in_layout(objects, prefix)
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
    return problems


def images_of(modules):
    """One table (name -> drawing function) of the `IMAGES` of every module, later ones winning."""
    table = {}
    for m in modules:
        table.update(m.IMAGES)
    return table


def build(scene, folder, modules, camera, frames, objects, layout_file, fixed=None):
    """A station's whole art: the images of `modules` into assets/images/<folder>/ (checked
    against `objects`), then the layout document of `scene` (with the controller's `fixed`
    numbers) into tools/art/<layout_file>."""
    problems = write_images(os.path.join(ROOT, "assets", "images", folder), folder + "/", images_of(modules),
                            objects)
    art_layout.write(os.path.join(HERE, layout_file), art_layout.document(scene, camera, frames, objects, fixed))
    return problems
