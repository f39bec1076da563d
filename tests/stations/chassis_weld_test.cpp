// The welding torch and the seams: 0.007 of opacity per physics step of contact by the
// torch's tip, progress kept between contacts, and the hand-over from seam to seam.
#include "platform/anim/Tweens.h"
#include "platform/core/Time.h"
#include "platform/render/Particles.h"
#include "stations/chassis/weld_drag.h"
#include "stations/chassis/welding_col.h"
#include "tests/stations/chassis_fixture.h"

namespace {

// The torch comes in to (2.5, -2); its tip sits 1 unit left of it. Three seams lie at y = 1,
// 0 and -1 far from the tip's home; each has its hint arrow.
constexpr const char* kWelding = R"({"objects": [
  {"name": "TruckSide", "components": [{"type": "TruckSide"}]},
  {"name": "torch", "position": [2.5, -7, 0], "components": [{"type": "Sprite", "order": 7}],
   "children": [{"name": "torch_col", "position": [-1, 0, 0],
                 "components": [{"type": "BoxVolume", "size": [0.2, 0.2, 0.2]}]}]},
  {"name": "cylinder", "position": [3.97, -7, 0]},
  {"name": "weldline1", "tag": "WeldPoint", "position": [-2, 1, 0], "components": [
    {"type": "Sprite", "size": [2, 0.2], "color": [0.3, 0.6, 0.2, 0]},
    {"type": "BoxVolume", "size": [2, 0.2, 0.02], "enabled": false}, {"type": "Body"},
    {"type": "welding_col", "enabled": false}]},
  {"name": "weldline2", "tag": "WeldPoint", "position": [-2, 0, 0], "components": [
    {"type": "Sprite", "size": [2, 0.2], "color": [0.3, 0.6, 0.2, 0]},
    {"type": "BoxVolume", "size": [2, 0.2, 0.02], "enabled": false}, {"type": "Body"},
    {"type": "welding_col", "enabled": false}]},
  {"name": "weldline3", "tag": "WeldPoint", "position": [-2, -1, 0], "components": [
    {"type": "Sprite", "size": [2, 0.2], "color": [0.3, 0.6, 0.2, 0]},
    {"type": "BoxVolume", "size": [2, 0.2, 0.02], "enabled": false}, {"type": "Body"},
    {"type": "welding_col", "enabled": false}]},
  {"name": "Arrow1", "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "Arrow2", "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "Arrow3", "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "FlareMobile", "components": [{"type": "Particles", "looping": true, "rate": 10}]},
  {"name": "hit2", "components": [{"type": "Particles"}]},
  {"name": "hit3", "components": [{"type": "Particles"}]}
]})";

class Welding : public chassis_test::Station {
 protected:
  Welding() {
    load(kWelding);
    frame();
    torch = find("torch");
    // The arm phase ends: cylinder and torch come in, the seams turn opaque, seam 1 is armed.
    TruckSide::partCounter = 12;
    send("showRoboticArm");
    seconds(1.5);
  }
  // Puts the torch so that its tip lies on seam `s` at `dx` from the seam's centre.
  void tipOnSeam(int s, float dx = 0) {
    torch->setPosition({-1 + dx, 2.0f - static_cast<float>(s), 0});
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) frame(plat::Time::fixedDeltaTime);
  }
  plat::Particles* flare() { return find("FlareMobile")->get<plat::Particles>(); }
  welding_col* seam(int s) { return find("weldline" + std::to_string(s))->get<welding_col>(); }
  plat::Object* torch = nullptr;
};

