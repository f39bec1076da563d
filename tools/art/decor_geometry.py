"""Where every object of the decoration station sits: the one source of its scene layout.

World units, y up. Each entry: name, parent (None for a root), local position (x, y, z),
and for sprites the image (resource path), draw size and sorting order; `colour`, `scale`,
`rotation`, `touch`, `active`, `button`, `particles`, `audio`, `effect`, `controller` where
the scene must set them. decor_build.py draws the station's own images (Decor/) at exactly
these sizes and writes this table out as tools/art/decor_layout.json; decor_scene.py turns
that into assets/scenes/Decor.json. The truck and its looks come from truck_geometry /
truck_looks.
"""

import art_layout
import art_particles
import truck_geometry as tg
import truck_looks as tl

D = "Decor/"
HIDDEN = (1, 1, 1, 0)

CAMERA = art_layout.CAMERA

# The places the controller Decor fixes (local positions): the panel's "Grid" at work and the
# tanker crane's rail in and out. The art is drawn around them, and the layout test checks them
# against the controller.
FIXED = dict(art_layout.LOADING, **{
    "gridIn": (4.09, -0.48, 1.0),
    "railIn": (-5.5, 2.47, 1.0),
    "railOut": (-8.6, 2.47, 1.0),
    "nextShown": (1.0, 1.0, 1.0),  # the scale "next" grows to
})

# The truck stands left of the panel with its origin (ground line) here.
TRUCK_AT = (-3.0, -2.7)
FLOOR_Y = TRUCK_AT[1]

# The panel of choice grids ("Grid"): the controller slides it from off screen on the right to
# its place; its grids and the grid switch are its children.
GRID_AT = FIXED["gridIn"]
GRID_START = (11.6, -0.48, 1.0)
PANEL_SIZE = (3.5, 8.4)
# the panel's picture stands this far left of "Grid"'s place (its pivot), so a full-size "next"
# fits between the panel and the view's right edge; the grids and the switch move with it
PANEL_SHIFT = -0.35
PANEL_PIVOT = (round(0.5 - PANEL_SHIFT / PANEL_SIZE[0], 4), 0.5)
GRID_COLUMNS = (round(PANEL_SHIFT - 0.8, 4), round(PANEL_SHIFT + 0.8, 4))
GRID_ROWS = {2: (2.05, 0.45), 3: (2.85, 1.25, -0.35)}  # rows of a grid by its number of rows
SWITCH_ON_PANEL = (0.0, -2.75)  # from the panel picture's centre
SWITCH_AT = (PANEL_SHIFT + SWITCH_ON_PANEL[0], SWITCH_ON_PANEL[1])
SWITCH_SIZE = (2.9, 1.6)
SWITCH_GLOW_SIZE = (3.5, 2.3)
BTN = (tl.BTN, tl.BTN)

# The rim buttons: a row on a rack on the floor under the truck (no grid switches them).
RIM_ROW_Y = -3.95
RIM_PITCH = 1.75
RIM_RACK_SIZE = (7.4, 1.9)

NEXT_AT = (6.5, -3.95, 1.0)
NEXT_SIZE = (2.0, 2.0)
NEXT_SHOWN = FIXED["nextShown"][0]  # the scale "next" grows to: as big as every station's next

# The pegboard of rims on the wall right of the panel: scenery that hops and rings when touched.
PEGBOARD_AT = (6.7, 1.1)
PEGBOARD_SIZE = (1.3, 4.0)

# The crane that lowers the tanker body onto the truck. "rail" is a child of "crane", a root
# turned -90 degrees and scaled 2, so the rail's local x runs down the screen at twice its
# length: its two local places, in and out (FIXED), lie 6.2 units apart
# on one vertical line, the out place higher. The rail turns back +90 degrees and scales back to
# 1/2, so what hangs on it stands upright at its own size: "dummy" (the tanker body on its way)
# covers "Tanker" exactly when the rail is in, and is out of sight above the view (its foot
# behind the crane's beam) when the rail is out.
RAIL_IN = FIXED["railIn"]
RAIL_OUT = FIXED["railOut"]
CRANE_TURN = -90.0
CRANE_SCALE = 2.0
HOOK_ABOVE = 0.3  # the spreader's centre above the tanker's top: its chains reach 0.15 below
                 # that top, down onto the tanks (a tank's body ends 0.15 under the box)
