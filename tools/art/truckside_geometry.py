"""Where every object of the chassis station sits: the one source of the scene layout.

World units, y up. Each entry: name, parent (None for a root), local position (x, y, z),
and for sprites the image (resource path), draw size and sorting order. `colour` is the
sprite's starting colour when it is not opaque white. Trigger and touch boxes are given
where the scene must set them. truckside_build.py draws every image at exactly these sizes,
writes this table out as tools/art/truckside_layout.json and the scene through
truckside_scene.py.
"""

import art_layout
import art_particles

T = "TruckSide/"
HIDDEN = (1, 1, 1, 0)
OFF = -18.0  # x of the waiting places of the crane and arm parts, far off the left edge

CAMERA = art_layout.CAMERA

# The places the controller TruckSide fixes (its named constants, local positions) and the
# touch areas it gives the arm and the torch; the art is drawn around them, and the layout test
# checks them against the controller.
FIXED = dict(art_layout.LOADING, **{
    "craneX": (-8.0, 1.78),  # the trolley's travel limits (its local x), left and right
    "craneY": (-4.0, -1.8),  # the hook's (its local y), down and up
    "popOut": (20.0, 0.32, 1.0),
    "panelIn": (4.1, 0.32, 1.0),
    "panelOut": (4.1, 7.0, 1.0),
    "railOut": (-8.0, 2.47, 1.0),
    "onHook": (0.0, 0.43, 0.0),
    "armIn": (-3.1, -3.76, 1.0),
    "armHome": (-5.71, 0.36, 1.0),
    "armArea": (0.5, 0.5, 1.0),
    "cylinderIn": (3.97, -4.05, 0.0),
    "cylinderOut": (3.97, -7.0, 0.0),
    "torchIn": (2.5, -2.0, 0.0),
    "torchOut": (2.5, -7.0, 0.0),
    "torchHandleCenter": (0.8, -0.89, 0.0),
    "torchHandleSize": (0.71, 1.56, 0.5),
    "cameraAtFront": (9.6, 0.0, -10.0),
    "frontRailIn": (11.38, 2.47, 1.0),
})
CRANE_X = -2.5  # the crane rig's root: puts the rail's leaving place off screen
ARM_X = -3.0  # the arm rig's root: puts the arm's return place off screen
RAIL = (3.1, 2.47, 1)  # rail, local to the crane rig: world x 0.6, so the trolley's travel
# (rail-local x -8.05 .. 1.83) is world -7.45 .. 2.43, from the left edge to the panel
SHELF_DECK = -4.35  # world y of the parts shelf's deck, where the crane's parts wait

# The arm's boom leaves the gripper up and to the left (x per unit of y), BOOM_LEN units long:
# at the arrival it runs off the left edge and stands over no outline.
BOOM = (-0.5, 1.0)
BOOM_LEN = 10.0


def mast_box():
    """Draw size of the boom's picture and its centre as seen from the gripper."""
    import math

    k = math.hypot(*BOOM)
    ex, ey = BOOM[0] / k * BOOM_LEN, BOOM[1] / k * BOOM_LEN
    m = 0.35
    x0, x1, y0, y1 = min(0, ex) - m, max(0, ex) + m, min(0, ey) - m, max(0, ey) + m
    return (round(x1 - x0, 3), round(y1 - y0, 3)), (round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3))


# Ground line of both trucks (the tyres' lowest point).
GROUND = -2.3

OBJECTS_TABLE = art_layout.Objects(T)
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
by_name = OBJECTS_TABLE.by_name


def guide(outline, pos, image, size, order):
    """The guide under an outline: its part's silhouette, bright with a dark dashed edge, at
    the outline's place and order and made just before it, so it lies right under it. It starts
    hidden; it shows while the outline is in turn and goes once the part is in."""
    obj(outline + "_guide", pos=pos, image=image + "_guide", size=size, order=order, colour=HIDDEN,
        notes="guide of " + outline + ": where its part goes")


# --- camera and scenery -------------------------------------------------------------------
obj("Main Camera", pos=CAMERA["position"], camera={"size": CAMERA["size"]},
    notes="orthographic size 5 at the start: 15 x 10 units around (0, 0); moveCam takes it to "
    "%s; the zoom runs it down to 2.4 and back up to 3.2" % art_layout.pt(FIXED["cameraAtFront"]))
