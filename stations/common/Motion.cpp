/*
 * Starts tweens on scene objects and returns at once, leaving the tween system to carry them out.
 */
#include "stations/common/Motion.h"

#include "platform/anim/Tweens.h"
#include "platform/core/World.h"

namespace station {

void slide(const std::string& name, plat::Vec3 to, float seconds, float delay, plat::Ease ease,
           std::function<void()> then) {
  plat::Object* o = plat::find(name);
  // Without the object `then` never runs, so a chain of steps built on it stops here.
  if (!o) return;
  plat::Tween& t = plat::tweens().moveLocal(o, to, seconds).delay(delay).ease(ease);
  if (then) t.onComplete(std::move(then));
}

void wiggle(plat::Object* o, float degrees) {
  if (!o) return;
  plat::tweens()
      .rotateAdd(o, {0, 0, degrees}, 0.2f)
      .ease(plat::Ease::Linear)
      .repeat(-1, plat::LoopKind::Restart);
}

}  // namespace station
