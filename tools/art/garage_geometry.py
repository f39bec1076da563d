"""Where every object of the garage of finished trucks sits: the one source of its scene layout.

World units, y up. Each entry as in the stations' geometry: name, parent, local position, and
for sprites the image, draw size and sorting order, plus the settings the scene must carry.
garage_build.py draws the garage's own images (Garage/) at exactly these sizes and writes this
table out as tools/art/garage_layout.json; garage_scene.py turns that into
assets/scenes/Garage.json. The parked trucks come from truck_geometry / truck_looks.

The garage is a multi-storey car park seen cut open: the parking window, the whole width of
the view and one storey (5 units) tall, shows one level of five bays at a time, three on its
upper deck and two on its lower one, so the parked trucks fill their bays. "Objs" holds
the three levels one under the other; the lift buttons slide it up a storey (down a level)
or back. Every truck is a copy of the same parts, so their names repeat from bay to bay: the
table keys a truck's parts "truck<k>|<name>" and the scene writes them as <name>.
"""

import art_layout
import truck_geometry as tg

G = "Garage/"

CAMERA = art_layout.CAMERA
# The carousel Sel fixes its page height and its last page (of three), and the garage keeps the
# newest `kept` trucks (parked_trucks); the art is drawn to them, and the layout test checks
# them against the code.
FIXED = {"pageHeight": 5.0, "lastPage": 2, "kept": 15}
GUARD_TOP = 6.0  # the front's touch area reaches past the view's top, over the hidden level's trucks
BANNER_BOTTOM = 3.8  # should the garage show the banner, it covers the view above this

# --- the parking window and its levels ----------------------------------------------------------
WINDOW_CENTRE = (0.0, -2.1)
WINDOW_SIZE = (15.0, FIXED["pageHeight"])  # one page: x -7.5 .. 7.5, y -4.6 .. 0.4
WINDOW_BOX = (-7.5, WINDOW_CENTRE[1] - 2.5, 7.5, WINDOW_CENTRE[1] + 2.5)
PAGE_STEP = FIXED["pageHeight"]  # page p stands at local y -5 p in "Objs"
PAGES = FIXED["lastPage"] + 1
BAYS = FIXED["kept"] // PAGES  # bays a level (5): three on its upper deck, two on its lower one
BAY_W = 5.0
# a level in its page's frame (y -2.5 .. 2.5, the window's slab and kerb hide y above 2.4 and
# below -2.4) has two decks, each with its wall, its lamps and the floor in front
DECKS = ({"ground": 0.35, "foot": 0.75, "ceiling": 2.4, "slab": (-0.05, 0.35)},  # upper: 3 bays
         {"ground": -2.0, "foot": -1.6, "ceiling": -0.05, "slab": None})         # lower: 2 bays
DECK_BAYS = ((-5.0, 0.0, 5.0), (-2.5, 2.5))  # bay centres (local x) on each deck
OBJS_AT = (WINDOW_CENTRE[0], WINDOW_CENTRE[1], 0.0)  # page 0 fills the window
BAY_H = 2.35  # a bay's picture: from under its ground line to its deck's ceiling
BAY_BELOW = 0.35  # of it below the ground line: the floor strip with the bay's number

# a parked truck: the finished truck at 0.44 of its size, 4.1 long, its body centred in its bay
TRUCK_SCALE = 0.44
# in its spot: the ground line BAY_BELOW above the bay picture's bottom
TRUCK_AT = (round(-tg.box_centre(tg.BODY_BOX)[0] * TRUCK_SCALE, 4), round(BAY_BELOW - BAY_H / 2, 4))
# its touch area in the truck's own frame (scaled with it): the body box and a margin
TRUCK_TOUCH_BOX = (tg.BODY_BOX[0] - 0.15, -0.2, tg.BODY_BOX[2] + 0.15, tg.BODY_BOX[3] + 0.25)
TRUCK_TOUCH = {"center": (round((TRUCK_TOUCH_BOX[0] + TRUCK_TOUCH_BOX[2]) / 2, 4),
                          round((TRUCK_TOUCH_BOX[1] + TRUCK_TOUCH_BOX[3]) / 2, 4), 0.0),
               "size": (round(TRUCK_TOUCH_BOX[2] - TRUCK_TOUCH_BOX[0], 4),
                        round(TRUCK_TOUCH_BOX[3] - TRUCK_TOUCH_BOX[1], 4), 0.2)}
TRUCK_PARTS = ("colortruck", "Tanker", "Glass", "Sticker", "wheel1", "wheel2", "wheel3", "Rim1", "Rim2", "Rim3")
# the images a parked truck starts with (hidden): number 0, or 1 where the looks have no 0
START_LOOK = {"colortruck": 0, "Tanker": 1, "Glass": 0, "Sticker": 1, "Rim": 0}

