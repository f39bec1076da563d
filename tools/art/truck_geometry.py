"""The finished truck seen from the side: one source for where its body and the pictures laid
over it go, shared by the paint, decoration and final scenes.

Truck frame: world units, y up, origin on the ground line (where the tyres touch) below the
truck; the truck faces right. A scene places the truck by choosing where this origin goes
(`place`); every overlay then sits at origin + its offset below and covers the body exactly:

  "colortruck"  body image "6 Paint/truck" + N (cab, hood, frame, mudguards, bumper, stack)
  "Glass"       window "Decoration/Glass " + N over the cab's window opening
  "Sticker"     sticker "Decoration/" + N on the door below the window
  "Rim1..3"     rims "Decoration/RIMs" + N on the wheel hubs, rear to front
  "Tanker"      tanker body "Decoration/Back side " + N on the frame behind the cab
  "cargoBox"    the chassis station's cargo box "6 Paint/box" + N (the body's colour) on the
                frame, until a tanker body replaces it
  "dummy"       the same picture riding the decoration station's rail (`dummy_on_rail`)

The tyres ("Truck/tyre", the final showcase's turning wheels "part13a" .. "part15a", rear to
front) sit at the rims' places. truck_looks.py draws every image at these sizes.
"""

# ground line and wheels
WHEEL_R = 0.7  # tyre radius; the tyre picture is 1.5 x 1.5 with its outline
WHEEL_Y = WHEEL_R  # wheel centres above the ground
WHEEL_X = (-2.85, -1.35, 3.6)  # rear, middle, front
TYRE_SIZE = (1.5, 1.5)
RIM_SIZE = (0.9, 0.9)  # covers the tyre's hub (radius 0.45)

# the body picture: x from the tail light to the bumper, y from the mudguards' ends to the roof
BODY_BOX = (-4.35, 0.6, 4.95, 4.25)  # x0, y0, x1, y1
FRAME_Y = (1.1, 1.45)  # chassis rail: bottom and top; nothing of the body hangs lower between
                       # the middle and the front wheel, so a machine can pass under it
CAB_X = (1.0, 2.95)  # rear wall, front (where the hood starts)
CAB_TOP = 4.15
HOOD_TOP = 2.85
STACK_X = 0.92  # exhaust stack between the tanker and the cab (centre)

# the window opening: a polygon in the truck frame; the glass picture is its bounding box
WINDOW = [(1.22, 2.95), (2.76, 2.95), (2.76, 3.3), (2.5, 3.95), (1.22, 3.95)]
WINDOW_R = 0.1  # corner rounding of the opening
GLASS_BOX = (1.17, 2.9, 2.81, 4.0)

# the sticker on the door, under the window
STICKER_AT = (1.82, 2.2)
STICKER_SIZE = (0.9, 0.9)

# the tanker body on the frame behind the cab (its saddles reach down behind the frame rail)
TANKER_BOX = (-4.25, 1.3, 0.8, 4.0)

# the cargo box built at the chassis station (the crane's part4, drawn alike) on the frame behind
# the cab, its tail end where the chassis station put it, painted with the body ("6 Paint/box" +
# the colour, 0 the primer); a tanker body chosen at the decoration station takes its place
CARGO_SIZE = (4.8, 2.45)
CARGO_BOX = (-4.275, FRAME_Y[1], -4.275 + CARGO_SIZE[0], FRAME_Y[1] + CARGO_SIZE[1])

# sorting orders, lowest first: the cargo box and the tanker behind the body (the rail and the
# cab's back edge cover their foot), glass and sticker on the body, tyres in front of the
# mudguards, rims on the tyres
ORDER = {"boxBase": 8, "cargoBox": 9, "Tanker": 10, "base": 19, "colortruck": 20, "Glass": 21,
         "Sticker": 22, "tyre": 23, "Rim": 24}


def box_centre(b):
    return (round((b[0] + b[2]) / 2, 4), round((b[1] + b[3]) / 2, 4))


def box_size(b):
    return (round(b[2] - b[0], 4), round(b[3] - b[1], 4))


