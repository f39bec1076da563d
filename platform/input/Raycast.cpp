#include "platform/input/Raycast.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/Camera.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Volumes.h"
#include "platform/physics/WorldBox.h"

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

}  // namespace

std::optional<RayHit> raycast(const Camera& camera, Vec2 screen, float maxDistance) {
  Vec3 origin = camera.screenToWorld(screen, 0);
  RayHit best{nullptr, maxDistance};
  for (const Volumes::Entry& e : World::current().service<Volumes>().all()) {
    WorldBox box;
    float d;
    if (!placeWorldBox(*e.volume, *e.object, box) || !hitDistance(box, origin, d)) continue;
    if (d > best.distance || (best.volume && d >= best.distance)) continue;
    best = {e.volume, d};
  }
  if (!best.volume) return std::nullopt;
  return best;
}

std::optional<float> raycastVolume(const Camera& camera, Vec2 screen, const BoxVolume& volume) {
  WorldBox box;
  float d;
  if (!placeWorldBox(volume, box) || !hitDistance(box, camera.screenToWorld(screen, 0), d))
    return std::nullopt;
  return d;
}

}  // namespace plat
