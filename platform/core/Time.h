#pragma once

namespace plat {

// The clocks of the main loop. All in seconds.
struct Time {
  float deltaTime = 0;      // duration of the last frame (game clock)
  double time = 0;          // game clock: running time since start
  double realTime = 0;      // real time the game ran (not slowed with the game clock; a
                            // pause stops it too)
  long frameCount = 0;      // frames begun since start
  float realDeltaTime = 0;  // real duration of the last frame
  static constexpr float fixedDeltaTime = 0.02f;  // the physics step
};

}  // namespace plat
