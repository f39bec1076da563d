"""Where every object of the final showcase sits: the one source of its scene layout.

World units, y up. Each entry as in the stations' geometry (decor_geometry.py): name, parent,
local position, and for sprites the image, draw size and sorting order, plus the settings the
scene must carry. final_build.py draws the showcase's own images (Final/) at exactly these sizes
and writes this table out as tools/art/final_layout.json; final_scene.py turns that into
assets/scenes/Final.json. The truck and its looks come from truck_geometry / truck_looks.
"""

import art_layout
import art_particles
import truck_geometry as tg

F = "Final/"

CAMERA = art_layout.CAMERA

# The dressed truck stands on the stage, 1.3 times its size at the stations, its body centred.
TRUCK_SCALE = 1.3
STAGE_Y = -3.0  # the stage floor: the truck's ground line
TRUCK_AT = (round(-tg.box_centre(tg.BODY_BOX)[0] * TRUCK_SCALE, 4), STAGE_Y)
WHEELS = ("part13a", "part14a", "part15a")  # rear to front; the controller turns them
# a touch on the truck honks and makes it hop, as a parked truck honks in the garage: its touch
# area in the truck's own frame is the body box
TRUCK_TOUCH = {"center": tg.box_centre(tg.BODY_BOX) + (0.0,), "size": tg.BODY_SIZE + (0.2,)}

# the footlights along the stage's front edge: the background draws them unlit, a lit bulb of
# their own blinks over each one
FOOTLIGHTS = [(round(-6.6 + k * 1.1, 2), STAGE_Y - 1.25) for k in range(13)]
# the showcase's sign hangs from the pelmet above the truck by its top (its pivot) and swings
# into place from SIGN_SWING degrees as the showcase opens; a star turns on it
SIGN_AT = (0.0, 3.75, 0.0)
SIGN_SIZE = (1.7, 1.1)
SIGN_SWING = -30.0
SIGN_STAR = 0.62
GLOW_SIZE = (2.5, 2.5)  # the halo that pulses behind the new-truck button, in its frame

BANNER_BOTTOM = 3.8  # the banner the showcase shows covers the top 1.2 units of the view

# The two buttons wait at scale 0 in the bottom corners and grow to 0.8.
BUTTON_SIZE = (2.0, 2.0)
BUTTON_SHOWN = 0.8
HOME_AT = (-6.4, -4.05, 0.0)
REPLAY_AT = (6.4, -4.05, 0.0)

OBJECTS_TABLE = art_layout.Objects(F)
OBJECTS = OBJECTS_TABLE.list
obj = OBJECTS_TABLE.obj
button = art_layout.button


# --- camera and the stage -----------------------------------------------------------------------
obj("Main Camera", pos=CAMERA["position"], camera={"size": CAMERA["size"]},
    notes="orthographic size 5: 15 x 10 units around (0, 0); the showcase never moves it")
obj("bgStage", pos=(0, 0, 0), image="bg_stage", size=(15.0, 10.0), order=-100,
    notes="the showroom stage: red curtains, spotlights shining on the stage, bunting, a starry "
    "back wall, the wooden stage floor at y %.2f with a turntable and footlights" % STAGE_Y)
obj("balloonsLeft", pos=(-6.45, 1.6, 0), image="balloons_left", size=(2.0, 3.2), order=-50,
    effect=["DownArrowEffect", "ArrowEffect"], notes="a bunch of balloons behind the truck's tail, "
    "bobbing and breathing")
obj("balloonsRight", pos=(6.45, 1.9, 0), image="balloons_right", size=(2.0, 3.2), order=-50,
    effect=["DownArrowEffect", "ArrowEffect"], notes="a bunch of balloons above the truck's nose, "
    "bobbing and breathing")
obj("starLeft", pos=(-4.3, 3.15, 0), image="star_big", size=(1.0, 1.0), order=-40, effect="LoopRotate",
    notes="a golden star turning slowly under the banner")
obj("starRight", pos=(4.3, 3.15, 0), image="star_big", size=(1.0, 1.0), order=-40, effect="LoopRotate",
    notes="its twin on the other side")

