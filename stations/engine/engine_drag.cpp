/*
 * Turns finger events into placements. Finger-down records the home and lifts the object, each
 * move follows the finger and tests the goal at once, and finger-up only has to deal with a miss.
 * A placement ends in a call to `Engine`, which offers the next part or pours the bottle, so that
 * call comes after the placed object has been dealt with.
 */
#include "stations/engine/engine_drag.h"

#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "stations/common/Controller.h"
#include "stations/common/Effects.h"
#include "stations/common/Miss.h"
#include "stations/common/Names.h"
#include "stations/common/PartOnOutline.h"
#include "stations/common/Sprites.h"
#include "stations/common/TouchArea.h"
#include "stations/engine/Engine.h"

using station::DragGrip;

PLAT_DEFINE_TYPE(engine_drag, station::gripFields(t, &engine_drag::grip).requiresTouchArea())

namespace {
constexpr const char* kGrid1 = "EngineParts";
constexpr const char* kGrid2 = "TruckParts";

void setMask(plat::Object& o, plat::MaskInteraction m) {
  if (auto* s = o.get<plat::Sprite>()) s->maskInteraction = static_cast<int>(m);
}
void setArrow(plat::Color c) {
  station::setColor(station::spriteOf("Arrow"), c);
}
Engine* engine() {
  return station::controller<Engine>();
}
}  // namespace

// Told by tag, while the bottle is told by name; the finger handlers treat the two kinds
// separately.
bool engine_drag::isPart() const {
  return object().tag == kGrid1 || object().tag == kGrid2;
}

// Taken as the component comes to life, so a finger that goes down before its first frame
// cannot leave the raised order as the one to restore.
void engine_drag::awake() {
  grip.keepOrder(object());
  station::fitTouchArea(object());
}

void engine_drag::onFingerDown() {
  grip.grab(object());
  if (auto* sm = SoundManager::instance) sm->PlayEffect(sm->whistle);
  if (isPart()) {
    grip.keepHome(object());
    station::holdPart(grip, object());
    // The mask would hide the part wherever it is dragged outside the masked area, so it is off
    // while the part is held. A release turns it back on.
    setMask(object(), plat::MaskInteraction::None);
  }
  if (isBottle()) {
    grip.keepHome(object());
    grip.hold(object());
    setArrow(station::kOpaque);
  }
  raiseDown();
}

void engine_drag::onFingerDrag() {
  // The object is moved first, so the tests below judge the place where the finger is now.
  grip.follow(object());
  const std::string outline = station::outlineOf(object().name);
  if (object().tag == kGrid1) place_sprites(object().name, outline);
  if (object().tag == kGrid2) place_sprites2(object().name, outline);
  if (isBottle()) {
    const plat::Vec3 p = object().position();
    // The bounds are strict: (1.5, -1) places the bottle, while x = 2.82 exactly does not.
    if (p.x > kZoneLeft && p.y > kZoneBottom && p.x < kZoneRight && p.y < kZoneTop) placeBottle();
  }
  raiseMove();
}

void engine_drag::onFingerUp() {
  DragGrip::showCursor();
  if (isPart()) {
    station::releasePart(grip, object());
    setMask(object(), plat::MaskInteraction::VisibleInsideMask);
  }
  if (isBottle()) {
    setArrow(station::kClear);
    if (grip.letGo(object())) station::gentleMiss(&object());
  }
  raiseUp();
}

void engine_drag::place_sprites(const std::string& first_object, const std::string& second_object) {
  place(first_object, second_object, kGrid1Reach, [](plat::Object& target) {
    // The outline changes parent before `dragObjects` runs, because after the twelfth part that
    // call slides the grid panel out, and an outline still under the panel would go with it.
    if (plat::Object* all = plat::find("all")) target.setParent(all);
    if (Engine* e = engine()) e->dragObjects();
  });
}

void engine_drag::place_sprites2(const std::string& first_object,
                                 const std::string& second_object) {
  place(first_object, second_object, kGrid2Reach, [](plat::Object&) {
    if (Engine* e = engine()) e->dragEngObjects();
  });
}

// `then` is captured by reference, so the callback has to run within this call and must not be
// stored for later. It comes last because it advances the controller's counter and brings up the
// next part.
void engine_drag::place(const std::string& first_object, const std::string& second_object,
                        float reach, const std::function<void(plat::Object& target)>& then) {
  station::placeOnOutline<engine_drag>(
      first_object, second_object, reach, [this, &then](plat::Object&, plat::Object& second) {
        if (auto* sm = SoundManager::instance) sm->PlayRandomSound();
        station::playEffect("hit3");
        station::setColor(station::spriteOf(&second), station::kOpaque);
        setMask(object(), plat::MaskInteraction::None);
        then(second);
      });
}

void engine_drag::placeBottle() {
  // The order matters: `rotateBottle` starts a new tween on this same bottle, so cancelling has to
  // come before that call or it would stop the tilt, and with it the rest of the chain.
  station::finishDrag(*this);
  // Its wiggle would turn it back upright every 0.2 s while it tips and pours.
  plat::tweens().cancelAll(&object());
  if (auto* sm = SoundManager::instance) sm->PlayRandomSound();
  station::playEffect("hit3");
  object().localPosition = kBottleSet;
  setArrow(station::kClear);
  if (Engine* e = engine()) e->rotateBottle();
}
