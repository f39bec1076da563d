#pragma once
// A world with a main camera (orthographic size 5, aspect 1.5, on a 960 x 640 screen) and
// helpers to press the primary pointer at world points, frame by frame.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/input/Input.h"
#include "platform/view/Camera.h"

namespace testing_support {

class GameWorld {
 public:
  void frame(float dt = 1.0f / 60) { plat::runFrame(w, dt, dt); }

  GameWorld() {
    w.log.setEcho(false);
    w.assetDir = TRUKKO_SOURCE_DIR "/assets";
    auto* cam = w.create("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->add<plat::Camera>()->size = 5;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) {
    double until = w.time.time + s - 1e-9;
    while (w.time.time < until) frame();
  }
  plat::Vec2 screenAt(plat::Vec3 world) { return plat::Camera::main()->worldToScreen(world); }
  void down(plat::Vec3 p) {
    plat::input().pointerMove(screenAt(p));
    plat::input().pointerDown(screenAt(p));
    frame();
  }
  void move(plat::Vec3 p) {
    plat::input().pointerMove(screenAt(p));
    frame();
  }
  void up() {
    plat::input().pointerUp();
    frame();
  }
  void tap(plat::Vec3 p) {
    down(p);
    up();
  }
  // Down and up at a screen point (pixels), one frame each.
  void tapScreen(plat::Vec2 p) {
    plat::input().pointerMove(p);
    plat::input().pointerDown(p);
    frame();
    up();
  }
  bool logged(const std::string& line) const { return w.log.contains(line); }
  plat::World w;
};

// The same world, one for each test.
class GameFixture : public ::testing::Test, public GameWorld {};

}  // namespace testing_support