obj("bgWorkshop", pos=(-1.575, 0, 0), image="bg_workshop", size=(12.85, 10.4), order=-100,
    notes="the crane and arm bay, world x -8 .. 4.85 (overlaps the front bay by 0.1 inside the pillar)")
obj("bgFrontBay", pos=(11.175, 0, 0), image="bg_frontbay", size=(12.85, 10.4), order=-100,
    notes="the front bay, world x 4.75 .. 17.6; pegboard and shelves hold the front parts")
# The wall windows of both tiles: left edge and width; frames from y 3.05 to 4.45. Each
# pane's sky is a sprite of its own over the wall, all of one shared material "windowSky"
# whose texture the first pane's bgScrollling slides slowly, so the clouds in every window
# drift together; the window's cross bars lie over it.
WINDOWS = [(-5.6, 1.8), (-2.6, 1.8), (0.4, 1.8), (6.0, 1.6), (9.0, 1.6), (11.6, 1.6), (14.4, 1.6)]
WINDOW_Y = (3.05, 4.45)
WINDOW_SKY_SPEED = 0.03  # texture widths per second: a pane's clouds cross it in half a minute


def window_image(width):
    return "window_wide" if width > 1.7 else "window"


for _i, (_x0, _w) in enumerate(WINDOWS, 1):
    _pane = (round(_w - 0.2, 3), round(WINDOW_Y[1] - WINDOW_Y[0] - 0.2, 3))
    _at = (round(_x0 + _w / 2, 3), round(sum(WINDOW_Y) / 2, 3), 0)
    obj("windowSky%d" % _i, pos=_at, image=window_image(_w) + "_sky", size=_pane, order=-99,
        material="windowSky", **({"scroll": WINDOW_SKY_SPEED} if _i == 1 else {}),
        notes="the sky in a wall window; scrolls with every window" +
        ("; its bgScrollling drives the shared material" if _i == 1 else ""))
    obj("windowCross%d" % _i, pos=_at, image=window_image(_w) + "_cross", size=_pane, order=-98,
        notes="the window's cross bars, over its sky")

obj("standFront", pos=(0.75, -1.775, 0), image="stand", size=(0.5, 1.1), order=-40,
    notes="axle stand under the frame; hidden behind the front wheel once it is fitted")
obj("standRear", pos=(-3.6, -1.775, 0), image="stand", size=(0.5, 1.1), order=-40,
    notes="axle stand under the frame; hidden behind the first rear wheel")

# --- the crane -----------------------------------------------------------------------------
obj("crane", pos=(CRANE_X, 0, 0),
    notes="plain root without sprite that holds the crane; its x makes the rail's leaving "
    "place %s lie off screen (world x -10.5)" % art_layout.pt(FIXED["railOut"]))
obj("rail", "crane", RAIL,
    notes="no sprite of its own; railOut moves it to local %s" % art_layout.pt(FIXED["railOut"]))
obj("railBeam", "rail", (-3.125, 1.25, 0), "rail_beam", (11.5, 3.0), 37,
    notes="the beam (rail-local y -0.2 .. 0.2) and its ceiling hangers; beam spans world "
    "x -8.2 .. 3.2, past both ends of the trolley's travel (its right end runs behind the panel)")
obj("partsShelf", "rail", (-3.7, SHELF_DECK - 0.15 - RAIL[1], -1), "parts_shelf", (9.1, 1.0), 29,
    notes="the parts cart at the lower left (world x -7.65 .. 1.45, deck top y -4.35) where "
    "part1..part4 wait; a child of rail, so it rolls out with the rail")
obj("trolley", "rail", (-3.5, 0, 0), "trolley", (1.4, 3.8), 38,
    notes="the object in TruckSide.railing; travels rail-local x -8.05 .. 1.83 = world "
    "-7.45 .. 2.43; cabin on top of the beam, winch block under it")
obj("middle", "trolley", (0, -1.8, 0), "magnet", (0.7, 1.6), 36,
    notes="the object in TruckSide.middle (the hook); local y -4.05 .. -1.75; the magnet "
    "is drawn 0.28 .. 0.78 above its origin, over the carried part's centre (%g, %g)" % FIXED["onHook"][:2])
obj("hookCable", "middle", (0, 2.14, 0), "hook_cable", (0.14, 2.76), 28,
    notes="cable from the magnet up into the winch; its top stays hidden behind the winch, "
    "beam and cabin over the whole hook travel")

