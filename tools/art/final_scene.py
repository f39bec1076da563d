#!/usr/bin/env python3
"""Writes assets/scenes/Final.json from tools/art/final_layout.json, so the scene's placement
has one source. The showcase plays the title tune.

    python3 tools/art/final_scene.py                    the scene without the controller
    python3 tools/art/final_scene.py --with-controller  with the `Final` component on "Final"
                                                        and the buttons' messages to it
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_scene  # noqa: E402

if __name__ == "__main__":
    art_scene.write_from_layout("final_layout.json", "Final", music="BgSound")
