#!/usr/bin/env python3
"""Writes assets/scenes/Engine.json from tools/art/engine_layout.json, so the scene's
placement has one source. The drag components are not written: the controller attaches
`engine_drag` at run time.  Usage: python3 tools/art/engine_scene.py
"""

import art_scene

if __name__ == "__main__":
    art_scene.write(art_scene.load("engine_layout.json"), "Engine", {"watersound": "sounds/engine/water"})