CRANE_PARTS = [
    # name, image, size, waiting place on the parts shelf, target (outline, a root at z 1),
    # outline order; each stands on the deck by its drawn bottom, the frame lies in front
    ("part1", "part1_frame", (8.0, 1.3), (-3.15, SHELF_DECK + 0.2), (-2.4, -1.05), 12,
     "chassis frame (rail drawn 0.4 high in the middle, padded to 1.3 so the drop box is easy to hit)"),
    ("part2", "part2_cab", (2.0, 3.0), (-6.45, SHELF_DECK + 1.42), (-0.4, 0.3), 18, "cab"),
    ("part3", "part3_hood", (1.5, 1.55), (-4.55, SHELF_DECK + 0.76), (1.075, -0.45), 20,
     "engine hood with the front fender"),
    ("part4", "part4_box", (4.8, 2.45), (-1.2, SHELF_DECK + 1.2), (-3.925, 0.35), 16, "cargo box"),
]
for i, (name, img, size, wait, target, aorder, what) in enumerate(CRANE_PARTS):
    obj(name, pos=(wait[0], wait[1], 1), image=img, size=size, order=33 - i,
        notes=what + "; waits on the parts shelf (the frame in front of the others); the pick-up "
        "hangs it on middle at " + art_layout.pt(FIXED["onHook"]))
    guide(name + "a", (target[0], target[1], 1), img, size, aorder)
    obj(name + "a", pos=(target[0], target[1], 1), image=img, size=size, order=aorder,
        colour=HIDDEN, notes="outline of " + name + ": the finished part, hidden until pick-up "
        "(0.5) and drop (1); z 1 equals the carried part's world z")

# --- the robotic arm -------------------------------------------------------------------------
obj("armRig", pos=(ARM_X, 0, 0),
    notes="plain root without sprite that holds the arm; its x puts the return place "
    "%s off screen (world -8.71) and the arrival %s at world -6.1"
    % (art_layout.pt(FIXED["armHome"]), art_layout.pt(FIXED["armIn"])))
obj("dragArm", "armRig", FIXED["armHome"], "arm_gripper", (0.9, 0.9), 41,
    notes="the gripper pad, behind the carried part (which is centred on it); its touch area is "
    "the controller's 0.5 x 0.5 box around the origin")
obj("armMast", "dragArm", mast_box()[1] + (0,), "arm_mast", mast_box()[0], 40,
    notes="telescopic boom from the gripper up and to the left, past the screen's top left; "
    "behind the gripper and the carried part")

ARM_PARTS = [
    # name, image, size, target, outline order, description
    ("part5", "part5_fueltank", (1.35, 0.66), (-1.9, -1.25), 14, "fuel tank with step"),
    ("part6", "part6_exhaust", (0.5, 2.5), (-1.5, 1.025), 17, "exhaust stack"),
    ("part7", "part7_mirror", (0.55, 0.9), (0.72, 0.85), 24, "side mirror"),
    ("part8", "part8_headlight", (0.46, 0.46), (1.74, -0.52), 21, "headlight"),
    ("part9", "part9_rearbumper", (0.5, 0.8), (-6.25, -1.2), 19, "rear bumper with tail light"),
    ("part10", "tyre", (1.5, 1.5), (0.75, -1.58), 22, "front wheel"),
    ("part11", "tyre", (1.5, 1.5), (-3.6, -1.58), 22, "first rear wheel"),
    ("part12", "tyre", (1.5, 1.5), (-5.15, -1.58), 22, "second rear wheel"),
]
for i, (name, img, size, target, aorder, what) in enumerate(ARM_PARTS):
    wheel = img == "tyre"
    obj(name, pos=(OFF, 2.0 * i - 7.0, 0), image=img, size=size, order=42,
        notes=what + "; waits off screen; showRoboticArm hangs it on dragArm at (0, 0, 0)")
    if wheel:
        obj(name + "_rim", name, (0, 0, 0), "rim", (0.9, 0.9), 43,
            notes="child 0 of " + name + ": the rim, fades out with its tyre")
    guide(name + "a", (target[0], target[1], 0), "wheel" if wheel else img, size, aorder)
    obj(name + "a", pos=(target[0], target[1], 0), image="wheel" if wheel else img,
        size=size, order=aorder, colour=HIDDEN, tag="TruckParts",
        trigger={"center": (0, 0, 0), "size": (0.5, 0.5, 1), "enabled": False},
        notes="socket of " + name + ": tag TruckParts, trigger box (disabled), kinematic "
        "Body, truckparts_col (disabled); hidden until the arm arrives")

