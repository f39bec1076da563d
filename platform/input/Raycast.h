#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace plat {

class BoxVolume;
class Camera;

struct RayHit {
  BoxVolume* volume = nullptr;
  float distance = 0;  // from the camera's position along the view direction (+z)
};

// The rays run parallel to +z from the camera's depth, through the world point under the
// screen point. A volume is hit where the ray enters its box; a ray that starts inside a box
// hits it at distance 0, and boxes wholly behind the camera are never hit. A box with no
// width or no height is never hit.

// Casts a ray from `camera` through the screen point: the nearest hit among all enabled
// volumes of active objects (trigger volumes included) within `maxDistance`. Ties go to the
// volume that was added first.
std::optional<RayHit> raycast(const Camera& camera, Vec2 screen, float maxDistance = 1e8f);
// The same ray tested against one volume only (ignoring what lies in front of it);
// nullopt when it misses or the volume is disabled.
std::optional<float> raycastVolume(const Camera& camera, Vec2 screen, const BoxVolume& volume);

}  // namespace plat
