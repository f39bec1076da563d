#include "stations/chassis/frontparts_drag.h"

#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "stations/chassis/ChassisScene.h"
#include "stations/chassis/TruckSide.h"

PLAT_DEFINE_TYPE(frontparts_drag, t.field("screenPoint", &frontparts_drag::screenPoint)
                                      .field("offset", &frontparts_drag::offset)
                                      .field("pos", &frontparts_drag::pos)
                                      .field("sort_ord", &frontparts_drag::sort_ord)
                                      .requiresTouchArea())

// Taken as the component comes to life, so a finger that goes down before its first frame
// cannot leave the raised order as the one to restore.
void frontparts_drag::awake() {
  if (auto* s = object().get<plat::Sprite>()) sort_ord = s->order;
}

void frontparts_drag::onFingerDown() {
  offset = chassis::grabOffset(object(), screenPoint.z);
  pos = object().position();
  if (routed()) {
    chassis::setColor(chassis::spriteOf(object().name + "a"), chassis::kHalf);
    plat::tweens().pause(&object());
    if (auto* s = object().get<plat::Sprite>()) s->order = 60;
    if (auto* sm = SoundManager::instance) sm->PlayEffect(sm->whistle);
  }
  raiseDown();
}

void frontparts_drag::onFingerDrag() {
  chassis::followFinger(object(), offset, screenPoint.z);
  if (routed()) place_sprites(object().name, object().name + "a");
  raiseMove();
}

void frontparts_drag::onFingerUp() {
  plat::input().cursorVisible = true;
  if (routed()) {
    chassis::setColor(chassis::spriteOf(object().name + "a"), chassis::kClear);
    plat::tweens().restart(&object());
    if (auto* s = object().get<plat::Sprite>()) s->order = sort_ord;
    object().setPosition(pos);
  }
  raiseUp();
}

void frontparts_drag::place_sprites(const std::string& first_object,
                                    const std::string& second_object) {
  plat::Object* first = plat::find(first_object);
  plat::Object* second = plat::find(second_object);
  if (!first || !second) return;
  const plat::Vec3 a = first->position(), b = second->position();
  if (!(a.x > b.x - kReach && a.y > b.y - kReach && a.x < b.x + kReach && a.y < b.y + kReach))
    return;
  if (auto* drag = first->get<frontparts_drag>()) drag->remove();
  if (auto* area = first->get<plat::BoxVolume>()) area->remove();
  chassis::setColor(chassis::spriteOf(first), chassis::kClear);
  chassis::fadeTo(chassis::spriteOf(second), chassis::kOpaque, 0.5f);
  if (TruckSide::frontParts == 4)
    for (int i = 0; i < second->childCount(); ++i) {
      chassis::fadeTo(chassis::spriteOf(first->child(i)), chassis::kClear, 0.5f);
      chassis::fadeTo(chassis::spriteOf(second->child(i)), chassis::kOpaque, 0.5f);
    }
  if (TruckSide* ts = chassis::controller()) ts->dragFrontParts();
}