# sorting orders: the levels, the bays' paint, the trucks (truck_geometry's 10 .. 24), the
# window's frame over the cut edges, the hint, the buttons
ORDER = {"bg": -100, "level": -30, "bay": -20, "frame": 40, "hint": 50, "button": 90}

# --- buttons: z -1, nearer the camera than the trucks, so they always take the finger -------------
BUTTON_Z = -1.0
HOME_AT = (-6.35, 2.75, BUTTON_Z)
HOME_SIZE = (1.6, 1.6)
LIFT_SIZE = (1.5, 1.5)
BACK_AT = (4.5, 2.75, BUTTON_Z)  # arrow up: the level above
NEXT_AT = (6.3, 2.75, BUTTON_Z)  # arrow down: the level below

OBJECTS_TABLE = art_layout.Objects(G)
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
button = art_layout.button


def spot_name(k):
    return "spot%d" % k


def truck_name(k):
    return "truck%d" % k


def part_key(k, name):
    """The table key of part `name` of truck k; the scene names it `name`."""
    return "%s|%s" % (truck_name(k), name)


def scene_name(key):
    """The name the scene gives a table object (a truck's part loses its truck's key)."""
    return key.split("|")[-1]


def bay_of(k):
    """Page (0 .. 2) and place on the level (0 .. 4) of spot k (1 .. 15)."""
    return (k - 1) // BAYS, (k - 1) % BAYS


def deck_of(i):
    """Deck (0 upper, 1 lower) and bay centre x of place i (0 .. 4) on a level."""
    return (0, DECK_BAYS[0][i]) if i < len(DECK_BAYS[0]) else (1, DECK_BAYS[1][i - len(DECK_BAYS[0])])


def spot_at(i):
    """Local place in its page of the bay at place i: its picture's centre."""
    deck, x = deck_of(i)
    return (x, round(DECKS[deck]["ground"] - BAY_BELOW + BAY_H / 2, 4))


def page_y(p):
    """Local y of page p in "Objs"."""
    return -PAGE_STEP * p + 0.0  # no -0.0 for page 0


def objs_y_showing(p):
    """World y "Objs" stands at while page p fills the window."""
    return OBJS_AT[1] + PAGE_STEP * p


def parked_truck(k):
    """An `obj` for truck_geometry.add_truck that puts truck k into spot k: its root is
    "truck<k>", its parts keyed apart from the other trucks', every sprite hidden (alpha 0) and
    shown only inside the parking window; the shadow is left out (an empty bay has none)."""
    def add(name, parent=None, pos=(0, 0, 0), image=None, size=None, order=None, **extra):
        if name == "shadow":
            return None
        if name == "truck":
            return obj(truck_name(k), spot_name(k), pos, **extra)
        if image:
            extra.update(colour=(1, 1, 1, 0), maskInteraction=1)
        return obj(part_key(k, name), truck_name(k) if parent == "truck" else part_key(k, parent), pos, image, size,
                   order, **extra)
    return add


# --- camera and the car park ------------------------------------------------------------------------
art_layout.still_camera(obj, CAMERA)
obj("bgGarage", pos=(0, 0, 0), image="bg_garage", size=(15.0, 10.0), order=ORDER["bg"],
    touch={"center": (0, round((WINDOW_BOX[3] + GUARD_TOP) / 2, 4), -0.5),
           "size": (15.0, round(GUARD_TOP - WINDOW_BOX[3], 4), 0.2)},
    notes="the car park's front: sky, a striped roof with flags, the big P sign, the lift panel behind the "
    "lift buttons, the dark inside behind the window (seen only while a slide overshoots). Its touch "
    "area over the view above the window lies in front of the trucks (z -0.5) and keeps fingers off "
    "the hidden level that stands there while a lower one is shown")
obj("parkingWindow", pos=WINDOW_CENTRE + (0,), mask={"center": (0, 0), "size": WINDOW_SIZE},
    notes="the parking window: its sprite mask (15 x 5, world y %.1f .. %.1f) is where one level of "
    "bays shows; everything in Objs is visible inside it only" % (WINDOW_BOX[1], WINDOW_BOX[3]))
obj("windowFrame", pos=(0, -2.2, 0), image="window_frame", size=(15.0, 5.6), order=ORDER["frame"],
    notes="the concrete edges over the window's cut: the slab at its top (world y 0.3 .. 0.6) and the "
    "kerb below it (-5.0 .. -4.5)")

