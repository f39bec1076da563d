"""Where every object of the interior station sits: the one source of its scene layout.

The station shows a truck's cab cut open along its near side, facing right: the sleeper bunk
on the left, the driver's seat in the middle, the dashboard, steering wheel and pedals at the
front on the right. Each part in turn springs up from below the view to the presentation
spot in the driver's legroom, where three guide lines point at it; the child drags it to its
dashed slot. World units, y up. Entries as in engine_geometry; interior_build.py draws every
image at these sizes and writes tools/art/interior_layout.json, interior_scene.py the scene.
"""

import functools
import math

import art_layout
import art_particles

I = "Interior/"
HIDDEN = (1, 1, 1, 0)
SLOT_ALPHA = 0.5  # the dashed slots under the outlines

CAMERA = art_layout.CAMERA

# The numbers the interior's code fixes: where the controller brings each part (local), the
# half side of the placing square around an outline, and where the three guide lines run to
# (world; line3 keeps its own height). The art is drawn around them, and the layout test checks
# them against the code.
FIXED = dict(art_layout.LOADING, **{
    "offer": (0.0, 0.9, 1.0),
    "reach": 1.4,
    "line1": (1.89, -0.6, 0.0),
    "line2": (1.07, -0.7, 0.0),
    "line3x": 1.16,
})

# The controller moves part N to local OFFER. All parts are children of the plain root
# "parts", so that place is the one presentation spot SPOT for every part. They wait below
# the view at one local place, each a little deeper (z) than the one before, so that no two
# touch areas overlap even there; the move in is then the same jump for every part.
PARTS_RIG = (1.45, -1.4, 0.0)
OFFER = FIXED["offer"]
SPOT = (PARTS_RIG[0] + OFFER[0], PARTS_RIG[1] + OFFER[1])
WAIT = (0.0, -5.2, 1.0)  # world y -6.6: the tallest part (2.9) is below the view
WAIT_DZ = 0.25  # part N waits at local z 1 + (N - 1) * WAIT_DZ (touch areas are 0.2 deep)
REACH = FIXED["reach"]  # half side of the placing square around an outline
MIN_TOUCH = 1.0  # the least height (and width) of a touch area: a tenth of the view

PART_ORDER, HELD_ORDER, OUTLINE_ORDER = 45, 60, 11

# The cab, in world units (the background is drawn from these).
FLOOR = -3.0  # top of the cab floor
CEILING = 4.4
BACK = -7.0  # inside of the back wall
FRONT = 6.55  # inside of the front wall under the windscreen
DASH_TOP = 1.05
BUNK = (-7.0, -3.05, -1.55)  # bunk board x0, x1 and top (the mattress lies on it)
WINDOW = (1.0, 1.25, 6.1, 3.3)  # far door's window x0, y0, x1, y1
SLEEPER_WINDOW = (-4.55, 1.55, 0.55)  # round window centre and radius
WHEEL_AXLE = (4.3, -4.2, 0.8)  # front tyre centre and radius, on the road at y -5

# The guide lines: each object runs from its start to its target (fixed by its component) in
# 1 s and jumps back. A trail of chevrons spaced exactly that run apart marches seamlessly
# towards the presentation spot. Start = target + STEP along the trail's outward direction.
GUIDE_STEP = 0.45
GUIDE_MARKS = 6
GUIDES = [
    # name, component, target (world x, y), outward direction (degrees), what
    ("line1", "line1indicating", FIXED["line1"][:2], -15.0, "from the pedals' side, low on the right"),
    ("line2", "line2indicating", FIXED["line2"][:2], 80.0, "from above, under the dome lamp"),
    ("line3", "line3indicating", (FIXED["line3x"], 0.55), 180.0, "from the left, over the seat's headrest"),
]
GUIDE_ORDER = 30

OBJECTS_TABLE = art_layout.Objects(I)
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
button = functools.partial(art_layout.button, up_first=True)


# --- camera and scenery -------------------------------------------------------------------
art_layout.still_camera(obj, CAMERA)
obj("bgCab", pos=(0, 0, 0), image="bg_cab", size=(15.0, 10.0), order=-100,
    notes="the cab cut open along its near side, facing right, on a sunny road; a soft glow "
    "marks the presentation spot (%.2f, %.2f) in the driver's legroom" % SPOT)

