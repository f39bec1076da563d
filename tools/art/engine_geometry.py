"""Where every object of the engine station sits: the one source of its scene layout.

World units, y up. Each entry: name, parent (None for a root), local position (x, y, z),
and for sprites the image (resource path), draw size and sorting order; `colour`, `scale`,
`pivot`, `mask`, `touch`, `tag`, `active`, `button`, `particles` where the scene must set
them. engine_build.py draws every image at exactly these sizes and writes this table out as
tools/art/engine_layout.json; engine_scene.py turns that into assets/scenes/Engine.json.
"""

import functools

import art_layout
import art_particles
import art_shapes

E = "Engine/"
HIDDEN = (1, 1, 1, 0)
WAITING = (0.62, 0.64, 0.7, 1)  # parts in the grids until offered (then faded to white)
SLOT_ALPHA = 0.5  # the dashed slots under the outlines
GLOW_DZ = 0.01  # a glow lies this much farther from the camera than its part or slot

CAMERA = art_layout.CAMERA

# The places the controller Engine (and engine_drag) fix, local positions, and the bottle's
# open drop zone in world x0, y0, x1, y1; the art is drawn around them, and the layout test
# checks them against the code.
FIXED = {
    "grid2In": (-4.01, -0.12, 1.0),
    "grid1In": (-4.02, -0.12, 1.0),
    "gridOut": (-7.0, -0.12, 1.0),
    "popupOut": (10.0, 0.0, 1.0),
    "bottleIn": (3.53, -0.13, 1.0),
    "bottleOut": (7.0, -0.13, 1.0),
    "bottleSet": (2.83, -0.13, 0.0),
    "dropZone": (0.23, -2.28, 2.82, 0.13),
}

# The grids slide between the controller's local places (out | grid 2 in | grid 1 in). Their
# rig's x puts a 2.98 wide panel flush with the left edge when in and just past it when out.
GRID_RIG = (-2.0, 0, 0)
GRID_OUT = FIXED["gridOut"]
GRID2_IN = FIXED["grid2In"]
GRID1_IN = FIXED["grid1In"]
GRID_PANEL = (2.98, 9.9)
CELL = (1.42, 1.54)  # two columns, six rows
CELL_X = (-0.72, 0.72)
CELL_Y = tuple(3.85 - 1.54 * k for k in range(6))
TOUCH = (1.4, 1.5, 0.2)  # every part's touch area: its whole cell

# The popup (the engine stand card) grows at its place and leaves to POPUP_OUT.
POPUP_RIG = (1.5, 0, 0)
POPUP_AT = (0.0, 0.0, 1.0)
POPUP_OUT = FIXED["popupOut"]
POPUP_SIZE = (7.6, 8.2)

# The bottle slides in to BOTTLE_IN, is set to BOTTLE_SET when dropped into the world zone
# below and leaves to BOTTLE_OUT. Its picture hangs up and right of its origin (pivot at the
# bottom-left corner), so it tips over that corner and pours to the left.
BOTTLE_RIG = (0.5, 0, 0)
BOTTLE_OUT = FIXED["bottleOut"]
BOTTLE_IN = FIXED["bottleIn"]
BOTTLE_SET = FIXED["bottleSet"]
BOTTLE_SIZE = (1.0, 1.8)
BOTTLE_TIP = 83.0
DROP_ZONE = FIXED["dropZone"]  # open world box x0, y0, x1, y1 of the bottle's origin
# Where the bottle's outline shows (world, its origin): inside the drop zone and as near as it
# can be to the place the bottle is set to, so the bottle jumps little when it is taken.
BOTTLE_GOAL = (2.72, -0.13)

BAY = (1.55, 0.6)  # centre of the picture of the truck's open engine bay
BAY_SIZE = (7.6, 8.8)  # world x -2.25 .. 5.35, y -3.8 .. 5.0
TANK = (1.55, -0.5)  # the water tank's place: the bottle pours into it

OBJECTS_TABLE = art_layout.Objects(E)
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
button = functools.partial(art_layout.button, up_first=True)


# --- camera and scenery -------------------------------------------------------------------
art_layout.still_camera(obj, CAMERA)
obj("bgWorkshop", pos=(0, 0, 0), image="bg_workshop", size=(15.0, 10.0), order=-100,
    notes="engine workshop; calm in the middle where the bay and the popup stand")
obj("all", pos=(0, 0, 0), notes="the truck's engine bay; the grid-1 outlines become its "
    "children when their parts are placed (keeping their world places)")
