/*
 * Starts one endless tween for each mark and keeps no state, so nothing here runs again after
 * `start`.
 */
#include "stations/interior/GuideLines.h"

#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"

PLAT_DEFINE_TYPE(line1indicating, (void)t)
PLAT_DEFINE_TYPE(line2indicating, (void)t)
PLAT_DEFINE_TYPE(line3indicating, (void)t)

namespace {
void runTo(plat::Object& o, plat::Vec3 target) {
  plat::tweens().move(&o, target, 1).ease(plat::Ease::Linear).repeat(-1, plat::LoopKind::Restart);
}
}  // namespace

void line1indicating::start() {
  runTo(object(), kTarget);
}

void line2indicating::start() {
  runTo(object(), kTarget);
}

void line3indicating::start() {
  // The height is read once, at the start; moving the object later does not change the target.
  runTo(object(), {kTargetX, object().position().y, 0});
}
