/*
 * Every frame places the object at its stored rest position plus a short offset towards the
 * pointer.
 */
#include "effects/Eye.h"

#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/view/Camera.h"

PLAT_DEFINE_TYPE(Eye, t.field("lensOriginalPlace", &Eye::lensOriginalPlace))

void Eye::start() {
  lensOriginalPlace = object().localPosition;
}

void Eye::update() {
  plat::Camera* cam = plat::Camera::main();
  if (!cam) return;
  plat::Vec3 w = cam->screenToWorld(plat::input().pointerPosition());
  plat::Vec3 d = plat::Vec3{w.x, w.y, 0} - object().localPosition;
  float len = d.length();
  // An offset 2 units long is scaled by 0.05 to length 0.1; shorter ones, zero included, skip the
  // division.
  if (len > 0.1f) d = d * (0.1f / len);
  object().localPosition = lensOriginalPlace + d;
}
