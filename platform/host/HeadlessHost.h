#pragma once
#include <functional>

#include "platform/host/Host.h"

namespace plat {

// No window and no sound device: a fixed frame time, frames as fast as the CPU allows, and
// pictures drawn offscreen only when a screenshot is asked for.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(int fps) : dt_(1.0f / static_cast<float>(fps)) {}
  void pollEvents(World&) override {}
  void nextFrameTime(float& dt, float& realDt) override { dt = realDt = dt_; }
  void draw(World&) override {}
  bool screenshot(World& world, const std::string& path) override;

 private:
  float dt_;
};

}  // namespace plat
