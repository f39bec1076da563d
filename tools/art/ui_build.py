#!/usr/bin/env python3
"""Writes the title menu and interface SVGs into assets/images/Main and assets/images/UI.
Usage: python3 tools/art/ui_build.py [assets/images]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui_main  # noqa: E402

try:
    import ui_panels  # noqa: E402
except ImportError:
    ui_panels = None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "images")
    out = os.path.normpath(out)
    ui_main.build(out)
    if ui_panels:
        ui_panels.build(out)
    print("written to", out)


if __name__ == "__main__":
    main()