TEST_F(Welding, SeamsTurnOpaqueKeepingRedAndGreenAndTheFirstIsArmed) {
  EXPECT_TRUE(logged("all fixed"));
  for (int s = 1; s <= 3; ++s) {
    auto c = sprite("weldline" + std::to_string(s))->color;
    EXPECT_FLOAT_EQ(c.r, 0.3f);
    EXPECT_FLOAT_EQ(c.g, 0.6f);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 1);
  }
  EXPECT_EQ(TruckSide::weldSpot, 1);
  ASSERT_NE(torch->get<weld_drag>(), nullptr);
  // The touch area takes the handle's box and the whole torch picture.
  auto* area = torch->get<plat::BoxVolume>();
  const plat::Bounds pic = sprite("torch")->localRect();
  const plat::Vec3 lo = area->center - area->size * 0.5f, hi = area->center + area->size * 0.5f;
  for (plat::Vec3 p : {plat::Vec3{0.8f - 0.355f, -0.89f - 0.78f, 0},
                       plat::Vec3{0.8f + 0.355f, -0.89f + 0.78f, 0}, pic.min, pic.max}) {
    EXPECT_LE(lo.x, p.x + 1e-4f);
    EXPECT_LE(lo.y, p.y + 1e-4f);
    EXPECT_GE(hi.x, p.x - 1e-4f);
    EXPECT_GE(hi.y, p.y - 1e-4f);
  }
  EXPECT_TRUE(seam(1)->enabled());
  EXPECT_TRUE(find("weldline1")->get<plat::BoxVolume>()->isTrigger);
  EXPECT_FALSE(seam(2)->enabled());
}

TEST_F(Welding, ASeamFadesIn143StepsOfContactAndIsFinishedInThe144th) {
  tipOnSeam(1);
  steps(1);  // the first step of overlap is the contact's start, not yet a stay
  EXPECT_FLOAT_EQ(alpha("weldline1"), 1);
  steps(143);
  EXPECT_LT(alpha("weldline1"), 0);
  EXPECT_GT(alpha("weldline1"), -0.007f);
  EXPECT_NE(seam(1), nullptr);
  EXPECT_TRUE(flare()->isPlaying());
  EXPECT_EQ(loopPlaying(), sounds()->spark);
  EXPECT_EQ(logCount("crack1*******"), 143);
  steps(1);
  EXPECT_EQ(seam(1), nullptr);
  EXPECT_EQ(find("weldline1")->get<plat::BoxVolume>(), nullptr);
  EXPECT_EQ(torch->get<weld_drag>(), nullptr);
  EXPECT_EQ(torch->get<plat::BoxVolume>(), nullptr);
  EXPECT_EQ(loopPlaying(), nullptr);
  EXPECT_TRUE(find("hit3")->get<plat::Particles>()->isPlaying());
  // The next seam is armed 0.5 s later.
  EXPECT_EQ(TruckSide::weldSpot, 1);
  seconds(0.5);
  EXPECT_EQ(TruckSide::weldSpot, 2);
  EXPECT_NE(torch->get<weld_drag>(), nullptr);
  EXPECT_TRUE(seam(2)->enabled());
}

TEST_F(Welding, ProgressIsKeptBetweenContactsAndAnyExitStopsFlareAndSound) {
  tipOnSeam(1);
  steps(51);
  EXPECT_NEAR(alpha("weldline1"), 1 - 50 * 0.007f, 1e-4f);
  tipOnSeam(1, 3);  // off the seam
  steps(1);
  EXPECT_EQ(loopPlaying(), nullptr);
  steps(60);  // emission stopped at once; the last sparks die out
  EXPECT_FALSE(flare()->isPlaying());
  tipOnSeam(1, -0.5f);
  steps(51);
  EXPECT_NEAR(alpha("weldline1"), 1 - 100 * 0.007f, 1e-4f);
  EXPECT_EQ(loopPlaying(), sounds()->spark);
}

TEST_F(Welding, AnAlreadyClearSeamIsFinishedInTheFirstStepOfContact) {
  sprite("weldline1")->color.a = 0;
  tipOnSeam(1);
  steps(2);
  EXPECT_EQ(seam(1), nullptr);
}

TEST_F(Welding, OnlyTheTipWeldsAndOnlyTheSeamInTurn) {
  torch->setPosition({-2.8f, 1.6f, 0});  // the torch's own touch area over seam 1
  steps(10);
  EXPECT_TRUE(logged("Trigger weldline1"));
  EXPECT_FALSE(logged("crack1*******"));
  tipOnSeam(2);  // seam 2 is not armed yet
  steps(10);
  EXPECT_FLOAT_EQ(alpha("weldline2"), 1);
}

