#!/usr/bin/env python3
"""Writes assets/scenes/Decor.json from tools/art/decor_layout.json, so the scene's placement
has one source.  Usage: python3 tools/art/decor_scene.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_scene  # noqa: E402

if __name__ == "__main__":
    art_scene.write_from_layout("decor_layout.json", "Decor")