# --- welding -------------------------------------------------------------------------------
SEAMS = [
    # name, image, size, position, trigger size, arrow, arrow position
    ("weldline1", "weldline1", (3.9, 0.34), (-3.925, -0.85), (3.8, 0.3, 1), "arrow_down", (-3.925, -0.15)),
    ("weldline2", "weldline2", (1.3, 0.34), (-0.7, -1.12), (1.2, 0.3, 1), "arrow_down", (-0.7, -0.4)),
    ("weldline3", "weldline3", (0.34, 1.25), (0.38, -0.29), (0.3, 1.15, 1), "arrow_right", (-0.22, -0.29)),
]
for i, (name, img, size, pos, trig, arrow, apos) in enumerate(SEAMS):
    obj(name, pos=(pos[0], pos[1], 0), image=img, size=size, order=46, colour=(1, 1, 0, 0),
        tag="WeldPoint", trigger={"center": (0, 0, 0), "size": trig, "enabled": False},
        notes="seam " + str(i + 1) + ": starts (1, 1, 0, 0) so the torch's arrival makes it (1, 1, 1, 1); "
        "box volume disabled until armed, kinematic Body, welding_col disabled")
    asize = (0.6, 0.75) if arrow == "arrow_down" else (0.75, 0.6)
    obj("Arrow%d" % (i + 1), pos=(apos[0], apos[1], 0), image=arrow, size=asize, order=47,
        colour=HIDDEN, effect="DownArrowEffect" if arrow == "arrow_down" else "LeftArrowEffect",
        notes="hint arrow for " + name + ", hidden until the torch is held; it points at the seam "
        "and its effect nudges it towards it (down, or right: LeftArrowEffect bobs +0.2 in x)")

# The torch is short, so the hand holds it near its flame: its tip lies 0.85 units (54 px at
# 960 x 640) from the centre of its handle's touch area (0.8, -0.89). Its picture lies around
# the handle (TORCH_BOX, a pivot), not around its origin.
TORCH_BOX = (-0.05, -1.5, 1.3, 0.35)  # x0, y0, x1, y1 of the picture in the torch's frame
TORCH_TIP = (0.5, -0.1)
_TW, _TH = round(TORCH_BOX[2] - TORCH_BOX[0], 3), round(TORCH_BOX[3] - TORCH_BOX[1], 3)
obj("torch", pos=FIXED["torchOut"], image="torch", size=(_TW, _TH), order=50,
    pivot=(round(-TORCH_BOX[0] / _TW, 4), round(-TORCH_BOX[1] / _TH, 4)),
    notes="waits below the screen; arrives at %s; handle = the controller's touch area "
    "centre (%g, %g) size (%g, %g); nozzle tip up-left at %s"
    % ((art_layout.pt(FIXED["torchIn"]),) + FIXED["torchHandleCenter"][:2] + FIXED["torchHandleSize"][:2]
       + (TORCH_TIP,)))
obj("torch_col", "torch", TORCH_TIP + (0,),
    trigger={"center": (0, 0, 0), "size": (0.3, 0.3, 1), "enabled": True},
    notes="the tip's trigger box with a kinematic Body; at home it lies at world (3.0, -2.1), "
    "clear of every seam")
obj("FlareMobile", "torch", (TORCH_TIP[0] - 0.08, TORCH_TIP[1] + 0.06, 0), particles={
    "image": "UI/spark_particle", "shape": "point", "spread": 70, "direction": 135, "rate": 60,
    "burst": 8, "looping": True, "lifetime": 0.35, "speed": 2.2, "gravity": 6,
    "startSize": 0.16, "endSize": 0.05, "startColor": (1, 0.85, 0.4, 1), "order": 62},
    notes="sparks at the nozzle")
obj("cylinder", pos=FIXED["cylinderOut"], image="cylinder", size=(0.9, 1.8), order=48,
    notes="waits below the screen; arrives at %s standing on the floor" % art_layout.pt(FIXED["cylinderIn"]))

