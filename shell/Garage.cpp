/*
 * Fills the garage's truck slots from the parked list and makes the trucks answer a touch. start
 * dresses and shows a slot for each stored truck, hides the rest and keeps the count from which
 * update decides whether the down arrow shows. Filled slots get a ParkedTruck, which sounds the
 * horn and spins that truck's own wheels.
 */
#include "shell/Garage.h"

#include <string>

#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "shell/Sel.h"
#include "shell/base/ParkedTrucks.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/TruckLooks.h"
#include "stations/common/Names.h"

PLAT_DEFINE_TYPE(Garage, t.field("emptyHint", &Garage::emptyHint)
                             .within("baysPerLevel", &Garage::baysPerLevel, {1, 100})
                             .op("home", &Garage::home))
PLAT_DEFINE_TYPE(ParkedTruck, t.requiresTouchArea())

namespace {

// Looks the part up under this truck and not in the whole scene, since the slots share part names.
// A missing part or sprite is skipped.
void dressPart(plat::Object& truck, const char* part, const char* prefix, int number) {
  plat::Object* o = truck.findChild(part);
  if (auto* s = o ? o->get<plat::Sprite>() : nullptr) {
    s->image = truck_looks::imagePath(prefix, number);
    s->color = {1, 1, 1, 1};
  }
}

// Shows `t` on the truck group `truck` as the showcase dresses its truck.
void dress(plat::Object& truck, const parked_trucks::Truck& t) {
  dressPart(truck, "colortruck", truck_looks::kBody, t.bodycolor);
  dressPart(truck, "Tanker", truck_looks::kTanker, t.tanker);
  dressPart(truck, "Sticker", truck_looks::kSticker, t.sticker);
  dressPart(truck, "Glass", truck_looks::kWindow, t.window);
  for (int i = 1; i <= 3; ++i) {
    plat::Object* wheel = truck.findChild(station::numbered("wheel", i));
    if (auto* s = wheel ? wheel->get<plat::Sprite>() : nullptr) s->color = {1, 1, 1, 1};
    if (wheel) dressPart(*wheel, station::numbered("Rim", i).c_str(), truck_looks::kRims, t.rim);
  }
}

}  // namespace

void Garage::start() {
  scene_camera::setAspect();
  const std::vector<parked_trucks::Truck> trucks = parked_trucks::all();
  for (int k = 1; k <= parked_trucks::kKept; ++k) {
    plat::Object* truck = plat::find(station::numbered("truck", k));
    if (!truck) continue;
    // Slots count from 1 and the list from 0: with two trucks, slots 1 and 2 take trucks[0] and
    // trucks[1], and the later slots are switched off.
    const bool parked = k <= static_cast<int>(trucks.size());
    truck->setActive(parked);
    if (!parked) continue;
    dress(*truck, trucks[k - 1]);
    truck->add<ParkedTruck>();
  }
  if (plat::Object* hint = emptyHint.get()) hint->setActive(trucks.empty());
  parked = static_cast<int>(trucks.size());
  downArrow = plat::find("NextBtn");
  // Sets the arrow at once; it has to come after `parked` and `downArrow` are set, as update reads
  // both.
  update();
}

void Garage::update() {
  plat::Object* down = downArrow.get();
  const plat::Object* lift = plat::find("Sel");
  const Sel* sel = lift ? lift->get<Sel>() : nullptr;
  if (!down || !sel) return;
  // Rounds up: 7 trucks at 3 per level make (7 + 2) / 3 = 3 levels. The field's range starts at 1
  // because 0 would divide by zero here.
  const int levelsWithTrucks = (parked + baysPerLevel - 1) / baysPerLevel;
  // With 3 levels the arrow shows at F1Counter 0 and 1 and hides at 2. An empty garage has 0
  // levels, so it hides at 0 too.
  down->setActive(sel->F1Counter + 1 < levelsWithTrucks);
}

void Garage::home() {
  plat::loadScene("Main");
}

void ParkedTruck::onFingerDown() {
  if (plat::Object* horn = plat::find("horn"))
    if (auto* a = horn->get<plat::AudioSource>()) a->play();
  // A wheel that still has a tween is left alone, so quick taps do not pile up spins, though the
  // horn plays for each. One spin is two turns in a second, slowing to a stop.
  for (int i = 1; i <= 3; ++i)
    if (plat::Object* wheel = object().findChild(station::numbered("wheel", i)))
      if (plat::tweens().countOn(wheel) == 0)
        plat::tweens().rotateAdd(wheel, {0, 0, -720}, 1).ease(plat::Ease::OutQuad);
}