# --- the twenty parts, in the order they are offered --------------------------------------
PARTS = [
    # image, size, place (world centre of its outline), what
    ("dashboard", (2.3, 1.4), (5.2, 0.35), "teal dashboard with two round dials and buttons"),
    ("wheel", (1.5, 1.5), (3.3, 1.0), "big blue steering wheel, yellow star hub, grey column to the dashboard"),
    ("seat", (2.0, 2.9), (-0.75, -1.5), "red driver's seat facing right, headrest and base"),
    ("pedals", (1.2, 1.15), (4.45, -2.15), "two pedals hanging from the dashboard"),
    ("gearstick", (0.7, 1.35), (1.35, -2.3), "gear stick with a red ball knob and a black boot"),
    ("mat", (1.9, 1.0), (2.9, -2.46), "green rubber floor mat with ridges, seen from above the floor"),
    ("mirror", (0.8, 1.4), (7.0, 2.4), "orange side mirror on its arm, outside the front corner"),
    ("radio", (1.5, 0.75), (4.7, 3.75), "purple radio with a speaker and two knobs, overhead"),
    ("lamp", (1.833, 1.0), (1.3, 3.85), "yellow dome lamp on the ceiling"),
    ("fan", (0.85, 0.95), (4.55, 1.55), "little blue fan on the dashboard"),
    ("mattress", (3.6, 0.7), (-4.9, -1.2), "blue sleeper mattress with buttons"),
    ("pillow", (1.2, 0.65), (-6.0, -0.52), "white pillow with pink stripes"),
    ("teddy", (1.0, 1.2), (-3.75, -0.24), "brown teddy bear sitting on the bunk"),
    ("curtain", (0.9, 3.2), (-2.35, 2.55), "orange striped curtain tied at the sleeper"),
    ("locker", (2.6, 1.3), (-5.1, 3.55), "wooden locker with two doors above the bunk"),
    ("coolbox", (1.4, 1.1), (-5.5, -2.4), "white cool box with a blue lid under the bunk"),
    ("duck", (1.125, 1.05), (5.85, 1.58), "yellow rubber duck riding on the dashboard"),
    ("freshener", (0.55, 1.3), (3.1, 3.0), "green pine-tree air freshener on its string"),
    ("extinguisher", (0.6, 1.3), (-2.6, -2.3), "red fire extinguisher with a black hose"),
    ("cap", (1.7, 1.02), (-6.13, 1.16), "pink cap on a hook on the back wall"),
]
# Parts drawn at a larger scale than their drawings' own units, so that every part is at least
# a tenth of the view tall (MIN_TOUCH): image -> scale.
DRAWN_LARGER = {"duck": 1.5, "cap": 1.7, "lamp": 1.0 / 0.6}


def touch_size(size):
    return (max(size[0], MIN_TOUCH), max(size[1], MIN_TOUCH), 0.2)


obj("parts", pos=PARTS_RIG, notes="plain root without sprite that holds the twenty parts; its "
    "place makes the controller's local %s the presentation spot (%.2f, %.2f)" % ((art_layout.pt(OFFER),) + SPOT))
for n, (img, size, place, what) in enumerate(PARTS, 1):
    part = "part%d" % n
    wait = (WAIT[0], WAIT[1], WAIT[2] + (n - 1) * WAIT_DZ)
    obj(part, "parts", wait, img, size, PART_ORDER, tag="InteriorParts",
        touch={"center": (0, 0, 0), "size": touch_size(size)},
        notes=what + "; waits below the view, springs up to the presentation spot when offered; "
        "touch area %.2f x %.2f" % touch_size(size)[:2])
    obj(part + "a", None, (place[0], place[1], 0), img, size, OUTLINE_ORDER, colour=HIDDEN,
        notes="outline of " + part + ": the finished part, hidden; 0.5 while the part is held, 1 "
        "when placed")
    obj(part + "a_slot", part + "a", (0, 0, 0), img + "_slot", size, OUTLINE_ORDER - 1,
        colour=(1, 1, 1, SLOT_ALPHA), notes="dashed silhouette of the place, always shown at "
        "%.1f; the finished part covers it" % SLOT_ALPHA)


# --- guide lines ----------------------------------------------------------------------------
def guide_start(target, degrees):
    a = math.radians(degrees)
    return (round(target[0] + GUIDE_STEP * math.cos(a), 4), round(target[1] + GUIDE_STEP * math.sin(a), 4))


def guide_picture_box(degrees):
    """Size and pivot of a guide line's picture: chevrons at 0, STEP, ... along the outward
    direction from the object's origin, the origin being the pivot."""
    a = math.radians(degrees)
    r = 0.2  # a chevron's half size
    far = (GUIDE_MARKS - 1) * GUIDE_STEP
    xs = [0, far * math.cos(a)]
    ys = [0, far * math.sin(a)]
    x0, x1 = min(xs) - r, max(xs) + r
    y0, y1 = min(ys) - r, max(ys) + r
    w, h = round(x1 - x0, 2), round(y1 - y0, 2)
    return (w, h), (round(-x0 / w, 4), round(-y0 / h, 4))


for name, comp, target, degrees, what in GUIDES:
    size, pivot = guide_picture_box(degrees)
    sx, sy = guide_start(target, degrees)
    obj(name, None, (sx, sy, 0), "guide_" + name, size, GUIDE_ORDER, pivot=pivot, effect=comp,
        notes="guide line %s: chevrons pointing at the presentation spot, fading out along the "
        "trail; %s runs it to (%.2f, %.2f, 0) in 1 s, one chevron step (%.2f), and back" %
        (what, comp, target[0], target[1], GUIDE_STEP))

# --- effects and interface -------------------------------------------------------------------
STAR_BURST = dict(art_particles.STARS, shapeSize=(1.0, 0))
obj("hit2", pos=(1.0, 0.8, 0), particles=STAR_BURST, notes="star burst on every placement")
obj("stars", pos=(0.5, 0.5, 0), particles=dict(STAR_BURST, burst=60, shapeSize=(2.0, 0)),
    audio="sounds/effects/stars", notes="final star burst; has its own audio source")
obj("next", pos=(6.35, -3.85, 1), image="UI/next", size=(2, 2), order=90, scale=(0, 0, 0),
    images=["UI/next", "UI/next_down"], button=button("UI/next", "next", "TruckInterior"),
    notes="waits at scale 0 by the front tyre; grows in after the twentieth part; pressing "
    "it leaves for the paint station")

art_layout.loading_cover(obj)
CONTROLLER = {"type": "TruckInterior", "fields": {"loadingscene": "loadingscene", "bar": "loadingscene/bar"}}
obj("TruckInterior", pos=(0, 0, 0), controller=CONTROLLER,
    notes="the controller's object: TruckInterior with loadingscene = the cover, bar = its bar")