obj("engineBay", "all", (BAY[0], BAY[1], 0), "engine_bay", BAY_SIZE, -20,
    notes="the truck's nose seen from above with the hood up: cab at the top, bumper at the "
    "bottom, tyres at the sides; the dark bay holds the twelve grid-1 places")

# --- grid 1 parts: part1 .. part12, tag EngineParts, placed into the bay --------------------
BAY_X = (-0.15, 1.55, 3.25)
BAY_Y = (2.7, 1.15, -0.5, -1.95)
GRID1 = [
    # image, size, place (world), what
    ("part_engine", (1.36, 1.44), (BAY_X[1], BAY_Y[1]), "the finished engine from the stand"),
    ("part_radiator", (1.36, 1.1), (BAY_X[1], BAY_Y[3]), "radiator with fins and filler neck"),
    ("part_battery", (1.2, 1.0), (BAY_X[0], BAY_Y[1]), "battery with plus and minus posts"),
    ("part_airfilter", (1.3, 1.05), (BAY_X[0], BAY_Y[0]), "round air filter with a wing nut"),
    ("part_fan", (1.3, 1.3), (BAY_X[2], BAY_Y[2]), "cooling fan with four blades"),
    ("part_belt", (1.0, 1.4), (BAY_X[2], BAY_Y[3]), "drive belt on two pulleys"),
    ("part_gearbox", (1.36, 1.2), (BAY_X[1], BAY_Y[0]), "gearbox with its bell"),
    ("part_gears", (1.3, 1.2), (BAY_X[0], BAY_Y[3]), "two meshing gear wheels"),
    ("part_hose", (1.3, 1.0), (BAY_X[0], BAY_Y[2]), "curly coolant hose"),
    ("part_exhaust", (1.36, 1.0), (BAY_X[2], BAY_Y[0]), "exhaust pipe with muffler"),
    ("part_alternator", (1.2, 1.1), (BAY_X[2], BAY_Y[1]), "alternator with pulley"),
    ("part_watertank", (1.0, 1.3), TANK, "water tank with a big cap (the bottle fills it)"),
]

# --- grid 2 parts: engpart1 .. engpart12, tag TruckParts, built on the engine stand -----------
GRID2 = [
    # image, size, place (popup-local), what
    ("eng_block", (1.36, 1.4), (0.0, 0.35), "engine block with two bores"),
    ("eng_head", (1.36, 1.0), (0.0, 1.55), "cylinder head with a bolt row"),
    ("eng_piston", (0.8, 1.3), (-1.25, 0.3), "piston on its rod"),
    ("eng_crank", (1.36, 1.0), (0.0, -0.9), "zig-zag crankshaft"),
    ("eng_oilpan", (1.36, 1.0), (0.0, -1.95), "oil pan"),
    ("eng_valvecover", (1.36, 1.0), (0.0, 2.55), "red ribbed valve cover"),
    ("eng_sparkplug", (0.6, 1.3), (1.2, 2.7), "spark plug"),
    ("eng_flywheel", (1.3, 1.3), (-1.45, -1.05), "toothed flywheel"),
    ("eng_oilfilter", (0.8, 1.1), (1.25, 0.3), "blue oil filter"),
    ("eng_intake", (1.3, 1.1), (-1.4, 1.55), "intake manifold with three runners"),
    ("eng_exhaust", (1.3, 1.0), (1.4, 1.5), "hot exhaust manifold"),
    ("eng_starter", (1.3, 1.0), (1.45, -1.0), "starter motor with its small gear"),
]


def glow(owner, img, size, order, what, at=(0, 0)):
    """The warm halo behind `owner`: hidden, it pulses while `owner` is the part on offer or its
    slot. A child a little farther from the camera at the owner's order, so it lies just
    behind the owner and in front of what lies under it; it ignores the grid's mask."""
    obj(owner + "_glow", owner, (at[0], at[1], GLOW_DZ), img + "_glow", art_shapes.glow_size(size),
        order, colour=HIDDEN, notes="glow behind " + what + ": hidden; pulses while it is offered")


