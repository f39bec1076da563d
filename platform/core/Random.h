#pragma once
#include <cstdint>
#include <random>

namespace plat {

// The game's one random generator, seeded from the clock or from --seed.
class Random {
 public:
  Random();
  void seed(uint64_t s) { engine_.seed(s); }
  // An integer in [min, max); returns min when the range is empty.
  int range(int min, int max);
  // A float in [min, max], both ends included.
  float range(float min, float max);

 private:
  std::mt19937_64 engine_;
};

}  // namespace plat
