#include "platform/view/Camera.h"

#include "platform/core/TypeBuilder.h"
#include "platform/view/Screen.h"

namespace plat {

PLAT_DEFINE_TYPE(Camera, t.within("size", &Camera::size, limits::kViewSize)
                             .within("aspect", &Camera::aspect, limits::kViewSize)
                             .field("background", &Camera::background))

namespace {

// A camera set to a size or aspect of 0 or less still converts without dividing by zero.
constexpr double kTiny = 1e-6;
double positive(float v) {
  return v > kTiny ? v : kTiny;
}

}  // namespace

Camera* Camera::main() {
  Object* o = World::current().find("Main Camera");
  return o ? o->get<Camera>() : nullptr;
}

Camera::Rect Camera::viewport(int sw, int sh) const {
  double w = sw, h = sh;
  if (w <= 0 || h <= 0 || aspect <= 0) return {0, 0, static_cast<float>(w), static_cast<float>(h)};
  if (w > h * aspect) {  // wider than the picture: bars left and right
    double vw = h * aspect;
    return {static_cast<float>((w - vw) * 0.5), 0, static_cast<float>(vw), static_cast<float>(h)};
  }
  double vh = w / aspect;  // taller (or equal): bars above and below
  return {0, static_cast<float>((h - vh) * 0.5), static_cast<float>(w), static_cast<float>(vh)};
}

Camera::Rect Camera::viewport() const {
  auto& s = world().service<Screen>();
  return viewport(s.width, s.height);
}

float Camera::pixelsPerUnit() const {
  return static_cast<float>(viewport().h / (2 * positive(size)));
}

// Both directions in double, so a round trip comes back to the same float.
Vec3 Camera::screenToWorld(Vec2 p, float depth) const {
  Rect v = viewport();
  Vec3 c = object().position();
  double halfH = positive(size), halfW = halfH * positive(aspect);
  double nx = (p.x - double(v.x)) / positive(v.w), ny = (p.y - double(v.y)) / positive(v.h);
  return {static_cast<float>(c.x + (nx * 2 - 1) * halfW),
          static_cast<float>(c.y + (1 - ny * 2) * halfH), c.z + depth};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  Rect v = viewport();
  Vec3 c = object().position();
  double halfH = positive(size), halfW = halfH * positive(aspect);
  double nx = ((w.x - double(c.x)) / halfW + 1) * 0.5;
  double ny = (1 - (w.y - double(c.y)) / halfH) * 0.5;
  return {static_cast<float>(v.x + nx * v.w), static_cast<float>(v.y + ny * v.h)};
}

Bounds Camera::visibleBounds() const {
  Vec3 c = object().position();
  float hw = size * aspect;
  return {{c.x - hw, c.y - size, 0}, {c.x + hw, c.y + size, 0}};
}

}  // namespace plat
