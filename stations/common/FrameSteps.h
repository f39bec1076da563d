#pragma once

namespace station {

// Counts whole 1/60 s steps of game time, so a change the game makes "per frame" keeps its
// speed on any screen: one step a frame at 60 Hz, one every other frame at 120 Hz, two at
// 30 Hz. A long stall is capped so nothing leaps across the screen after it.
class FrameSteps {
 public:
  static constexpr double kStep = 1.0 / 60;
  static constexpr int kMostPerFrame = 8;

  // Adds `dt` seconds of game time; returns how many whole steps are due now.
  int advance(double dt);
  void reset() { carry_ = 0; }

 private:
  double carry_ = 0;  // game time not yet spent on a step
};

}  // namespace station
