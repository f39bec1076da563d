#pragma once
#include <string>

namespace plat {

class World;

// Where time, input and pixels come from: the real SDL window or the headless target.
// The loop is the same for both (see Loop.h).
class Host {
 public:
  virtual ~Host() = default;
  // Feeds the operating system's events into the input model (a closed window asks to quit).
  virtual void pollEvents(World& world) = 0;
  // Waits as the host paces frames and returns the game and real duration of the frame.
  virtual void nextFrameTime(float& dt, float& realDt) = 0;
  // Draws the frame (the headless host draws only when a picture is asked for).
  virtual void draw(World& world) = 0;
  // Saves the current frame as PNG; false (and a log line) when it cannot.
  virtual bool screenshot(World& world, const std::string& path) = 0;
};

}  // namespace plat
