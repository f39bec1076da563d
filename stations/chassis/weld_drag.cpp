#include "stations/chassis/weld_drag.h"

#include "audio/SoundManager.h"
#include "platform/core/TypeBuilder.h"
#include "stations/chassis/TruckSide.h"
#include "stations/common/Effects.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"

using station::DragGrip;

PLAT_DEFINE_TYPE(weld_drag, station::gripFields(t, &weld_drag::grip).requiresTouchArea())

namespace {
plat::Sprite* arrowInTurn() {
  return station::spriteOf(station::numbered("Arrow", TruckSide::weldSpot));
}
}  // namespace

// The home is taken as the component comes to life, so a finger that goes down before its
// first frame cannot leave the raised sorting order as the one to return to.
void weld_drag::awake() {
  grip.keepOrder(object());
  grip.keepHome(object());
}

void weld_drag::onFingerDown() {
  grip.grab(object());
  grip.hold(object());
  station::setColor(arrowInTurn(), station::kOpaque);
  station::playEffect("FlareMobile");
  if (auto* sm = SoundManager::instance) sm->PlayLoop(sm->spark);
  raiseDown();
}

void weld_drag::onFingerDrag() {
  grip.follow(object());
  raiseMove();
}

void weld_drag::onFingerUp() {
  DragGrip::showCursor();
  station::setColor(arrowInTurn(), station::kClear);
  grip.lower(object());
  grip.goHome(object());
  station::stopEffect("FlareMobile");
  if (auto* sm = SoundManager::instance) sm->StopLoop();
  raiseUp();
}
