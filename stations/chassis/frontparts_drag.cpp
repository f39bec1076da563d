/*
 * Carries the front part in turn onto its outline and hands over to the next. A press takes the
 * grab offset and the home; each move first follows the finger and then tests the new position, so
 * a hit is noticed in mid-drag. A hit fades the outline in and calls the controller, which raises
 * the shared TruckSide::frontParts and arms another part.
 */
#include "stations/chassis/frontparts_drag.h"

#include "audio/SoundManager.h"
#include "stations/chassis/Guides.h"
#include "stations/chassis/TruckSide.h"
#include "stations/common/Controller.h"
#include "stations/common/Names.h"
#include "stations/common/PartOnOutline.h"
#include "stations/common/Sprites.h"
#include "stations/common/TouchArea.h"

using station::DragGrip;

PLAT_DEFINE_TYPE(frontparts_drag,
                 station::gripFields(t, &frontparts_drag::grip).requiresTouchArea())

// Taken as the component comes to life, so a finger that goes down before its first frame
// cannot leave the raised order as the one to restore. Small parts get a touch area a
// child's finger can find.
void frontparts_drag::awake() {
  grip.keepOrder(object());
  station::fitTouchArea(object());
}

void frontparts_drag::onFingerDown() {
  grip.grab(object());
  grip.keepHome(object());
  if (routed()) {
    station::holdPart(grip, object());
    chassis::showGuide(station::outlineOf(object().name));
    if (auto* sm = SoundManager::instance) sm->PlayEffect(sm->whistle);
  }
  raiseDown();
}

void frontparts_drag::onFingerDrag() {
  grip.follow(object());
  if (routed()) place_sprites(object().name, station::outlineOf(object().name));
  raiseMove();
}

void frontparts_drag::onFingerUp() {
  DragGrip::showCursor();
  if (routed()) {
    station::releasePart(grip, object());
    chassis::hideGuide(station::outlineOf(object().name));
  }
  raiseUp();
}

void frontparts_drag::place_sprites(const std::string& first_object,
                                    const std::string& second_object) {
  station::placeOnOutline<frontparts_drag>(
      first_object, second_object, kReach, [](plat::Object& first, plat::Object& second) {
        station::fadeTo(station::spriteOf(&second), station::kOpaque, 0.5f);
        chassis::hideGuide(second.name, 0.5f);
        // Part 4 has child sprites, faded pair by pair: the part's child i goes out while the
        // outline's child i comes in. The test must run before dragFrontParts, which raises the
        // counter.
        if (TruckSide::frontParts == 4)
          for (int i = 0; i < second.childCount(); ++i) {
            station::fadeTo(station::spriteOf(first.child(i)), station::kClear, 0.5f);
            station::fadeTo(station::spriteOf(second.child(i)), station::kOpaque, 0.5f);
          }
        // After part 13 this call makes the counter 14 and starts the camera's zoom out instead.
        if (TruckSide* ts = station::controller<TruckSide>()) ts->dragFrontParts();
      });
}