BODY_SIZE = box_size(BODY_BOX)
GLASS_SIZE = box_size(GLASS_BOX)
TANKER_SIZE = box_size(TANKER_BOX)

# every overlay: centre offset from the truck origin, draw size and sorting order
OVERLAYS = {
    "colortruck": (box_centre(BODY_BOX), BODY_SIZE, ORDER["colortruck"]),
    "Glass": (box_centre(GLASS_BOX), GLASS_SIZE, ORDER["Glass"]),
    "Sticker": (STICKER_AT, STICKER_SIZE, ORDER["Sticker"]),
    "Tanker": (box_centre(TANKER_BOX), TANKER_SIZE, ORDER["Tanker"]),
    "cargoBox": (box_centre(CARGO_BOX), CARGO_SIZE, ORDER["cargoBox"]),
}
for _i, _x in enumerate(WHEEL_X, 1):
    OVERLAYS["Rim%d" % _i] = ((_x, WHEEL_Y), RIM_SIZE, ORDER["Rim"])

# resource image prefixes; the choice number follows with no separator
PREFIX = {"colortruck": "6 Paint/truck", "cargoBox": "6 Paint/box", "Glass": "Decoration/Glass ",
          "Sticker": "Decoration/",
          "Rim": "Decoration/RIMs", "Tanker": "Decoration/Back side "}
TYRE_IMAGE = "Truck/tyre"
SHADOW_IMAGE = "Truck/shadow"
SHADOW_SIZE = (9.6, 0.5)
SHADOW_AT = (0.3, 0.0)


def image(kind, n):
    """Resource path of choice n of a kind ("colortruck", "cargoBox", "Glass", "Sticker", "Rim",
    "Tanker")."""
    return PREFIX[kind] + str(n)


def offset(name):
    """Centre of an overlay ("colortruck", "Glass", "Sticker", "Rim1".."Rim3", "Tanker") from
    the truck origin."""
    return OVERLAYS[name][0]


def place(name, origin):
    """World centre of an overlay for a truck whose origin is at `origin` (x, y)."""
    ox, oy = offset(name)
    return (round(origin[0] + ox, 4), round(origin[1] + oy, 4))


def wheel(i):
    """Centre of wheel i (1 rear .. 3 front) from the truck origin."""
    return (WHEEL_X[i - 1], WHEEL_Y)


# the primer pictures under the paint station's overlays: name -> (the overlay, its order's key)
BASES = {"truckBase": ("colortruck", "base"), "boxBase": ("cargoBox", "boxBase")}


def add_truck(obj, at, overlays, wheels=("wheel1", "wheel2", "wheel3"), rim=None, **root):
    """Adds the truck to a station's layout through its `obj`: the plain root "truck" at the
    ground line `at` (x, y), its shadow, then `overlays` in order, each (name, image, settings):
    name one of OVERLAYS, "truckBase" (the primer body under "colortruck") or "boxBase" (the
    primer cargo box under "cargoBox"), placed, sized and
    sorted as above; then the tyres named `wheels` (rear to front), each with its rim
    "Rim1".."Rim3" as a child at its hub, plain steel, with the settings `rim`."""
    obj("truck", pos=(at[0], at[1], 0), notes="plain root without sprite at the truck's ground "
        "line; its children are placed by truck_geometry", **root)
    obj("shadow", "truck", (SHADOW_AT[0], SHADOW_AT[1], 0), SHADOW_IMAGE, SHADOW_SIZE, 5)
    for name, img, settings in overlays:
        over, base = BASES.get(name, (name, None))
        at_, size, order = OVERLAYS[over]
        obj(name, "truck", at_ + (0,), img, size, ORDER[base] if base else order, **settings)
    for i, tyre in enumerate(wheels, 1):
        obj(tyre, "truck", wheel(i) + (0,), TYRE_IMAGE, TYRE_SIZE, ORDER["tyre"],
            notes="tyre %d (rear to front)" % i)
        obj("Rim%d" % i, tyre, (0, 0, 0), image("Rim", 0), RIM_SIZE, ORDER["Rim"], **(rim or {}))
