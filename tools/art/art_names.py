"""The game's image name table (assets/images/names.json), as the asset loader reads it:
resource names whose prefix is listed are files under another prefix, so names with spaces
("6 Paint/truck3") are files without ("Looks/body3.svg")."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
IMAGES = os.path.join(ROOT, "assets", "images")

with open(os.path.join(IMAGES, "names.json")) as _f:
    PREFIXES = json.load(_f)["prefixes"]


def file_of(name):
    """The path under assets/images, without extension, of the resource `name`."""
    best = max((p for p in PREFIXES if name.startswith(p)), key=len, default=None)
    return PREFIXES[best] + name[len(best):] if best is not None else name


def svg_path(name):
    """The SVG file of the resource `name`."""
    return os.path.join(IMAGES, file_of(name) + ".svg")