SPREADER_SIZE = (3.6, 0.9)
CABLE_SIZE = (0.14, 3.4)
BEAM_Y = 4.675
BEAM_SIZE = (8.2, 0.65)
BEAM_X = -3.5


def truck_place(name):
    """World centre of a truck overlay ("colortruck", "Glass", "Tanker", "Rim1", ...)."""
    return tg.place(name, TRUCK_AT)


TANKER = truck_place("Tanker")
TANKER_TOP = TRUCK_AT[1] + tg.TANKER_BOX[3]
RAIL_IN_WORLD = (TANKER[0], TANKER_TOP + HOOK_ABOVE)


def turned(x, y, degrees):
    import math
    a = math.radians(degrees)
    return (x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))


# the crane's place: the rail's in place, scaled and turned with the crane, lands on RAIL_IN_WORLD
_in = turned(RAIL_IN[0] * CRANE_SCALE, RAIL_IN[1] * CRANE_SCALE, CRANE_TURN)
CRANE_AT = (round(RAIL_IN_WORLD[0] - _in[0], 4), round(RAIL_IN_WORLD[1] - _in[1], 4), -1.0)
DUMMY_ON_RAIL = (0.0, round(TANKER[1] - RAIL_IN_WORLD[1], 4))  # the rail's own frame is upright


def rail_world(local):
    """World place of "rail" at a local place of its two moves."""
    x, y = turned(local[0] * CRANE_SCALE, local[1] * CRANE_SCALE, CRANE_TURN)
    return (round(CRANE_AT[0] + x, 4), round(CRANE_AT[1] + y, 4))


OBJECTS_TABLE = art_layout.Objects(D)
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
button = art_layout.button


