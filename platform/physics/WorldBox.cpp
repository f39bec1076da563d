#include "platform/physics/WorldBox.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/BoxVolume.h"

namespace plat {

namespace {

// Siblings share their parent's turn, and most turns are 0: remember the last one.
struct Turn {
  float deg = 0, cos = 1, sin = 0;
};
thread_local Turn lastTurn;

const Turn& turnOf(float deg) {
  if (deg != lastTurn.deg) {
    float r = degToRad(deg);
    lastTurn = {deg, std::cos(r), std::sin(r)};
  }
  return lastTurn;
}

Vec3 turned(Vec3 p, float deg) {
  if (deg == 0 || (p.x == 0 && p.y == 0)) return p;
  const Turn& t = turnOf(deg);
  return {p.x * t.cos - p.y * t.sin, p.x * t.sin + p.y * t.cos, p.z};
}

}  // namespace

void WorldBox::turn() {
  const Turn& t = turnOf(angle);
  cos = t.cos;
  sin = t.sin;
}

float WorldBox::radiusXY() const {
  return std::sqrt(half.x * half.x + half.y * half.y);
}

float WorldBox::extentX() const {
  return std::abs(cos) * half.x + std::abs(sin) * half.y;
}

float WorldBox::extentY() const {
  return std::abs(sin) * half.x + std::abs(cos) * half.y;
}

bool WorldBox::containsXY(float x, float y) const {
  float dx = x - center.x, dy = y - center.y;
  // Into the box's own axes (turned back by -angle).
  float lx = dx * cos + dy * sin, ly = -dx * sin + dy * cos;
  return std::abs(lx) <= half.x && std::abs(ly) <= half.y;
}

bool activeWorldBox(const BoxVolume& v, WorldBox& out) {
  if (!placeWorldBox(v, out)) return false;
  out.turn();
  return true;
}

bool placeWorldBox(const BoxVolume& v, WorldBox& out) {
  return placeWorldBox(v, v.object(), out);
}

bool placeWorldBox(const BoxVolume& v, const Object& object, WorldBox& out) {
  if (!v.enabled() || v.removed()) return false;
  // The same composition as Object::transformPoint, with the scale and the turn gathered on
  // the way up.
  Vec3 p = v.center;
  Vec3 h = v.size * 0.5f;
  float angle = 0;
  for (const Object* o = &object; o; o = o->parent()) {
    if (!o->activeSelf()) return false;
    p = mul(p, o->localScale);
    h = mul(h, o->localScale);
    p = turned(p, o->localRotation.z);
    angle += o->localRotation.z;
    p += o->localPosition;
  }
  out.center = p;
  out.half = {std::abs(h.x), std::abs(h.y), std::abs(h.z)};
  out.angle = angle;
  out.cos = 1;
  out.sin = 0;
  return true;
}

namespace {

// Half the length of the box's shadow on the unit axis (ax, ay).
float shadow(const WorldBox& b, float ax, float ay) {
  return std::abs(ax * b.cos + ay * b.sin) * b.half.x +
         std::abs(-ax * b.sin + ay * b.cos) * b.half.y;
}

bool separatedOn(const WorldBox& a, const WorldBox& b, float ax, float ay, float dx, float dy) {
  return std::abs(dx * ax + dy * ay) > shadow(a, ax, ay) + shadow(b, ax, ay);
}

}  // namespace

bool overlaps(const WorldBox& a, const WorldBox& b) {
  if (std::abs(a.center.z - b.center.z) > a.half.z + b.half.z) return false;
  float dx = b.center.x - a.center.x, dy = b.center.y - a.center.y;
  // The four candidate axes: each box's own x and y.
  return !separatedOn(a, b, a.cos, a.sin, dx, dy) && !separatedOn(a, b, -a.sin, a.cos, dx, dy) &&
         !separatedOn(a, b, b.cos, b.sin, dx, dy) && !separatedOn(a, b, -b.sin, b.cos, dx, dy);
}

}  // namespace plat
