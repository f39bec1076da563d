#include "platform/core/Random.h"

#include <chrono>

namespace plat {

Random::Random() : engine_(std::chrono::steady_clock::now().time_since_epoch().count()) {}

int Random::range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // Inclusive of both ends: draw over [0, 1] on a fine integer grid.
  constexpr uint32_t kSteps = 1u << 24;
  float t = static_cast<float>(std::uniform_int_distribution<uint32_t>(0, kSteps)(engine_)) /
            static_cast<float>(kSteps);
  return min + (max - min) * t;
}

}  // namespace plat