# --- effects and UI ---------------------------------------------------------------------------
STAR_BURST = art_particles.STARS
obj("hit2", pos=(-2.3, 0.2, 0), particles=STAR_BURST, notes="star burst over the side truck")
obj("hit3", pos=(-1.5, -0.7, 0), particles=STAR_BURST, notes="star burst near the seams")
obj("stars", pos=(8.85, 0.3, 0), particles=dict(STAR_BURST, burst=60, shapeSize=(1.4, 0)),
    audio="sounds/effects/stars",
    notes="final star burst over the front; has its own audio source")

# The crane panel. Its buttons are at least an eighth of the view tall (1.3 units of 10: 83 px
# at 960 x 640, 51 CSS px on a phone's 585 x 390 picture), so a small finger on a phone finds
# them. The picture lies right of and below the panel's origin more than left and above (a
# pivot), so the panel stays clear of the crane's reach when in and wholly above the view at
# its leaving place (FIXED["panelOut"]).
PANEL_BOX = (-1.6, -2.0, 2.8, 3.0)  # x0, y0, x1, y1 of the picture around the origin
BUTTON, DROP = 1.3, 1.5  # sides of a direction button and of the drop button
_CX = 0.6  # the buttons' column
BUTTONS = [
    ("btnUp", (_CX, 1.95, 0), "btn_up", (BUTTON, BUTTON), "btnUp", "Up"),
    ("btnLeft", (_CX - 1.35, 1.25, 0), "btn_left", (BUTTON, BUTTON), "btnLeft", "Left"),
    ("btnRight", (_CX + 1.35, 1.25, 0), "btn_right", (BUTTON, BUTTON), "btnRight", "Right"),
    ("btnDown", (_CX, 0.55, 0), "btn_down", (BUTTON, BUTTON), "btnDown", "Down"),
    ("btnDrop", (_CX, -1.05, 0), "btn_drop", (DROP, DROP), None, "drop"),
]
_PW, _PH = PANEL_BOX[2] - PANEL_BOX[0], PANEL_BOX[3] - PANEL_BOX[1]
obj("controller", pos=FIXED["panelOut"], image="panel", size=(_PW, _PH), order=80,
    pivot=(round(-PANEL_BOX[0] / _PW, 4), round(-PANEL_BOX[1] / _PH, 4)),
    notes="crane panel, a root; waits above the screen (its picture's bottom at y 5), slides to "
    "%s = world x 2.5 .. 6.9, y -1.68 .. 3.32, right of the crane's reach; leaves to "
    "%s" % (art_layout.pt(FIXED["panelIn"]), art_layout.pt(FIXED["panelOut"])))


def button(img, up, down=None, sounds=False, **more):
    """SpriteButton settings: messages to TruckSide, held image from the sprite's collection;
    `sounds` gives the press and release clicks (the crane's direction buttons run the motor)."""
    return art_layout.button(img, up, "TruckSide", up_first=True, TouchDown=down,
                             **(art_layout.BUTTON_SOUNDS if sounds else {}), **more)


for name, pos, img, size, down, up in BUTTONS:
    obj(name, "controller", pos, img, size, 81, images=[T + img, T + img + "_down"],
        button=button(T + img, up, down, sounds=down is None, enabled=False),
        notes="crane panel button; its SpriteButton and touch area (the sprite's box) start disabled "
        "and are switched on when the panel arrives")

obj("popRig", pos=(3.0, 0, 0),
    notes="plain root that holds the popup: pop's leaving place, local %s, is world x 23, "
    "out of the camera's whole travel" % art_layout.pt(FIXED["popOut"]))
obj("pop", "popRig", (-3.0, 0.32, 1), image="UI/intro_panel", size=(9, 6), order=90, scale=(0, 0, 0),
    notes="intro popup at world (0, 0.32, 1), scale 0; grows to 1 after loading; leaves to local "
    + art_layout.pt(FIXED["popOut"]))
obj("ok", "pop", (0, -2.1, 0), "UI/btn_ok", (1.8, 1.8), 91, images=["UI/btn_ok", "UI/btn_ok_down"],
    button=button("UI/btn_ok", "okBtn", sounds=True), notes="confirm button of the popup")
obj("next", pos=(13.1, -2.1, 1), image="UI/next", size=(2, 2), order=90, scale=(0, 0, 0),
    images=["UI/next", "UI/next_down"], button=button("UI/next", "next", sounds=True),
    notes="waits at scale 0; inside the final view (size 3.2 at x 9.6: x 4.8 .. 14.4, y -3.2 .. 3.2)")

