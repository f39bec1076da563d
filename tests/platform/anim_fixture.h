#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/host/Loop.h"

// A world with one object "o", run by whole frames through the game loop.
class AnimFixture : public ::testing::Test {
 protected:
  // Runs frames of `dt` for `seconds` of game time.
  void run(double seconds, float dt = 0.02f) {
    for (long i = std::lround(seconds / dt); i > 0; --i) plat::runFrame(world, dt, dt);
  }
  plat::World world;
  plat::Tweens& tw = world.service<plat::Tweens>();
  plat::Object* o = world.create("o");
};
