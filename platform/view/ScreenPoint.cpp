/*
 * Chooses the route by what the object sits on: a canvas's own space and fit scale, or else the
 * main camera. On failure `out` is left untouched.
 */
#include "platform/view/ScreenPoint.h"

#include "platform/core/Object.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Screen.h"

namespace plat {

bool screenPointOf(const Object& o, Vec2 offset, Vec2& out) {
  World& world = o.world();
  if (const Canvas* canvas = world.service<Canvases>().canvasOf(o)) {
    const Screen& s = world.service<Screen>();
    float scale = canvas->scaleFor(s.width, s.height);
    Vec3 p = canvas->object().inverseTransformPoint(o.position()) + Vec3{offset.x, offset.y, 0};
    // Layer y goes up and screen y down: at scale 0.5, a point 100 units up lies 50 pixels above
    // the centre.
    out = {s.width * 0.5f + p.x * scale, s.height * 0.5f - p.y * scale};
    return true;
  }
  Camera* cam = Camera::main();
  if (!cam) return false;
  out = cam->worldToScreen(o.position() + Vec3{offset.x, offset.y, 0});
  return true;
}

}  // namespace plat