TEST_F(Welding, HoldingShowsTheArrowAndFlareAndReleaseTakesTheTorchHome) {
  plat::Vec3 home = torch->position();
  plat::Vec3 grip = torch->transformPoint(TruckSide::kTorchHandleCenter);
  down(grip);
  EXPECT_FLOAT_EQ(alpha("Arrow1"), 1);
  EXPECT_TRUE(flare()->isPlaying());  // from the finger-down on, far from any seam
  EXPECT_EQ(loopPlaying(), sounds()->spark);
  EXPECT_EQ(sprite("torch")->order, 60);
  plat::Vec3 pulsed = torch->localScale;
  move(grip + plat::Vec3{-1, 1, 0});
  EXPECT_EQ(torch->localScale, pulsed);  // the pulse halts for good
  EXPECT_FLOAT_EQ(torch->position().z, 0);
  up();
  EXPECT_TRUE(chassis_test::near(torch->position(), home));
  EXPECT_FLOAT_EQ(alpha("Arrow1"), 0);
  EXPECT_EQ(sprite("torch")->order, 7);
  EXPECT_EQ(loopPlaying(), nullptr);
  seconds(1);
  EXPECT_EQ(torch->localScale, pulsed);
}

// Each seam is pointed at from the moment it is armed, before the torch is touched.
TEST_F(Welding, TheSeamInTurnIsPointedAtFromItsArming) {
  EXPECT_FLOAT_EQ(alpha("Arrow1"), 1);
  EXPECT_FLOAT_EQ(alpha("Arrow2"), 0);
  tipOnSeam(1);
  ASSERT_TRUE(runUntil([&] { return seam(1) == nullptr; }, 400));
  EXPECT_FLOAT_EQ(alpha("Arrow1"), 0);
  EXPECT_FLOAT_EQ(alpha("Arrow2"), 0);
  seconds(0.6);
  EXPECT_EQ(TruckSide::weldSpot, 2);
  EXPECT_FLOAT_EQ(alpha("Arrow2"), 1);
}

TEST_F(Welding, FinishedWhileHeldTheTorchStaysAndTheNextSeamTakesThatAsHome) {
  // Drag the tip onto seam 1's centre (-2, 1) and hold it there until the seam is finished.
  plat::Vec3 grip = torch->transformPoint(TruckSide::kTorchHandleCenter);
  down(grip);
  plat::Vec3 tip = find("torch_col")->position();
  move(grip + plat::Vec3{-2 - tip.x, 1 - tip.y, 0});
  ASSERT_TRUE(runUntil([&] { return seam(1) == nullptr; }, 400));
  plat::Vec3 left = torch->position();
  up();
  seconds(0.6);
  auto* next = torch->get<weld_drag>();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(chassis_test::near(torch->position(), left));
  EXPECT_TRUE(chassis_test::near(next->grip.pos, left));
  EXPECT_EQ(next->grip.sort_ord, 60);
}

TEST_F(Welding, AfterTheThirdSeamTorchAndCylinderLeaveAndTheCameraMoves) {
  for (int s = 1; s <= 3; ++s) {
    ASSERT_EQ(TruckSide::weldSpot, s);
    tipOnSeam(s);
    ASSERT_TRUE(runUntil([&] { return seam(s) == nullptr; }, 400));
    seconds(0.6);
  }
  EXPECT_EQ(TruckSide::weldSpot, 4);
  EXPECT_TRUE(logged("welding done"));
  seconds(1.4);
  EXPECT_TRUE(chassis_test::near(torch->localPosition, TruckSide::kTorchOut));
  EXPECT_TRUE(chassis_test::near(find("cylinder")->localPosition, TruckSide::kCylinderOut));
  seconds(1.6);
  EXPECT_TRUE(chassis_test::near(find("Main Camera")->localPosition, TruckSide::kCameraAtFront));
}

}  // namespace
