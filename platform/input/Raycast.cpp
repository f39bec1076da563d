#include "platform/input/Raycast.h"

namespace plat {

// Placeholder bodies until the input layer lands.
std::optional<RayHit> raycast(const Camera&, Vec2, float) {
  return std::nullopt;
}
std::optional<float> raycastVolume(const Camera&, Vec2, const BoxVolume&) {
  return std::nullopt;
}

}  // namespace plat
