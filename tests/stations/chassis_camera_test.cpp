// The camera's way to the front of the truck: the front rail comes in, then the zoom runs one
// step a frame at 0.5 units of size per second and overshoots by at most one frame's change.
#include "platform/anim/Tweens.h"
#include "stations/chassis/frontparts_drag.h"
#include "tests/stations/chassis_fixture.h"
#include "tests/support/CaseName.h"

namespace {

constexpr const char* kFront = R"({"objects": [
  {"name": "TruckSide", "components": [{"type": "TruckSide"}]},
  {"name": "frontSideRail", "position": [20, 2.47, 1]},
  {"name": "frontpart1", "tag": "EngineParts", "components": [{"type": "Sprite"}]}
]})";

class Zoom : public chassis_test::Station, public ::testing::WithParamInterface<int> {
 protected:
  // The scene text gives the controller no camera, so the test hands it the main one after the
  // first frame has started it.
  Zoom() {
    load(kFront);
    frame();
    cam = plat::Camera::main();
    find("TruckSide")->get<TruckSide>()->cam = cam;
  }
  // The parameter is a frame rate: 60 gives steps of 1/60 s.
  float dt() const { return 1.0f / static_cast<float>(GetParam()); }
  plat::Camera* cam = nullptr;
};

TEST_P(Zoom, InEndsAtMostOneFramesChangeBelowTheTargetThenArmsTheFirstFrontPart) {
  cam->size = 3.2f;
  send("showRail");
  // Time for the rail to arrive, with two spare frames because the division is cut to a whole
  // number.
  for (int i = 0; i < static_cast<int>(1.2f / dt()) + 2; ++i) frame(dt());
  EXPECT_TRUE(chassis_test::near(find("frontSideRail")->localPosition, TruckSide::kFrontRailIn));
  int frames = 0;
  while (TruckSide::frontParts == 0 && frames < 2000) frame(dt()), ++frames;
  EXPECT_LE(cam->size, TruckSide::kZoomedIn);
  // One frame changes the size by 0.5 * dt, about 0.0167 at 30 frames a second and 0.0035 at 144.
  EXPECT_GT(cam->size, TruckSide::kZoomedIn - 0.5f * dt() - 1e-4f);
  // Zooming 0.8 units at 0.5 per second takes 1.6 s, 96 frames at 60; the three frames of slack
  // also cover the spare ones above.
  EXPECT_NEAR(frames * dt(), 0.8f / 0.5f, 3 * dt());
  EXPECT_EQ(TruckSide::frontParts, 1);
  EXPECT_NE(find("frontpart1")->get<frontparts_drag>(), nullptr);
  float size = cam->size;
  for (int i = 0; i < 10; ++i) frame(dt());
  EXPECT_FLOAT_EQ(cam->size, size);  // the zoom has stopped
}

INSTANTIATE_TEST_SUITE_P(Chassis, Zoom, ::testing::Values(30, 60, 144),
                         testing_support::NameByRate{});

// A suite of its own, so that its test runs at 60 only and not at each rate listed for Zoom.
class ZoomStart : public Zoom {};

TEST_P(ZoomStart, AlreadyZoomedInEndsAfterOneFrame) {
  cam->size = 2.0f;
  send("showRail");
  // Waits on the rail's tween instead of a fixed time, since the single zoom frame checked next
  // would be missed by running on.
  ASSERT_TRUE(runUntil([&] { return plat::tweens().countOn(find("frontSideRail")) == 0; }));
  EXPECT_EQ(TruckSide::frontParts, 0);
  frame(dt());
  EXPECT_EQ(TruckSide::frontParts, 1);
  EXPECT_FLOAT_EQ(cam->size, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Chassis, ZoomStart, ::testing::Values(60), testing_support::NameByRate{});

}  // namespace