# --- the three levels, five bays each -----------------------------------------------------------------
obj("Objs", pos=OBJS_AT, notes="plain root of the three levels; page p at local y -%g p, so page p "
    "fills the window while Objs stands at world y %.1f + %g p; the lift buttons move it by %g"
    % (PAGE_STEP, OBJS_AT[1], PAGE_STEP, PAGE_STEP))
for p in range(PAGES):
    obj("page%d" % (p + 1), "Objs", (0, page_y(p), 0), "level%d" % (p + 1), WINDOW_SIZE, ORDER["level"],
        maskInteraction=1, notes="level %d of the car park: two decks, each with ceiling lamps, the wall in "
        "the level's colour with pillars between the bays and the floor the trucks stand on (local y %.2f "
        "and %.2f)" % (p + 1, DECKS[0]["ground"], DECKS[1]["ground"]))
for k in range(1, PAGES * BAYS + 1):
    p, i = bay_of(k)
    obj(spot_name(k), "page%d" % (p + 1), spot_at(i) + (0,), "bay%d" % k, (BAY_W, BAY_H), ORDER["bay"],
        maskInteraction=1, notes="bay %d on the %s deck: the white lines painted on the floor and its number "
        "on the floor in front of the truck" % (k, ("upper", "lower")[deck_of(i)[0]]))
    tg.add_truck(parked_truck(k), TRUCK_AT, [
        ("colortruck", tg.image("colortruck", START_LOOK["colortruck"]), {}),
        ("Tanker", tg.image("Tanker", START_LOOK["Tanker"]), {}),
        ("Glass", tg.image("Glass", START_LOOK["Glass"]), {}),
        ("Sticker", tg.image("Sticker", START_LOOK["Sticker"]), {})],
        scale=(TRUCK_SCALE, TRUCK_SCALE, 1.0), touch=TRUCK_TOUCH)

# --- the way home and the lift ----------------------------------------------------------------------------
obj("home", pos=HOME_AT, image="Final/home", size=HOME_SIZE, order=ORDER["button"],
    images=["Final/home", "Final/home_down"], button=button("Final/home", "home", "Garage"),
    notes="the showcase's house button: back to the title menu")
obj("BackBtn", pos=BACK_AT, image="back", size=LIFT_SIZE, order=ORDER["button"],
    images=[G + "back", G + "back_down"], button=button(G + "back", "BackBtn", "Sel"),
    notes="lift button, arrow up: the level above (Objs moves down %g); off and dimmed on the top level"
    % PAGE_STEP)
obj("NextBtn", pos=NEXT_AT, image="next", size=LIFT_SIZE, order=ORDER["button"],
    images=[G + "next", G + "next_down"], button=button(G + "next", "NextBtn", "Sel"),
    notes="lift button, arrow down: the level below (Objs moves up %g); off and dimmed on the bottom level"
    % PAGE_STEP)

# --- shown when no truck is parked yet ----------------------------------------------------------------------
obj("emptyHint", pos=(0, 0, 0), active=False, notes="shown by the garage when it is empty: a sign in the "
    "middle bay with a ghost truck and a plus, and the hand pointing at the way home (to build one)")
obj("emptySign", "emptyHint", (DECK_BAYS[0][1], round(OBJS_AT[1] + DECKS[0]["ground"] + 0.95, 4), 0), "empty_sign", (2.6, 2.4), ORDER["hint"],
    scale=(0.85, 0.85, 1.0), touch={"center": (0, 0, 0), "size": (2.6, 2.4, 0.2)},
    audio={"clip": "sounds/final/horn"}, tap={"hop": 1.1},
    notes="a signboard on two legs (at 0.85 of its size) standing on the floor of the upper deck's middle bay: a dashed ghost truck and a "
    "green plus badge; a touch makes it hop with a honk (the hand shows the way to build a truck)")
obj("emptyHand", "emptyHint", (HOME_AT[0] + 0.1, 1.05, 0), "Main/hand", (1.4, 1.4), ORDER["hint"],
    rotation=(0, 0, -135), effect="DownArrowEffect",
    notes="the title's hand turned to point straight up at the house button, bobbing")

# --- sounds and the controllers ------------------------------------------------------------------------------
obj("horn", pos=(0, 0, 0), audio={"clip": "sounds/final/horn"}, notes="a truck's horn for the garage to play")
obj("Sel", pos=(0, 0, 0), controller={"type": "Sel", "fields": {}}, notes="the carousel of the three levels")
obj("Garage", pos=(0, 0, 0), controller={"type": "Garage", "fields": {"emptyHint": "emptyHint", "baysPerLevel": BAYS}},
    notes="the garage's controller; a level holds baysPerLevel bays")


def by_name():
    return OBJECTS_TABLE.by_name()


def world_position(name, table=None):
    return art_layout.world_position(name, table or by_name())
