#!/usr/bin/env python3
"""Writes assets/scenes/Paint.json from tools/art/paint_layout.json, so the scene's placement
has one source. The spray machine's drag component and touch area are not written: the
controller adds both to "color" at run time.

    python3 tools/art/paint_scene.py                    the scene without the controller
    python3 tools/art/paint_scene.py --with-controller  with the `Paint` component on "Paint"
                                                        and the buttons' messages to it

Without the controller the buttons keep their target and numbers but send nothing, so the
scene lint (every message names an operation of its target) passes before `Paint` exists.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_scene  # noqa: E402

if __name__ == "__main__":
    art_scene.write_from_layout("paint_layout.json", "Paint", "Paint", sys.argv[1:])
