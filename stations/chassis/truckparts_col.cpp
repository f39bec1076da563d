/*
 * Fixes the part that the robotic arm carries once the arm reaches the outline. The trigger starts
 * the fades and strips the arm of its drag and touch areas, while the end of the outline's fade
 * calls rePosArm, whose return slide leads to the next part. TruckSide::partCounter tells which
 * part is meant.
 */
#include "stations/chassis/truckparts_col.h"

#include "platform/anim/Tweens.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "stations/chassis/Drag.h"
#include "stations/chassis/Guides.h"
#include "stations/chassis/TruckSide.h"
#include "stations/common/Controller.h"
#include "stations/common/Effects.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"

PLAT_DEFINE_TYPE(truckparts_col, (void)t)

void truckparts_col::onTriggerEnter(plat::BoxVolume& other) {
  plat::log("Trigger " + object().name);
  if (other.object().name != "dragArm" || object().tag != "TruckParts") return;
  plat::log("crack1*******");
  plat::log("*******");
  const int n = TruckSide::partCounter;
  plat::Object* part = plat::find(station::numbered("part", n));
  if (part && (n == 12 || n == 11 || n == 10))
    station::fadeTo(station::spriteOf(part->child(0)), station::kClear, 0.2f);
  station::fadeTo(station::spriteOf(part), station::kClear, 0.2f);
  chassis::hideGuide(object().name, 0.7f);
  if (auto* own = object().get<plat::Sprite>())
    plat::tweens().color(own, station::kOpaque, 0.7f).onComplete([] {
      if (TruckSide* ts = station::controller<TruckSide>()) ts->rePosArm();
    });
  station::playEffect("hit2");
  station::playCheerUp();

  // Removal waits for the end of the frame, so the loop below can walk the list while it removes
  // entries; a single get would find only one of the arm's two boxes.
  if (auto* drag = other.object().get<Drag>()) drag->remove();
  // The arm's touch areas go with its drag: this box and its grip on the part.
  for (auto& c : other.object().components())
    if (auto* volume = dynamic_cast<plat::BoxVolume*>(c.get())) volume->remove();
  remove();
  if (auto* body = object().get<plat::Body>()) body->remove();
  if (auto* volume = object().get<plat::BoxVolume>()) volume->remove();
}
