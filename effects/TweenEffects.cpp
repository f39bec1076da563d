/*
 * Starts endless or long-running tweens on a component's own object. Each start() issues its tween
 * once and returns; there is no update(), so the tween facility carries the motion from there. The
 * two bobbing arrows share bob(), and the others call the facility directly.
 */
#include "effects/TweenEffects.h"

#include "platform/anim/HashTween.h"
#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

PLAT_DEFINE_TYPE(ArrowEffect, (void)t)
PLAT_DEFINE_TYPE(DownArrowEffect, (void)t)
PLAT_DEFINE_TYPE(LeftArrowEffect, (void)t)
PLAT_DEFINE_TYPE(ButtonEffect, (void)t)
PLAT_DEFINE_TYPE(ScaleBtnEffect, (void)t)
PLAT_DEFINE_TYPE(Rotation, (void)t)
PLAT_DEFINE_TYPE(LoopRotate, (void)t)

using plat::HashTween;

namespace {
// Bobs the object between where it stands and (dx, dy) from there at depth 0, and back.
void bob(plat::Object& o, float dx, float dy) {
  // The target is absolute, so the place must be read first. With (0, -0.2), an object at (3, 1,
  // 4) travels to (3, 0.8, 0) and back.
  plat::Vec3 p = o.position();
  HashTween::moveTo(&o, {{"position", plat::Vec3{p.x + dx, p.y + dy, 0}},
                         {"time", 0.5f},
                         {"easetype", "easeOutSine"},
                         {"looptype", "pingPong"}});
}
}  // namespace

void ArrowEffect::start() {
  HashTween::scaleTo(
      &object(), {{"x", 0.98f}, {"speed", 0.1f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

void DownArrowEffect::start() {
  bob(object(), 0, -0.2f);
}

void LeftArrowEffect::start() {
  bob(object(), 0.2f, 0);
}

void ButtonEffect::start() {
  // The tilt must precede the tween, which starts from the angle it finds: from 0, the swing
  // covers 10 degrees, +5 to -5.
  object().localRotation.z += 5;
  HashTween::rotateTo(
      &object(),
      {{"z", -5.0f}, {"speed", 45.0f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

void ScaleBtnEffect::start() {
  // 1.1 is a target, not a factor: an object already scaled to 1.5 would shrink towards it.
  HashTween::scaleTo(&object(), {{"x", 1.1f},
                                 {"y", 1.1f},
                                 {"time", 0.5f},
                                 {"easetype", "easeOutElastic"},
                                 {"looptype", "pingPong"}});
}

void Rotation::start() {
  object().localRotation.z += 5;
  HashTween::rotateTo(
      &object(),
      {{"z", -15000.0f}, {"speed", 20.0f}, {"easetype", "linear"}, {"looptype", "none"}});
}

void LoopRotate::start() {
  // The target is a multiple of 360, so a pass begun at angle 0 restarts without a visible jump.
  HashTween::rotateTo(
      &object(), {{"z", -1080.0f}, {"speed", 45.0f}, {"easetype", "linear"}, {"looptype", "loop"}});
}
