/*
 * Carries one part from finger-down to its outline, testing for placement on each move, so a
 * release only ever handles a part that fell short. A placement reports to the station, which then
 * reveals the next button.
 */
#include "stations/example/example_drag.h"

#include "stations/common/Controller.h"
#include "stations/common/Effects.h"
#include "stations/common/Names.h"
#include "stations/common/PartOnOutline.h"
#include "stations/common/Sprites.h"
#include "stations/example/ExampleStation.h"

using station::DragGrip;

PLAT_DEFINE_TYPE(example_drag, station::gripFields(t, &example_drag::grip).requiresTouchArea())

void example_drag::awake() {
  // Kept before any touch, since holding the part raises it above the rest.
  grip.keepOrder(object());
}

void example_drag::onFingerDown() {
  grip.grab(object());
  grip.keepHome(object());
  station::holdPart(grip, object());
}

void example_drag::onFingerDrag() {
  grip.follow(object());
  station::placeOnOutline(&object(), plat::find(station::outlineOf(object().name)), this, kReach,
                          [](plat::Object&, plat::Object& outline) {
                            // The outline goes from half to full opacity, standing filled in its
                            // place.
                            station::fadeTo(station::spriteOf(&outline), station::kOpaque, 0.3f);
                            station::playEffect("hit");
                            station::playCheerUp();
                            if (auto* s = station::controller<ExampleStation>()) s->placed();
                          });
}

void example_drag::onFingerUp() {
  DragGrip::showCursor();
  station::releasePart(grip, object());
}
