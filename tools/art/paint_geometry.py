"""Where every object of the paint station sits: the one source of its scene layout.

World units, y up. Each entry: name, parent (None for a root), local position (x, y, z),
and for sprites the image (resource path), draw size and sorting order; `colour`, `scale`,
`touch`, `active`, `button`, `particles`, `audio`, `effect`, `controller` where the scene must
set them. paint_build.py draws the station's own images (Paint/) at exactly these sizes and
writes this table out as tools/art/paint_layout.json; paint_scene.py turns that into
assets/scenes/Paint.json. The truck and its looks come from truck_geometry / truck_looks.
"""

import art_layout
import art_particles
import truck_geometry as tg
import truck_looks as tl

P = "Paint/"
HIDDEN = (1, 1, 1, 0)
DIMMED = (1, 1, 1, 0.5)

CAMERA = art_layout.CAMERA

# The numbers the paint station's code fixes: the spray machine's track (local x from, to, and
# its local y), its open painting zone (world x0, y0, x1, y1), its rest place after painting
# (local) and the touch area the controller gives it. The art is drawn around them, and the
# layout test checks them against the code.
FIXED = {
    "track": (1.58, 3.77, -2.29),
    "paintZone": (-0.5, -3.15, 3.48, 0.13),
    "rest": (2.76, -2.29, 0.0),
    "machineAreaCenter": (0.0, 0.0, -0.64),
    "machineAreaSize": (1.0, 1.0, 0.2),
}

# The spray machine: its parent is the world (a root), so the controller's local track and its
# world painting zone agree. It slides on its track and paints while its world place is inside
# the open box below; after painting it rests at REST.
TRACK_X = FIXED["track"][:2]
TRACK_Y = FIXED["track"][2]
PAINT_ZONE = FIXED["paintZone"]  # x0, y0, x1, y1
REST = FIXED["rest"]
# The machine is drawn 1.5 units (an eighth of the view's height) so a small finger finds it; the
# controller grows the 1 x 1 touch area it gives it to the whole picture.
MACHINE_SIZE = (1.5, 1.5)
MACHINE_DRAWN = 1.2  # its drawing (made on a 1 x 1 square) is scaled by this
MACHINE_TOUCH = {"center": FIXED["machineAreaCenter"], "size": FIXED["machineAreaSize"]}
NOZZLE = (0.0, round(0.44 * MACHINE_DRAWN, 4))  # the spray head on top of the machine (local)
# the cart as drawn, without the nozzle that rises in front of the chassis rail (local x0, y0, x1, y1)
MACHINE_CART = tuple(round(v * MACHINE_DRAWN, 4) for v in (-0.48, -0.48, 0.48, 0.22))

# The truck stands with its origin (ground line) here; its tyres and the machine share the floor.
TRUCK_AT = (1.6, -2.85)
FLOOR_Y = TRUCK_AT[1]

# The control panel on the left: the "on" switch above four paint pots.
PANEL_AT = (-5.35, -0.25)
PANEL_SIZE = (3.9, 7.3)
ON_AT = (-5.35, 2.45)
ON_SIZE = (1.6, 1.6)
POT_X = (-6.25, -4.45)
POT_Y = (0.5, -1.35)
POT_SIZE = (tl.COLOUR_BTN, tl.COLOUR_BTN)
NEXT_AT = (6.4, -4.0, 1.0)

OBJECTS_TABLE = art_layout.Objects(P)
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
button = art_layout.button


