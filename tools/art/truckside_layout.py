"""Writes the chassis station's layout table (truckside_geometry) as JSON for the scene.

Every object carries its parent, its local position (what the scene file sets), its world
position (for checking), and for sprites the image, draw size and sorting order.
"""

import art_layout
import truckside_geometry as geo

FRAMES = {
    "world": "Roots are placed in world units, y up, z = depth (the camera at z -10 looks along +z).",
    "crane": "rail is a child of the root 'crane' at (-2.5, 0, 0); trolley (TruckSide.railing) is a "
    "child of rail, middle a child of trolley. railOut's local target (-8, 2.47, 1) is "
    "therefore world (-10.5, 2.47, 1), where the whole beam lies left of the screen.",
    "arm": "dragArm is a child of the root 'armRig' at (-3, 0, 0): the arrival (-3.1, -3.76, 1) "
    "is world (-6.1, -3.76, 1) and the return place (-5.71, 0.36, 1) is world (-8.71, 0.36, 1), "
    "off screen, so the next part is hung on the arm out of sight.",
    "ui": "controller and next are roots at z 1, pop is at z 1 in the root 'popRig' at (3, 0, 0); "
    "the panel buttons are children of controller.",
    "tools": "torch, cylinder, seams, arrows and particles are roots at z 0 (the controller's targets are "
    "world positions).",
}


def layout():
    return art_layout.document("TruckSide", geo.CAMERA, FRAMES, geo.OBJECTS)


def write(path):
    art_layout.write(path, layout())
