/*
 * Turns finger events into the drag of one interior part, from the grab to the placing on its
 * outline. Placing is tested while the finger moves, not when it lifts, so a part snaps home under
 * the finger. Once placed, it hands control back to the controller for the next part.
 */
#include "stations/interior/interiror_drag.h"

#include "audio/SoundManager.h"
#include "stations/common/Controller.h"
#include "stations/common/Effects.h"
#include "stations/common/Names.h"
#include "stations/common/PartOnOutline.h"
#include "stations/common/Sprites.h"
#include "stations/common/TouchArea.h"
#include "stations/interior/TruckInterior.h"

using station::DragGrip;

PLAT_DEFINE_TYPE(interiror_drag, station::gripFields(t, &interiror_drag::grip).requiresTouchArea())

// Taken as the component comes to life, so a finger that goes down before its first frame
// cannot leave the raised order as the one to restore.
void interiror_drag::awake() {
  grip.keepOrder(object());
  station::fitTouchArea(object());
}

void interiror_drag::onFingerDown() {
  grip.grab(object());
  // Home is taken afresh at each grab, so a part released short returns to where this drag began.
  grip.keepHome(object());
  if (auto* sm = SoundManager::instance) sm->PlayEffect(sm->whistle);
  // Without the tag the object still follows the finger and raises its notifications, but is
  // neither held nor placed.
  if (routed()) {
    station::holdPart(grip, object());
  }
  raiseDown();
}

void interiror_drag::onFingerDrag() {
  grip.follow(object());
  if (routed()) place_sprites(object().name, station::outlineOf(object().name));
  raiseMove();
}

void interiror_drag::onFingerUp() {
  DragGrip::showCursor();
  if (routed()) {
    station::releasePart(grip, object());
  }
  raiseUp();
}

void interiror_drag::place_sprites(const std::string& first_object,
                                   const std::string& second_object) {
  station::placeOnOutline<interiror_drag>(
      first_object, second_object, kReach, [](plat::Object&, plat::Object& second) {
        if (auto* sm = SoundManager::instance) sm->PlayRandomSound();
        station::playEffect("hit2");
        station::setColor(station::spriteOf(&second), station::kOpaque);
        // This keeps the station going: without the call no further part would be offered.
        if (auto* ti = station::controller<TruckInterior>()) ti->showPart();
      });
}
