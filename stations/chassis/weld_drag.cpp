#include "stations/chassis/weld_drag.h"

#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "stations/chassis/ChassisScene.h"
#include "stations/chassis/TruckSide.h"

PLAT_DEFINE_TYPE(weld_drag, t.field("screenPoint", &weld_drag::screenPoint)
                                .field("offset", &weld_drag::offset)
                                .field("pos", &weld_drag::pos)
                                .field("sort_ord", &weld_drag::sort_ord)
                                .requiresTouchArea())

namespace {
plat::Sprite* arrowInTurn() {
  return chassis::spriteOf(chassis::numbered("Arrow", TruckSide::weldSpot));
}
}  // namespace

// The home is taken as the component comes to life, so a finger that goes down before its
// first frame cannot leave the raised sorting order as the one to return to.
void weld_drag::awake() {
  if (auto* s = object().get<plat::Sprite>()) sort_ord = s->order;
  pos = object().position();
}

void weld_drag::onFingerDown() {
  offset = chassis::grabOffset(object(), screenPoint.z);
  plat::tweens().pause(&object());
  if (auto* s = object().get<plat::Sprite>()) s->order = 60;
  chassis::setColor(arrowInTurn(), chassis::kOpaque);
  chassis::playEffect("FlareMobile");
  if (auto* sm = SoundManager::instance) sm->PlayLoop(sm->spark);
  raiseDown();
}

void weld_drag::onFingerDrag() {
  chassis::followFinger(object(), offset, screenPoint.z);
  raiseMove();
}

void weld_drag::onFingerUp() {
  plat::input().cursorVisible = true;
  chassis::setColor(arrowInTurn(), chassis::kClear);
  if (auto* s = object().get<plat::Sprite>()) s->order = sort_ord;
  object().setPosition(pos);
  chassis::stopEffect("FlareMobile");
  if (auto* sm = SoundManager::instance) sm->StopLoop();
  raiseUp();
}
