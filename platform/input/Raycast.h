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

// Casts a ray from `camera` through the screen point: the nearest hit among all enabled
// volumes of active objects (trigger volumes included) within `maxDistance`.
std::optional<RayHit> raycast(const Camera& camera, Vec2 screen, float maxDistance = 1e8f);
// The same ray tested against one volume only (ignoring what lies in front of it);
// nullopt when it misses or the volume is disabled.
std::optional<float> raycastVolume(const Camera& camera, Vec2 screen, const BoxVolume& volume);

}  // namespace plat