# --- the dressed truck ----------------------------------------------------------------------------
tg.add_truck(obj, TRUCK_AT, [
    ("cargoBox", tg.image("cargoBox", 0), {"notes": "the cargo box built at the chassis station: shown while no "
                                           "tanker body was chosen"}),
    ("colortruck", tg.image("colortruck", 1), {"notes": "the body; the controller shows the colour "
                                                        "painted"}),
    ("Tanker", tg.image("Tanker", 1), {"notes": "the tanker body; the controller shows the one chosen"}),
    ("Glass", tg.image("Glass", 0), {"notes": "the window; the controller shows the one chosen"}),
    ("Sticker", tg.image("Sticker", 1), {"notes": "the sticker; the controller shows the one chosen"})],
    wheels=WHEELS, rim={"notes": "the rim, a child of its wheel so it turns with it; the controller "
                        "shows the rims chosen"}, scale=(TRUCK_SCALE, TRUCK_SCALE, 1.0),
    touch=TRUCK_TOUCH, audio={"clip": "sounds/final/horn"}, tap={"hop": 1.05})

# --- the party -------------------------------------------------------------------------------------
CONFETTI = art_particles.CONFETTI
for k in (1, 2, 3):
    obj("confetti%d" % k, pos=(0, 5.2, 0), particles=dict(CONFETTI, image=F + "confetti%d" % k),
        notes="confetti falling over the whole stage, without end (playing from the start)")
POPPER = art_particles.POPPER
obj("popperLeft", pos=(-7.2, -3.6, 0), particles=dict(POPPER, image=F + "confetti1", direction=62),
    notes="a burst of confetti shot from the left corner as the showcase opens")
obj("popperRight", pos=(7.2, -3.6, 0), particles=dict(POPPER, image=F + "confetti2", direction=118),
    notes="and from the right corner")
obj("fanfare", pos=(0, 0, 0), audio={"clip": "sounds/final/fanfare"},
    notes="the fanfare as the showcase opens (the controller starts it through SoundController)")
obj("cheer", pos=(0, 0, 0), audio={"clip": "sounds/final/cheer"},
    notes="claps and hoorays with it (started with the fanfare)")

# --- lamps and the sign -----------------------------------------------------------------------------
for k, (x, y) in enumerate(FOOTLIGHTS, 1):
    obj("footlight%d" % k, pos=(x, y, 0), image="footlight", size=(0.7, 0.4), order=-90,
        effect="BlinkEffect", notes="a lit footlight over the unlit bulb of the background, blinking")
obj("showSign", pos=SIGN_AT, rotation=(0, 0, SIGN_SWING), image="sign", size=SIGN_SIZE, order=-30,
    pivot=(0.5, 1.0), effect={"type": "SlideEffect", "angle": 0.0, "time": 1.2, "speed": 0.0, "axis": "z"},
    shown={"target": "showSign", "message": "slide"},
    notes="a wooden sign hanging from the pelmet by two ropes, tilted; it swings straight (its "
    "SlideEffect, started when it shows) as the showcase opens")
obj("signStar", "showSign", (0, -0.62, 0), image="star_sign", size=(SIGN_STAR, SIGN_STAR), order=-29, effect="Rotation",
    notes="a golden star on the sign, turning slowly for minutes")

# --- the two ways on ---------------------------------------------------------------------------------
obj("home", pos=HOME_AT, image="home", size=BUTTON_SIZE, order=90, scale=(0, 0, 1),
    images=[F + "home", F + "home_down"], button=button(F + "home", "home", "Final"),
    notes="a house: back to the title menu; waits at scale 0 in the bottom left corner, grows to 0.8")
obj("replay", pos=REPLAY_AT, image="replay", size=BUTTON_SIZE, order=90, scale=(0, 0, 1),
    images=[F + "replay", F + "replay_down"],
    button=button(F + "replay", "replay", "Final"),
    notes="a new truck: straight to the chassis station; waits at scale 0 in the bottom right "
    "corner, grows to 0.8")
obj("replayGlow", "replay", (0, 0, 0), image="glow", size=GLOW_SIZE, order=89, effect="ScaleBtnEffect",
    notes="a soft halo behind the new-truck button that pulses, so the way to build another truck "
    "is seen")
obj("Final", pos=(0, 0, 0), controller={"type": "Final", "fields": {}}, effect=["TweenShortcuts", "SoundController"],
    notes="the controller's object, with the tween shortcuts that grow the buttons in and the sound "
    "controller that starts the fanfare")


def by_name():
    return OBJECTS_TABLE.by_name()


def world_position(name, table=None):
    return art_layout.world_position(name, table or by_name())