def pot(n):
    """World centre of colour button n (1 .. 4), row by row from the top."""
    return POT_X[(n - 1) % 2], POT_Y[(n - 1) // 2]


# --- camera and scenery -------------------------------------------------------------------------
art_layout.still_camera(obj, CAMERA)
obj("bgPaintshop", pos=(0, 0, 0), image="bg_paintshop", size=(15.0, 10.0), order=-100,
    notes="paint shop: spray booth with lamps behind the truck, paint splats, floor below y %.2f" % FLOOR_Y)
obj("track", pos=((TRACK_X[0] + TRACK_X[1]) / 2, FLOOR_Y + 0.04, 0), image="track", size=(3.9, 0.3),
    order=-10, notes="the machine's rail in the floor under the truck: it spans the machine's whole "
    "travel (centre x %.2f .. %.2f, 1 wide)" % TRACK_X)

# --- the truck: primer body, the new colour fading in over it, glass, tyres, rims ---------------
tg.add_truck(obj, TRUCK_AT, [
    ("boxBase", tg.image("cargoBox", 0), {"notes": "the cargo box the crane brought at the chassis station, "
                                                   "in grey primer like the body"}),
    ("cargoBox", tg.image("cargoBox", 1), {
        "colour": HIDDEN, "notes": "the cargo box in the chosen colour: its image is set by the colour "
        "button, its opacity follows the body's as it is sprayed"}),
    ("truckBase", tg.image("colortruck", 0), {"notes": "the body in grey primer, under the new colour"}),
    ("colortruck", tg.image("colortruck", 1), {
        "colour": HIDDEN, "notes": "the body in the chosen colour: its image is set by the colour "
        "button, its opacity raised by the spray machine from 0 to 1"}),
    ("Glass", tg.image("Glass", 0), {"notes": "plain window glass (the decoration station offers others)"})],
    rim={"notes": "plain steel rim on its tyre"})

# --- the spray machine and its spray -------------------------------------------------------------
obj("color", pos=REST, image="machine", size=MACHINE_SIZE, order=70,
    audio={"clip": "sounds/paint/spray", "loop": True},
    notes="the spray machine: a root, so local and world agree; the controller adds its drag "
    "component and its %g x %g touch area (centre %s), grown to the whole picture; the "
    "audio source holds the spray hiss (loop) for the spray to start and stop"
    % (MACHINE_TOUCH["size"][0], MACHINE_TOUCH["size"][1], art_layout.pt(MACHINE_TOUCH["center"])))
obj("colorTap", "color", (0, 0, 0), touch={"center": (0, 0, 0), "size": MACHINE_SIZE + (0.2,)},
    tap={"target": "Paint", "message": "machineTouched", "hop": 1},
    notes="a cover over the whole machine that takes a touch while no colour is chosen (the controller "
    "switches its touch area off while the machine itself may be dragged): it tells the controller, "
    "which shakes the paint pots")
SPRAY_DIRECTIONS = (28, 45, 62, 78, 90, 102, 118, 135, 152)
for k, direction in enumerate(SPRAY_DIRECTIONS, 1):
    obj("color%d" % k, "color", NOZZLE + (0,), particles=dict(art_particles.SPRAY, direction=direction),
        notes="spray of the chosen colour from the nozzle, aimed %d degrees (particles stay where "
        "they are sprayed, so a moving machine leaves a trail of mist over the truck)" % direction)
obj("Arrow3", pos=((TRACK_X[0] + TRACK_X[1]) / 2, -3.55, 0), image="arrow_sideways", size=(1.9, 0.75),
    order=65, colour=HIDDEN, effect="LeftArrowEffect",
    notes="hint under the track: drag the machine to and fro; shown when a colour is chosen")

# --- the control panel ------------------------------------------------------------------------------
obj("panel", pos=PANEL_AT + (0,), image="panel", size=PANEL_SIZE, order=-5,
    notes="control panel: the on switch at the top, four pot holders below, a hose to the booth")
obj("on", pos=ON_AT + (0,), image="btn_on", size=ON_SIZE, order=30, images=[P + "btn_on", P + "btn_on_down"],
    button=button(P + "btn_on", "onBtn", "Paint"), effect="ButtonEffect",
    notes="switches the paint machine on: reacts at first and wobbles to be pressed; dimmed while "
    "the colours are chosen and painted")
for n in range(1, tl.COLOUR_COUNT + 1):
    img = "6 Paint/colorbtn%d" % n
    b = obj("colorbtn%d" % n, pos=pot(n) + (0,), image=img, size=POT_SIZE, order=30,
            colour=DIMMED, images=[img, img + "_down"],
            button=button(img, "paintBtns", "Paint", n, buttonPressedSound="sounds/paint/bloop"),
            notes="paint pot of colour %d (%s): dimmed and not reacting until \"on\" is pressed"
            % (n, tl.COLOURS[n][0]))
    b["button"]["enabled"] = False

# --- effects and interface -------------------------------------------------------------------------
STAR_BURST = dict(art_particles.STARS, order=75)
TRUCK_MIDDLE = (TRUCK_AT[0] + tg.offset("colortruck")[0], TRUCK_AT[1] + tg.offset("colortruck")[1])
obj("hit1", pos=TRUCK_MIDDLE + (0,), particles=dict(STAR_BURST, shape="box", shapeSize=(8.0, 3.0), burst=40),
    notes="stars all over the truck when the paint is done")
obj("stars", pos=TRUCK_MIDDLE + (0,), particles=dict(STAR_BURST, burst=60, shapeSize=(1.6, 0)),
    audio="sounds/effects/stars", notes="final star burst; has its own audio source")
obj("next", pos=NEXT_AT, image="UI/next", size=(2, 2), order=90, scale=(0, 0, 0),
    images=["UI/next", "UI/next_down"], button=button("UI/next", "next", "Paint"),
    notes="waits at scale 0 in the bottom right corner; grows in when a colour is painted")
obj("Paint", pos=(0, 0, 0),
    controller={"type": "Paint", "fields": {"colors": [tl.spray_colour(n) for n in range(1, tl.COLOUR_COUNT + 1)]}},
    notes="the controller's object; colors: the spray colour of each body colour, in button order")


def by_name():
    return OBJECTS_TABLE.by_name()


def world_position(name, table=None):
    return art_layout.world_position(name, table or by_name())
