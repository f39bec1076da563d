/*
 * Decides from positions, opacities, masks and the camera whether a station's parts look right.
 * trackHomes is meant to run frame by frame and fills the map that judge later compares dragged
 * parts with; snapshot gives a flat list whose equality from frame to frame means stillness. judge
 * first checks each part against its own home or outline, then looks for pairs sharing an outline,
 * and returns the first fault it meets. The functions keep no state of their own.
 */
#include "shell/Verdicts.h"

#include <cmath>
#include <cstdio>

#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/view/Camera.h"
#include "platform/view/Screen.h"

namespace verdicts {

namespace {

// Values between the two limits are neither: an outline at 0.5 is not yet shown, while a part at
// 0.5 is not yet hidden.
constexpr float kShown = 0.99f;   // opacity from which a sprite counts as shown
constexpr float kHidden = 0.01f;  // and up to which it counts as hidden

// Gives 0 for whatever cannot be seen: a null or inactive object, a missing or disabled sprite, or
// a scale flattened on x or y.
float opacity(const plat::Object* o) {
  if (!o || !o->activeInHierarchy()) return 0;
  auto* s = o->get<plat::Sprite>();
  if (!s || !s->enabled()) return 0;
  plat::Vec3 scale = o->lossyScale();
  if (std::abs(scale.x) < 1e-3f || std::abs(scale.y) < 1e-3f) return 0;
  return s->color.a;
}

// Each axis is compared by itself, so an offset of (0.09, 0.09) is near and one of (0.11, 0) is
// not.
bool near(plat::Vec3 a, plat::Vec3 b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}

std::string at(plat::Vec3 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", p.x, p.y);
  return buf;
}

// Whether the sprite's mask lets its centre show: inside an enabled mask for sprites drawn
// inside masks, outside every one for those drawn outside.
bool unmasked(const plat::Object& o) {
  auto* s = o.get<plat::Sprite>();
  if (!s || s->maskInteraction == static_cast<int>(plat::MaskInteraction::None)) return true;
  plat::Vec3 c = s->worldBounds().center();
  bool inside = false;
  for (auto& m : plat::World::current().objects()) {
    auto* mask = m->get<plat::SpriteMask>();
    if (!mask || !mask->enabled() || !m->activeInHierarchy()) continue;
    plat::Vec3 corner[4];
    mask->worldCorners(corner);
    // The upright box around the four corners stands for the mask, so a rotated mask counts as
    // somewhat larger than it is.
    float x0 = corner[0].x, x1 = corner[0].x, y0 = corner[0].y, y1 = corner[0].y;
    for (const plat::Vec3& k : corner) {
      x0 = std::min(x0, k.x), x1 = std::max(x1, k.x);
      y0 = std::min(y0, k.y), y1 = std::max(y1, k.y);
    }
    inside = inside || (c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1);
  }
  // With no enabled mask around the centre, a sprite drawn inside masks is hidden and one drawn
  // outside them shows.
  return inside ==
         (s->maskInteraction == static_cast<int>(plat::MaskInteraction::VisibleInsideMask));
}

// Whether the centre of the object's picture lies inside the main camera's picture.
bool inView(const plat::Object& o) {
  plat::Camera* cam = plat::Camera::main();
  if (!cam) return true;
  auto* s = o.get<plat::Sprite>();
  plat::Vec3 c = s ? s->worldBounds().center() : o.position();
  plat::Vec2 p = cam->worldToScreen(c);
  plat::Camera::Rect v = cam->viewport();
  return p.x >= v.x && p.y >= v.y && p.x <= v.x + v.w && p.y <= v.y + v.h;
}

}  // namespace

// A part first seen in mid-drag has no home yet, so it gets its present position.
void trackHomes(const std::vector<autoplay::Part>& parts, bool fingerDown, Homes& homes) {
  for (const autoplay::Part& p : parts)
    if (!p.dragged || !fingerDown || !homes.count(p.object)) homes[p.object] = p.object->position();
}

std::string judge(const std::vector<autoplay::Part>& parts, const Homes& homes) {
  for (const autoplay::Part& p : parts) {
    const plat::Object& o = *p.object;
    const std::string& name = o.name;
    const bool outlineShown = opacity(p.outline) >= kShown;
    if (p.dragged) {
      if (opacity(&o) < kShown || !unmasked(o)) return name + " is invisible";
      if (!inView(o)) return name + " is outside the camera's view at " + at(o.position());
      // A part without a recorded home passes this check.
      auto home = homes.find(&o);
      if (p.goesHome && home != homes.end() && !near(o.position(), home->second))
        return name + " is not at its home: at " + at(o.position()) + ", home " + at(home->second);
      if (outlineShown) return name + " still carries its drag on its shown outline";
    } else if (p.offered && p.outline) {
      if (!outlineShown) return name + " is neither on its outline nor at its home";
      if (!inView(*p.outline)) return p.outline->name + " is outside the camera's view";
      // A hidden part may lie anywhere, since its outline stands in for it.
      if (opacity(&o) > kHidden && !near(o.position(), p.outline->position()))
        return name + " shows beside its placed outline at " + at(o.position());
    }
  }
  for (const autoplay::Part& p : parts) {
    if (!p.outline || opacity(p.outline) < kShown) continue;
    for (const autoplay::Part& q : parts)
      if (q.object != p.object && opacity(q.object) > kHidden &&
          near(q.object->position(), p.outline->position()))
        return q.object->name + " and " + p.object->name + " sit on one outline (" +
               p.outline->name + ")";
  }
  return "";
}

// Adds x, y and opacity per object and skips a null outline: two parts with one outline between
// them give 9 numbers.
std::vector<float> snapshot(const std::vector<autoplay::Part>& parts) {
  std::vector<float> s;
  for (const autoplay::Part& p : parts)
    for (const plat::Object* o : {p.object, p.outline}) {
      if (!o) continue;
      plat::Vec3 at = o->position();
      s.insert(s.end(), {at.x, at.y, opacity(o)});
    }
  return s;
}

}  // namespace verdicts
