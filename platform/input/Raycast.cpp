#include "platform/input/Raycast.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Volumes.h"
#include "platform/physics/WorldBox.h"
#include "platform/view/Camera.h"
#include "platform/view/Canvas.h"
#include "platform/view/Screen.h"

namespace plat {

namespace {

// Distance along +z from `origin` to where the ray through it enters `box`, if it does. The
// box is placed but not yet turned: its circle rejects most misses before any trigonometry.
// A plain bool and float (no optional) keep this inner loop free of partial-store stalls.
bool hitDistance(WorldBox& box, Vec3 origin, float& distance) {
  float exit = box.center.z + box.half.z - origin.z;
  if (exit < 0) return false;
  float dx = origin.x - box.center.x, dy = origin.y - box.center.y;
  if (dx * dx + dy * dy > box.half.x * box.half.x + box.half.y * box.half.y) return false;
  box.turn();
  if (!box.containsXY(origin.x, origin.y)) return false;
  distance = std::max(0.0f, box.center.z - box.half.z - origin.z);
  return true;
}

// Volumes on a canvas are hit where the canvas draws them on the screen, and lie in front of
// the whole world: each canvas a band of distances before the camera, the canvas drawn later
// nearer. The bands follow the canvases' place in the drawing order, not their order numbers,
// so that a canvas with a large order (an ad's, say) keeps distances small enough for a float
// to tell the depths inside its band apart.
constexpr float kCanvasBand = 1000.0f;

// How many living canvases are drawn before `canvas` (by order, then in scene order).
int drawRank(const Canvases& canvases, const Canvas& canvas) {
  int rank = 0;
  for (const Canvas* c : canvases.all)
    if (c != &canvas && !c->removed() &&
        (c->order < canvas.order ||
         (c->order == canvas.order && c->object().serial() < canvas.object().serial())))
      ++rank;
  return rank;
}

bool canvasHit(const Canvases& canvases, const Canvas& canvas, Vec2 screen, WorldBox& box,
               float& distance) {
  const Screen& s = canvas.world().service<Screen>();
  float scale = canvas.scaleFor(s.width, s.height);
  if (scale <= 0) return false;
  Vec3 local{(screen.x - s.width * 0.5f) / scale, (s.height * 0.5f - screen.y) / scale, 0};
  Vec3 at = canvas.object().transformPoint(local);
  box.turn();
  if (!box.containsXY(at.x, at.y)) return false;
  float depth = std::clamp(box.center.z - box.half.z - canvas.object().position().z,
                           -kCanvasBand * 0.4f, kCanvasBand * 0.4f);
  distance = -kCanvasBand * static_cast<float>(drawRank(canvases, canvas) + 1) + depth;
  return true;
}

// Where the ray through `screen` meets the volume's box, in the units above. A box without
// width or height (an object waiting at scale 0) has nothing to touch, not even its centre.
bool rayDistance(const Canvases& canvases, Vec2 screen, Vec3 origin, const Object& object,
                 WorldBox& box, float& d) {
  if (!(box.half.x > 0 && box.half.y > 0)) return false;
  if (const Canvas* canvas = canvases.canvasOf(object))
    return canvasHit(canvases, *canvas, screen, box, d);
  return hitDistance(box, origin, d);
}

}  // namespace

std::optional<RayHit> raycast(const Camera& camera, Vec2 screen, float maxDistance) {
  Vec3 origin = camera.screenToWorld(screen, 0);
  RayHit best{nullptr, maxDistance};
  World& world = camera.world();
  const Canvases& canvases = world.service<Canvases>();
  for (const Volumes::Entry& e : world.service<Volumes>().all()) {
    WorldBox box;
    float d;
    if (!placeWorldBox(*e.volume, *e.object, box) ||
        !rayDistance(canvases, screen, origin, *e.object, box, d))
      continue;
    if (d > best.distance || (best.volume && d >= best.distance)) continue;
    best = {e.volume, d};
  }
  if (!best.volume) return std::nullopt;
  return best;
}

std::optional<float> raycastVolume(const Camera& camera, Vec2 screen, const BoxVolume& volume) {
  WorldBox box;
  float d;
  const Canvases& canvases = volume.world().service<Canvases>();
  if (!placeWorldBox(volume, box) ||
      !rayDistance(canvases, screen, camera.screenToWorld(screen, 0), volume.object(), box, d))
    return std::nullopt;
  return d;
}

}  // namespace plat