def grid_place(n, count):
    """Local place in its grid of choice button n (1 ..) of a grid of `count` buttons, two a row."""
    rows = GRID_ROWS[(count + 1) // 2]
    return GRID_COLUMNS[(n - 1) % 2], rows[(n - 1) // 2]


def rim_place(n):
    """World centre of rim button n (1 .. 4), left to right under the truck."""
    mid = TRUCK_AT[0] + tg.box_centre(tg.BODY_BOX)[0]
    return round(mid + (n - (tl.RIM_COUNT + 1) / 2) * RIM_PITCH, 4), RIM_ROW_Y


# --- camera and scenery -------------------------------------------------------------------------
obj("Main Camera", pos=CAMERA["position"], camera={"size": CAMERA["size"]},
    notes="orthographic size 5: 15 x 10 units around (0, 0); the station never moves it")
obj("bgDecor", pos=(0, 0, 0), image="bg_decor", size=(15.0, 10.0), order=-100,
    notes="the decoration workshop: sunny wallpaper with stars, bunting, a sticker shelf and a "
    "wooden floor below y %.2f" % FLOOR_Y)
obj("pegboard", pos=PEGBOARD_AT + (0,), image="pegboard", size=PEGBOARD_SIZE, order=-90,
    touch={"center": (0, 0, 0), "size": PEGBOARD_SIZE + (0.2,)}, audio={"clip": "sounds/decor/rim"},
    tap={"hop": 1.06}, notes="the pegboard of rims on the wall: scenery, but a touch makes it hop and "
    "its rims ring, so nothing that looks touchable is dead")
obj("rimRack", pos=(rim_place(1)[0] + 1.5 * RIM_PITCH, RIM_ROW_Y, 0), image="rim_rack",
    size=RIM_RACK_SIZE, order=-20, notes="the low rack on the floor the rim buttons sit on")
obj("craneBeam", pos=(BEAM_X, BEAM_Y, 0), image="crane_beam", size=BEAM_SIZE, order=14,
    notes="the crane's beam along the ceiling with its trolley over the tanker; drawn over the "
    "cable and the spreader, so a rail that is out hides its spreader under the beam")

# --- the truck: the painted body, glass, sticker, tanker, tyres and rims --------------------------
tg.add_truck(obj, TRUCK_AT, [
    ("cargoBox", tg.image("cargoBox", 0), {"notes": "the cargo box built at the chassis station; it goes as a "
                                           "chosen tanker body comes down onto the truck"}),
    ("colortruck", tg.image("colortruck", 1), {"notes": "the body; the controller shows the colour "
                                                        "painted before"}),
    ("Tanker", tg.image("Tanker", 1), {"colour": HIDDEN, "notes": "the tanker body on the frame: none "
                                       "until one is chosen and lowered by the crane"}),
    ("Glass", tg.image("Glass", 0), {"notes": "the plain glass until a window is chosen"}),
    ("Sticker", tg.image("Sticker", 1), {"colour": HIDDEN, "notes": "no sticker until one is chosen"})],
    rim={"notes": "plain steel rim until rims are chosen"})
RIM_HIT = art_particles.RIM_STARS
for i in (1, 2, 3):
    obj("hit%d" % i, "wheel%d" % i, (0, 0, 0), particles=RIM_HIT,
        notes="stars around rim %d when rims are chosen" % i)
STAR_BURST = dict(art_particles.STARS, order=75)
obj("hit4", "truck", tg.offset("colortruck") + (0,),
    particles=dict(STAR_BURST, shape="box", shapeSize=(8.0, 3.0), burst=36),
    notes="stars all over the truck on every window, sticker and rim choice and when a tanker is on")

# --- the crane: the rail with its spreader, cable and the tanker on its way -----------------------
obj("crane", pos=CRANE_AT, rotation=(0.0, 0.0, CRANE_TURN), scale=(CRANE_SCALE, CRANE_SCALE, 1),
    notes="plain root turned -90 degrees and scaled 2: the rail's local x runs down the screen at "
    "twice its length, so its moves from local x %g to %g lower the tanker 6.2 units from above "
    "the view onto the truck" % (RAIL_OUT[0], RAIL_IN[0]))
obj("rail", "crane", RAIL_OUT, "spreader", SPREADER_SIZE, 12, rotation=(0.0, 0.0, -CRANE_TURN),
    scale=(1 / CRANE_SCALE, 1 / CRANE_SCALE, 1),
    notes="the crane's spreader bar with two chains; starts out (local %s, world %s, "
    "above the view); in at local %s (world %s) the chains rest on the tank; turned "
    "back upright and scaled back, so its children are placed in world directions and sizes"
    % (art_layout.pt(RAIL_OUT), rail_world(RAIL_OUT), art_layout.pt(RAIL_IN), rail_world(RAIL_IN)))
obj("cable", "rail", (0, SPREADER_SIZE[1] / 2 + CABLE_SIZE[1] / 2 - 0.05, 0), "cable", CABLE_SIZE, 8,
    notes="the steel cable up from the spreader to the trolley, behind the beam")
obj("dummy", "rail", DUMMY_ON_RAIL + (0,), tg.image("Tanker", 1), tg.TANKER_SIZE, tg.ORDER["Tanker"] + 1,
    colour=HIDDEN, notes="the chosen tanker body hanging from the spreader; with the rail in it "
    "covers \"Tanker\" exactly; with the rail out it is above the view, its foot behind the beam")

# --- the rim buttons on their rack ------------------------------------------------------------------
for n in range(1, tl.RIM_COUNT + 1):
    img = "Decoration/btn_rim%d" % n
    obj("rimBtn%d" % n, pos=rim_place(n) + (0,), image=img, size=BTN, order=40, images=[img, img + "_down"],
        button=button(img, "rimBtns", "Decor", n, buttonPressedSound="sounds/decor/rim"),
        notes="rim set %d (%s) for all three wheels" % (n, tl.RIMS[n][0]))

# --- the panel of choice grids ------------------------------------------------------------------------
obj("Grid", pos=GRID_START, image="panel", size=PANEL_SIZE, order=30, pivot=PANEL_PIVOT,
    notes="the panel of choice grids: waits off screen on the right; the controller slides it to "
    "local %s (a root, so also its world place)" % art_layout.pt(GRID_AT))
GRIDS = (("glass", "glassBtn", "glassBtns", "btn_glass", tl.GLASS_COUNT, "sounds/decor/glass",
          [g[0] for g in tl.GLASSES[1:]]),
         ("stickers", "stickerBtn", "stickerBtns", "btn_sticker", tl.STICKER_COUNT, "sounds/decor/sticker",
          [st[0] for st in tl.STICKERS]),
         ("tankers", "tankerBtn", "tankerBtns", "btn_tanker", tl.TANKER_COUNT, "sounds/decor/tanker",
          [t[0] for t in tl.TANKERS]))
for grid, prefix, op, pic, count, sound, what in GRIDS:
    g = obj(grid, "Grid", (0, 0, 0), notes="grid of %d %s buttons%s" % (
        count, grid, "; shown at the start" if grid == "glass" else "; hidden at the start"))
    if grid != "glass":
        g["active"] = False
    for n in range(1, count + 1):
        img = "Decoration/%s%d" % (pic, n)
        obj("%s%d" % (prefix, n), grid, grid_place(n, count) + (0,), img, BTN, 40, images=[img, img + "_down"],
            button=button(img, op, "Decor", n, buttonPressedSound=sound),
            notes="choice %d: %s" % (n, what[n - 1]))
obj("switchGlow", "Grid", SWITCH_AT + (0,), "switch_glow", SWITCH_GLOW_SIZE, 39, colour=HIDDEN,
    notes="a warm halo behind the grid switch: the controller pulses it after a few seconds without a "
    "choice, until the next choice")
obj("switch", "Grid", SWITCH_AT + (0,), "btn_switch", SWITCH_SIZE, 40,
    images=[D + "btn_switch", D + "btn_switch_down"], button=button(D + "btn_switch", "switchGrid", "Decor"),
    effect="ButtonEffect", notes="the grid switch: the next page of choices (windows, stickers, "
    "tankers, windows, ...); wobbles to be pressed")

# --- effects, interface and the loading cover ---------------------------------------------------------
TRUCK_MIDDLE = truck_place("colortruck")
obj("stars", pos=TRUCK_MIDDLE + (0,), particles=dict(STAR_BURST, burst=60, shapeSize=(1.6, 0)),
    audio="sounds/effects/stars", notes="final star burst; has its own audio source")
obj("next", pos=NEXT_AT, image="UI/next", size=NEXT_SIZE, order=90, scale=(0, 0, 0),
    images=["UI/next", "UI/next_down"], button=button("UI/next", "next", "Decor"),
    notes="waits at scale 0 in the bottom right corner, right of the panel; grows to %g when a "
    "sticker, rims and a tanker are on and the switch was pressed" % NEXT_SHOWN)
art_layout.loading_cover(obj, z=-1.0, notes="loading cover over the whole view (interface art), in "
                         "front of every touch area so no button under it reacts; hidden when the bar is full")
obj("Decor", pos=(0, 0, 0),
    controller={"type": "Decor", "fields": {"glass": "Grid/glass", "stickers": "Grid/stickers",
                                            "tankers": "Grid/tankers", "loadingscene": "loadingscene",
                                            "bar": "loadingscene/bar"}},
    notes="the controller's object")


def by_name():
    return OBJECTS_TABLE.by_name()


def world_position(name, table=None):
    return art_layout.world_position(name, table or by_name())
