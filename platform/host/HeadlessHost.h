#pragma once
#include <memory>

#include "platform/host/Host.h"

namespace plat {

class Offscreen;

// No window and no sound device: a fixed frame time, frames as fast as the CPU allows, and
// pictures drawn offscreen (at the Screen's size) only when a screenshot is asked for. Needs
// no video subsystem.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(int fps);
  ~HeadlessHost() override;
  void pollEvents(World&) override {}
  void nextFrameTime(float& dt, float& realDt) override { dt = realDt = dt_; }
  void draw(World&) override {}
  bool screenshot(World& world, const std::string& path) override;

 private:
  float dt_;
  std::unique_ptr<Offscreen> target_;  // made at the first screenshot, remade on a new size
};

}  // namespace plat
