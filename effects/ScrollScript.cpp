/*
 * Moves the object by a step scaled with frame time: at the defaults, 0.02 s gives -0.06 units on
 * x.
 */
#include "effects/ScrollScript.h"

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLAT_DEFINE_TYPE(ScrollScript, t.field("speed", &ScrollScript::speed)
                                   .field("direction", &ScrollScript::direction))

void ScrollScript::update() {
  float dt = plat::time().deltaTime;
  object().translate({speed.x * direction.x * dt, speed.y * direction.y * dt, 0});
}
