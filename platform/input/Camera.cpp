/*
 * Converts between screen pixels and world units for a view that is 2 * size units high and aspect
 * times as wide. The view is fitted into the current screen as a centred rectangle. Both
 * conversions then work in fractions of that rectangle, measured from the object's position.
 */
#include "platform/input/Camera.h"

#include "platform/input/Screen.h"

namespace plat {

PLAT_DEFINE_TYPE(Camera, t.field("size", &Camera::size)
                             .field("aspect", &Camera::aspect)
                             .field("background", &Camera::background))

Camera* Camera::main() {
  Object* o = World::current().find("Main Camera");
  return o ? o->get<Camera>() : nullptr;
}

Camera::Rect Camera::viewport(int sw, int sh) const {
  float w = static_cast<float>(sw), h = static_cast<float>(sh);
  if (w <= 0 || h <= 0 || aspect <= 0) return {0, 0, w, h};
  // A screen wider than the view leaves equal bars at the sides: 1600 by 900 at aspect 1 gives a
  // width of 900 at x 350.
  if (w / h > aspect) {
    float vw = h * aspect;
    return {(w - vw) * 0.5f, 0, vw, h};
  }
  float vh = w / aspect;
  return {0, (h - vh) * 0.5f, w, vh};
}

Camera::Rect Camera::viewport() const {
  auto& s = World::current().service<Screen>();
  return viewport(s.width, s.height);
}

float Camera::pixelsPerUnit() const {
  return viewport().h / (2 * size);
}

Vec3 Camera::screenToWorld(Vec2 p, float depth) const {
  Rect v = viewport();
  Vec3 c = object().position();
  float nx = (p.x - v.x) / v.w, ny = (p.y - v.y) / v.h;
  // Screen y grows downward and world y upward, hence 0.5 - ny.
  return {c.x + (nx - 0.5f) * 2 * size * aspect, c.y + (0.5f - ny) * 2 * size, depth};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  Rect v = viewport();
  Vec3 c = object().position();
  float nx = (w.x - c.x) / (2 * size * aspect) + 0.5f;
  float ny = 0.5f - (w.y - c.y) / (2 * size);
  return {v.x + nx * v.w, v.y + ny * v.h};
}

Bounds Camera::visibleBounds() const {
  Vec3 c = object().position();
  float hw = size * aspect;
  return {{c.x - hw, c.y - size, 0}, {c.x + hw, c.y + size, 0}};
}

}  // namespace plat