def cell(n):
    """Grid-local centre of the cell of part number n (1 .. 12), row by row from the top."""
    return CELL_X[(n - 1) % 2], CELL_Y[(n - 1) // 2]


def grid(name, parts, prefix, tag, in_place, target_parent, part_order):
    obj(name, "gridRig", GRID_OUT, "grid_panel", GRID_PANEL, 40,
        mask={"center": (0, 0), "size": GRID_PANEL},
        notes="parts panel; waits at the controller's out place %s, world x -9 (right "
        "edge -7.51); slides in to %s, world x %.2f .. %.2f; its sprite mask covers the panel, so "
        "parts resting in it (mask interaction: visible inside mask) show" %
        (art_layout.pt(GRID_OUT), str(in_place), GRID_RIG[0] + in_place[0] - GRID_PANEL[0] / 2,
         GRID_RIG[0] + in_place[0] + GRID_PANEL[0] / 2))
    for n, (img, size, place, what) in enumerate(parts, 1):
        part = prefix + str(n)
        cx, cy = cell(n)
        obj(part, name, (cx, cy, 0), img, size, part_order, tag=tag, colour=WAITING,
            maskInteraction=1, touch={"center": (0, 0, 0), "size": TOUCH},
            notes=what + "; waits dimmed in its cell, fades to white when offered; touch area = "
            "its cell %.2f x %.2f" % TOUCH[:2])
        glow(part, img, size, part_order, "the part on offer")
        if target_parent:
            tpos, tparent = (place[0], place[1], 0), target_parent
        else:
            tpos, tparent = (place[0], place[1], 0), None
        aorder = part_order - 19 if target_parent else 6
        obj(part + "a", tparent, tpos, img, size, aorder, colour=HIDDEN,
            notes="outline of " + part + ": the finished part, hidden; 0.5 while the part is "
            "held, 1 when placed")
        obj(part + "a_slot", part + "a", (0, 0, 0), img + "_slot", size, aorder - 1,
            colour=(1, 1, 1, SLOT_ALPHA), notes="dashed silhouette of the place, always shown "
            "at %.1f; the finished part covers it" % SLOT_ALPHA)
        glow(part + "a", img, size, aorder - 1, "the slot of the part on offer")


obj("gridRig", pos=GRID_RIG, notes="plain root without sprite that holds both grids")
obj("popupRig", pos=POPUP_RIG, notes="plain root without sprite that holds the popup; its x "
    "makes the leaving place %s world x 11.5, left edge 7.7 (off screen)" % art_layout.pt(POPUP_OUT))
obj("popup", "popupRig", POPUP_AT, "popup_stand", POPUP_SIZE, 20, scale=(0, 0, 0),
    notes="engine stand card at world (1.5, 0), x -2.3 .. 5.3, y -4.1 .. 4.1; grows from scale 0; "
    "the grid-2 outlines are its children, so the built engine leaves with it")
grid("grid2", GRID2, "engpart", "TruckParts", GRID2_IN, "popup", 41)
grid("grid", GRID1, "part", "EngineParts", GRID1_IN, None, 41)

# --- the water bottle -------------------------------------------------------------------------
obj("bottleRig", pos=BOTTLE_RIG, notes="plain root without sprite that holds the bottle; its x "
    "puts the leaving place %s at world x 7.5 (the bottle's left edge, off screen)" % art_layout.pt(BOTTLE_OUT))
obj("bottle", "bottleRig", BOTTLE_OUT, "bottle", BOTTLE_SIZE, 50, pivot=(0, 0),
    touch={"center": (0.5, 0.9, 0), "size": (1.2, 1.9, 0.2)},
    notes="origin at the picture's bottom-left corner; in at world (4.03, -0.13); counts as placed "
    "when the origin is inside the open box x %g .. %g, y %g .. %g (e.g. the bottle's "
    "middle over the tank); set to world (3.33, -0.13); tipped 83 degrees its neck is at "
    "(1.6, 0.59), over the tank" % (DROP_ZONE[0], DROP_ZONE[2], DROP_ZONE[1], DROP_ZONE[3]))
glow("bottle", "bottle", BOTTLE_SIZE, 50, "the bottle on offer", (BOTTLE_SIZE[0] / 2, BOTTLE_SIZE[1] / 2))
obj("bottlea", pos=BOTTLE_GOAL + (0,), image="bottle_slot", size=BOTTLE_SIZE, order=49,
    pivot=(0, 0), colour=HIDDEN,
    notes="where the bottle goes: its dashed silhouette, shown at %.1f from the moment the bottle is "
    "offered until it is placed; the bottle's origin on it lies inside the drop zone, %.2f left "
    "of the place the bottle is set to (world %.2f)" % (SLOT_ALPHA, BOTTLE_RIG[0] + BOTTLE_SET[0] -
                                                       BOTTLE_GOAL[0], BOTTLE_RIG[0] + BOTTLE_SET[0]))
obj("Arrow", pos=(TANK[0], 0.95, 0), image="arrow_water", size=(0.9, 1.1), order=65,
    colour=HIDDEN, effect="DownArrowEffect",
    notes="points down at the tank while the bottle is held (drawn above it)")
obj("water", pos=(1.55, 0.55, 0), particles={
    "image": "Engine/water_drop", "shape": "box", "shapeSize": (0.12, 0.05), "spread": 14,
    "direction": 265, "rate": 70, "burst": 6, "looping": True, "duration": 1, "lifetime": 0.45,
    "speed": 1.2, "gravity": 7, "startSize": 0.2, "endSize": 0.12, "order": 55},
    notes="water poured from the tipped bottle's neck into the tank (tank top y 0.15)")

# --- wires and covers (grow from scale 0 at the end) -----------------------------------------
LATE = [
    ("wire1", (0.75, 1.75, 0), "wire_red", (1.9, 0.8), 18, "red cable from the battery to the engine"),
    ("wire2", (2.45, 0.55, 0), "wire_blue", (1.1, 1.0), 18, "blue cable from the alternator to the engine"),
    ("cover1", (BAY_X[1], -2.88, 0), "cover_grille", (3.6, 0.62), 19, "chrome grille cover over the radiator front"),
    ("cover2", (BAY_X[1], 1.1, 0), "cover_engine", (1.05, 0.8), 19, "red engine cover with a star"),
]
for name, pos, img, size, order, what in LATE:
    obj(name, "all", pos, img, size, order, scale=(0, 0, 0), notes=what + "; waits at scale 0")

# --- effects and interface -------------------------------------------------------------------
STAR_BURST = art_particles.STARS
obj("hit3", pos=(1.55, 0.3, 0), particles=STAR_BURST, notes="star burst on every placement")
obj("hit4", pos=(TANK[0], 0.0, 0), particles=dict(
    STAR_BURST, image="Engine/water_drop", burst=24, speed=3, gravity=6, startSize=0.3,
    endSize=0.12), notes="splash when the water stops")
obj("stars", pos=(1.55, 0.3, 0), particles=dict(STAR_BURST, burst=60, shapeSize=(1.6, 0)),
    audio="sounds/effects/stars", notes="final star burst; has its own audio source")

obj("grid2Check", pos=(1.5, 4.5, 1), image="mark_engine", size=(2.0, 0.9), order=85,
    active=False, notes="sign while grid 2 is filled: the engine is being built")
obj("grid1Check", pos=(1.5, 4.5, 1), image="mark_truck", size=(2.0, 0.9), order=85,
    active=False, notes="sign from grid 1 on: the engine goes into the truck")
obj("next", pos=(6.35, -3.85, 1), image="UI/next", size=(2, 2), order=90, scale=(0, 0, 0),
    images=["UI/next", "UI/next_down"],
    button=button("UI/next", "next", "Engine"), shown={"target": "Engine", "message": "showRateUs"},
    notes="waits at scale 0 right of the bay; as it starts to grow in it runs the rate-us gate "
    "(SendWhenShown), which may hold it until a grown-up answers the box; pressing leaves")

obj("rateUsBox", pos=(1.5, 0.2, 1), image="UI/panel_small", size=(6, 4), order=95, active=False,
    rateus={"rateUsBox": "rateUsBox", "nextBtn": "next"},
    notes="rate-us box (RateUs), hidden until the gate shows it")
for i in range(5):
    obj("rateStar%d" % (i + 1), "rateUsBox", (-1.9 + 0.95 * i, 0.75, 0), "UI/star_full", (0.85, 0.85), 96)
obj("btnYes", "rateUsBox", (-1.2, -0.85, 0), "UI/btn_yes", (1.4, 1.4), 97,
    images=["UI/btn_yes", "UI/btn_yes_down"], button=button("UI/btn_yes", "BtnYes", "rateUsBox"))
obj("btnNo", "rateUsBox", (1.2, -0.85, 0), "UI/btn_no", (1.4, 1.4), 97,
    images=["UI/btn_no", "UI/btn_no_down"], button=button("UI/btn_no", "BtnNo", "rateUsBox"))

obj("Engine", pos=(0, 0, 0),
    controller={"type": "Engine", "fields": {"grid2Check": "grid2Check", "grid1Check": "grid1Check",
                                             "rateUsBox": "rateUsBox", "nextButton": "next"}},
    notes="the controller's object")
