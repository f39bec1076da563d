"""Where every object of the example station sits: the one source of its scene layout.

The example is the smallest station and the pattern for a new one: a loading cover, one part
dragged onto its outline, the common ending ("next" springs up with "stars"). World units, y
up. Each entry: name, parent, local position, and for sprites the image, draw size and
sorting order, plus the settings the scene must carry. example_build.py writes this table out
as tools/art/example_layout.json; example_scene.py turns that into
assets/scenes/ExampleStation.json. It borrows the chassis station's pictures and draws none of
its own (a new station draws its own in <station>_scenery.py, see interior_build.py).
"""

import art_layout
import art_particles

CAMERA = art_layout.CAMERA

# The numbers the example's code fixes and its art is drawn around: the loading bar's and the
# half side of the placing square around the outline (example_drag). The layout test checks
# them against the code.
FIXED = dict(art_layout.LOADING, reach=0.5)

PART_AT = (-4.0, -2.5, 0.0)  # where the part waits, and goes back to when let go short
OUTLINE_AT = (2.5, -0.5, 0.0)  # its outline: the part counts as placed within FIXED["reach"]
PART_SIZE = (2.2, 1.1)

OBJECTS_TABLE = art_layout.Objects("TruckSide/")
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
button = art_layout.button

STARS = art_particles.STARS

art_layout.still_camera(obj, CAMERA)
obj("background", pos=(0, 0, 0), image="bg_workshop", size=(15.0, 10.0), order=-100,
    notes="the chassis station's workshop")
obj("part1", pos=PART_AT, image="part5_fueltank", size=PART_SIZE, order=40, tag="TruckParts",
    notes="the one part; the controller attaches example_drag and fits its touch area, and it wiggles")
obj("part1a", pos=OUTLINE_AT, image="part5_fueltank", size=PART_SIZE, order=12, colour=(1, 1, 1, 0),
    notes="the part's outline, hidden; shown at half opacity while the part is held")
obj("hit", pos=OUTLINE_AT, particles=dict(STARS, shapeSize=(0.6, 0)),
    notes="the burst where the part lands")
obj("stars", pos=(5, -2.5, 0), particles=dict(STARS, shapeSize=(1.4, 0), burst=60),
    audio={"clip": "sounds/effects/stars"}, notes="the common ending's stars and their sound")
obj("next", pos=(5.5, -3.2, 1), image="UI/next", size=(2, 2), order=90, scale=(0, 0, 0),
    images=["UI/next", "UI/next_down"], button=button("UI/next", "next", "ExampleStation"),
    notes="waits at scale 0; springs up once the part is placed; pressing it goes to the title menu")
art_layout.loading_cover(obj)
obj("ExampleStation", pos=(0, 0, 0),
    controller={"type": "ExampleStation", "fields": {"loadingscene": "loadingscene", "bar": "loadingscene/bar"}},
    notes="the controller's object: ExampleStation with loadingscene = the cover, bar = its bar")