# --- the front bay ----------------------------------------------------------------------------
obj("frontSideRail", pos=(22.0, 2.47, 1), image="front_rail", size=(8.0, 0.6), order=38,
    notes="waits off to the right; showRail brings it to %s: world x 7.38 .. 15.38, "
    "beam y 2.29 .. 2.65, a thin strip along the top edge of the zoomed view" % art_layout.pt(FIXED["frontRailIn"]))
obj("frontBody", pos=(8.85, -0.17, 0), image="front_body", size=(2.6, 4.3), order=10,
    notes="the bare truck front (cab, hood, fenders, tyres) that the front parts dress; x 7.55 .. 10.15")

FRONT_PARTS = [
    # name, image, size, waiting place, target, outline order, description
    ("frontpart1", "front1_grille", (1.05, 1.15), (11.05, -1.2), (8.85, -0.5), 12, "grille"),
    ("frontpart2", "front2_headlight_l", (0.5, 0.5), (6.38, 0.0), (7.95, -0.95), 12, "left headlight"),
    ("frontpart3", "front3_headlight_r", (0.5, 0.5), (6.98, 0.0), (9.75, -0.95), 12, "right headlight"),
    ("frontpart4", "front4_bumper", (2.7, 0.5), (11.8, -2.09), (8.85, -1.55), 14, "bumper"),
    ("frontpart5", "front5_plate", (0.9, 0.5), (12.6, 0.31), (8.85, -1.56), 16, "number plate"),
    ("frontpart6", "front6_badge", (0.55, 0.5), (6.68, -0.8), (8.85, 0.2), 13, "badge"),
    ("frontpart7", "front7_windscreen", (1.95, 0.9), (11.5, 1.25), (8.85, 1.27), 11, "windscreen"),
    ("frontpart8", "front8_wipers", (1.5, 0.5), (11.25, 0.32), (8.85, 0.98), 13, "wipers"),
    ("frontpart9", "front9_mirror_l", (0.34, 0.75), (6.35, 1.0), (7.5, 1.1), 12, "left mirror"),
    ("frontpart10", "front10_mirror_r", (0.34, 0.75), (6.95, 1.0), (10.2, 1.1), 12, "right mirror"),
    ("frontpart11", "front11_sunvisor", (2.2, 0.5), (11.65, 2.04), (8.85, 1.8), 14, "sun visor"),
    ("frontpart12", "front12_lightbar", (1.2, 0.5), (11.1, -0.35), (8.62, 2.1), 13, "roof light bar"),
    ("frontpart13", "front13_horn", (0.65, 0.5), (6.68, -1.5), (9.55, 2.1), 13, "air horns"),
]
FOG = [("fogL", (-0.85, 0, 0)), ("fogR", (0.85, 0, 0))]
for name, img, size, wait, target, aorder, what in FRONT_PARTS:
    obj(name, pos=(wait[0], wait[1], 0), image=img, size=size, order=40, tag="EngineParts",
        notes=what + ": waits on the pegboard or shelf; frontparts_drag gives it a touch area "
        "the size of its sprite")
    if name == "frontpart4":
        for fog, p in FOG:
            obj(name + "_" + fog, name, p, "front4_foglamp", (0.32, 0.22), 41,
                notes="fog lamp, a child of the bumper (index %d)" % FOG.index((fog, p)))
    guide(name + "a", (target[0], target[1], 0), img, size, aorder)
    obj(name + "a", pos=(target[0], target[1], 0), image=img, size=size, order=aorder,
        colour=HIDDEN, notes="outline of " + name + ": hidden; 0.5 while the part is held")
    if name == "frontpart4":
        for fog, p in FOG:
            obj(name + "a_" + fog, name + "a", p, "front4_foglamp", (0.32, 0.22), aorder + 1,
                colour=HIDDEN, notes="fog lamp of the outline, paired with the part's child")

art_layout.loading_cover(obj, touch=(15, 10, 0.5))
obj("TruckSide", pos=(0, 0, 0), notes="the controller's object: TruckSide with railing = "
    "trolley, middle = middle, cam = Main Camera's camera, controllerButtons = the five "
    "panel buttons, loadingscene/bar as in the interface art (UI/loading_bg, UI/bar)")
