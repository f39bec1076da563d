"""Writes every chassis station image to assets/images/TruckSide/, the layout to
tools/art/truckside_layout.json and the scene to assets/scenes/TruckSide.json, all from
truckside_geometry.  Usage: python3 tools/art/truckside_build.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_build  # noqa: E402
import art_layout  # noqa: E402
import truckside_bg  # noqa: E402
import truckside_front  # noqa: E402
import truckside_geometry as geo  # noqa: E402
import truckside_guides  # noqa: E402
import truckside_panel  # noqa: E402
import truckside_rigs  # noqa: E402
import truckside_scene  # noqa: E402
import truckside_truck  # noqa: E402

MODULES = [truckside_truck, truckside_rigs, truckside_panel, truckside_front, truckside_bg, truckside_guides]

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "crane": "rail is a child of the root 'crane' at (-2.5, 0, 0); trolley (TruckSide.railing) is a "
    "child of rail, middle a child of trolley. railOut's local target %s is "
    "therefore world (-10.5, 2.47, 1), where the whole beam lies left of the screen."
    % art_layout.pt(geo.FIXED["railOut"]),
    "arm": "dragArm is a child of the root 'armRig' at (-3, 0, 0): the arrival %s "
    "is world (-6.1, -3.76, 1) and the return place %s is world (-8.71, 0.36, 1), "
    "off screen, so the next part is hung on the arm out of sight."
    % (art_layout.pt(geo.FIXED["armIn"]), art_layout.pt(geo.FIXED["armHome"])),
    "ui": "controller and next are roots at z 1, pop is at z 1 in the root 'popRig' at (3, 0, 0); "
    "the panel buttons are children of controller.",
    "tools": "torch, cylinder, seams, arrows and particles are roots at z 0 (the controller's targets are "
    "world positions).",
}


def main():
    art_build.build("TruckSide", "TruckSide", MODULES, geo.CAMERA, FRAMES, geo.OBJECTS, "truckside_layout.json",
                    geo.FIXED)
    truckside_scene.write()


if __name__ == "__main__":
    main()
