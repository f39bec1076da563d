#include "stations/engine/EngineAutoplay.h"

#include "platform/core/World.h"
#include "stations/common/Names.h"
#include "stations/engine/Engine.h"
#include "stations/engine/engine_drag.h"

AUTOPLAY_SCENE("Engine", EngineAutoplay)

namespace {

constexpr float kDragSpeed = 6;  // world units per second of a dragging finger

// The one object that carries engine_drag now, or nullptr.
plat::Object* offered() {
  for (const std::string& name :
       {station::numbered("engpart", Engine::engPartsCounter),
        station::numbered("part", Engine::partCounter), std::string("bottle")})
    if (plat::Object* o = plat::find(name); o && o->get<engine_drag>()) return o;
  return nullptr;
}

// Where the object must be brought: its outline, or for the bottle the middle of its zone.
plat::Vec3 goalOf(const plat::Object& o) {
  if (o.name == "bottle")
    return {(engine_drag::kZoneLeft + engine_drag::kZoneRight) / 2,
            (engine_drag::kZoneBottom + engine_drag::kZoneTop) / 2, 0};
  plat::Object* outline = plat::find(station::outlineOf(o.name));
  return outline ? outline->position() : o.position();
}

}  // namespace

void EngineAutoplay::play(AutoplayFinger& f) {
  if (f.isDown()) {
    plat::Object* o = held_.empty() ? nullptr : plat::find(held_);
    if (!o || !o->get<engine_drag>()) {  // placed: lift the finger
      f.up();
      held_.clear();
      rest(0.3f);
      return;
    }
    f.glide(goalOf(*o) + (f.at() - o->position()), kDragSpeed);
    return;
  }
  answerGrownUps(f) || dragOffered(f) || pressNext(f);
}

bool EngineAutoplay::answerGrownUps(AutoplayFinger& f) {
  for (const char* name : {"notNow", "later", "btnNo"})
    if (plat::Object* b = autoplay::readyButton(name)) {
      f.tap(autoplay::touchPoint(*b));
      rest(1);
      return true;
    }
  return false;
}

bool EngineAutoplay::dragOffered(AutoplayFinger& f) {
  plat::Object* o = offered();
  if (!o) return false;
  f.down(autoplay::touchPoint(*o));
  held_ = o->name;
  return true;
}

bool EngineAutoplay::pressNext(AutoplayFinger& f) {
  plat::Object* next = autoplay::readyButton("next");
  if (!next || next->localScale.x < 0.99f || Engine::partCounter < 13) return false;
  f.tap(autoplay::touchPoint(*next));
  rest(1);
  return true;
}
