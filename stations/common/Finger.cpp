/*
 * Turns the pointer's screen position into world points for drags; grabOffset belongs to the press
 * and followFinger to the moves after it, with the same depth.
 */
#include "stations/common/Finger.h"

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/view/Camera.h"

namespace station {

plat::Vec3 fingerWorldPoint(float depth) {
  plat::Camera* cam = plat::Camera::main();
  plat::Vec2 screen = plat::input().pointerPosition();
  return cam ? cam->screenToWorld(screen, depth) : plat::Vec3{screen.x, screen.y, 0};
}

// An object at x 2 gripped at x 1.5 gives 0.5.
plat::Vec3 grabOffset(const plat::Object& o, float depth) {
  return o.position() - fingerWorldPoint(depth);
}

void followFinger(plat::Object& o, plat::Vec3 offset, float depth) {
  plat::Vec3 p = fingerWorldPoint(depth) + offset;
  o.setPosition({p.x, p.y, 0});
}

}  // namespace station
