// The robotic arm: its drag, the fit on contact with the socket in turn, and the round trip
// the controller makes with it for each part.
#include "stations/chassis/Drag.h"
#include "stations/chassis/truckparts_col.h"
#include "tests/stations/chassis_fixture.h"

namespace {

// The arm waits at its return point; part5 and part10 (with a child sprite) wait to be
// brought; their outlines are armed sockets far from the arm's arrival point (-3.1, -3.76).
constexpr const char* kArm = R"({"objects": [
  {"name": "TruckSide", "components": [{"type": "TruckSide"}]},
  {"name": "dragArm", "position": [-5.71, 0.36, 1], "components": [{"type": "Sprite"}]},
  {"name": "part5", "position": [-9, 0, 0], "components": [{"type": "Sprite", "size": [2.4, 0.6]}]},
  {"name": "part10", "position": [-9, 0, 0], "components": [{"type": "Sprite"}],
   "children": [{"name": "part10 bolt", "components": [{"type": "Sprite"}]}]},
  {"name": "part5a", "tag": "TruckParts", "position": [1, 0, 0], "components": [
    {"type": "Sprite", "color": [1, 1, 1, 0]},
    {"type": "BoxVolume", "size": [1, 1, 0.2], "isTrigger": true, "enabled": false},
    {"type": "Body"}, {"type": "truckparts_col", "enabled": false}]},
  {"name": "part10a", "tag": "TruckParts", "position": [1, 0, 0], "components": [
    {"type": "Sprite", "color": [1, 1, 1, 0]},
    {"type": "BoxVolume", "size": [1, 1, 0.2], "isTrigger": true, "enabled": false},
    {"type": "Body"}, {"type": "truckparts_col", "enabled": false}]},
  {"name": "stray", "position": [3, 0, 0], "components": [{"type": "BoxVolume", "size": [0.5, 0.5, 1]}]},
  {"name": "hit2", "components": [{"type": "Particles"}]}
]})";

class Arm : public chassis_test::Station {
 protected:
  Arm() {
    load(kArm);
    frame();
    arm = find("dragArm");
  }
  // The controller brings part N: the arm arrives and becomes draggable.
  void bring(int n) {
    TruckSide::partCounter = n - 1;
    send("showRoboticArm");
    seconds(1.3);
  }
  plat::Object* arm = nullptr;
};

TEST_F(Arm, ArrivesWithThePartThenTheOutlineShowsAndTheArmCanBeDragged) {
  bring(5);
  EXPECT_TRUE(logged("5"));
  EXPECT_EQ(find("part5")->parent(), arm);
  EXPECT_TRUE(chassis_test::near(arm->localPosition, TruckSide::kArmIn));
  EXPECT_FLOAT_EQ(alpha("part5a"), 0.5f);
  ASSERT_NE(arm->get<Drag>(), nullptr);
  auto* area = arm->get<plat::BoxVolume>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->size, plat::Vec3(0.5f, 0.5f, 1));
  EXPECT_TRUE(area->isTrigger);
  EXPECT_TRUE(find("part5a")->get<truckparts_col>()->enabled());
  EXPECT_FALSE(find("part10a")->get<truckparts_col>()->enabled());
}

TEST_F(Arm, FollowsTheFingerAtDepthZeroAndJumpsBackWhenReleasedShort) {
  bring(5);
  down({-3.0f, -3.7f, 0});  // grabbed 0.1 right and 0.06 above its centre
  move({-1.0f, -1.7f, 0});
  EXPECT_NEAR(arm->position().x, -1.1f, 1e-4f);
  EXPECT_NEAR(arm->position().y, -1.76f, 1e-4f);
  EXPECT_FLOAT_EQ(arm->position().z, 0);
  up();
  EXPECT_TRUE(chassis_test::near(arm->position(), TruckSide::kArmIn));
  EXPECT_EQ(find("part5")->parent(), arm);  // the part stays on the arm
  EXPECT_FALSE(logged("crack1*******"));
}

// A finger anywhere on the carried part takes the arm, not only on its small trigger box;
// that grip lies in front of the outlines, so only the trigger box fits the part.
TEST_F(Arm, AFingerAnywhereOnTheCarriedPartTakesTheArm) {
  bring(5);
  const plat::Vec3 at = arm->position();
  down(at + plat::Vec3{1.1f, -0.25f, 0});  // near the part's right end
  move(at + plat::Vec3{1.6f, 0.25f, 0});
  EXPECT_NEAR(arm->position().x, at.x + 0.5f, 1e-4f);
  EXPECT_NEAR(arm->position().y, at.y + 0.5f, 1e-4f);
  up();
  EXPECT_TRUE(chassis_test::near(arm->position(), at));
  // Over the outline with the grip only, the part does not fit.
  arm->setPosition({1 + 1.1f, 0, 0});
  seconds(0.1);
  EXPECT_FALSE(logged("crack1*******"));
}

TEST_F(Arm, FitsOnContactDuringTheDragAndStaysThereUntilSentBack) {
  bring(5);
  down(arm->position());
  move({0.4f, 0, 0});  // the arm's volume reaches the outline's edge
  frame();
  EXPECT_TRUE(logged("Trigger part5a"));
  EXPECT_TRUE(w.log.contains("crack1*******") && logged("*******"));
  frame();
  EXPECT_EQ(arm->get<Drag>(), nullptr);
  EXPECT_EQ(arm->get<plat::BoxVolume>(), nullptr);
  EXPECT_EQ(find("part5a")->get<truckparts_col>(), nullptr);
  EXPECT_EQ(find("part5a")->get<plat::Body>(), nullptr);
  EXPECT_EQ(find("part5a")->get<plat::BoxVolume>(), nullptr);
  plat::Vec3 fitAt = arm->position();
  up();  // the release goes nowhere: the arm stays where the contact happened
  EXPECT_EQ(arm->position(), fitAt);
  seconds(0.3);
  EXPECT_FLOAT_EQ(alpha("part5"), 0);
  seconds(0.5);
  EXPECT_FLOAT_EQ(alpha("part5a"), 1);
  // rePosArm: back to the return point, then the next part comes.
  seconds(1.1);
  EXPECT_TRUE(logged("6"));
  EXPECT_EQ(TruckSide::partCounter, 6);
}

TEST_F(Arm, OtherVolumesOnlyLeaveATriggerLine) {
  bring(5);
  find("stray")->localPosition = {1, 0, 0};
  seconds(0.1);
  EXPECT_TRUE(logged("Trigger part5a"));
  EXPECT_FALSE(logged("crack1*******"));
  EXPECT_NE(find("part5a")->get<truckparts_col>(), nullptr);
}

TEST_F(Arm, PartsTenToTwelveFadeTheirFirstChildToo) {
  bring(10);
  down(arm->position());
  move({1, 0, 0});
  seconds(0.5);
  EXPECT_FLOAT_EQ(alpha("part10"), 0);
  EXPECT_FLOAT_EQ(alpha("part10 bolt"), 0);
}

TEST_F(Arm, TheTwelfthPartEndsTheArmPhase) {
  TruckSide::partCounter = 12;
  send("showRoboticArm");
  EXPECT_TRUE(logged("all fixed"));
  EXPECT_EQ(TruckSide::partCounter, 12);
  EXPECT_EQ(arm->get<Drag>(), nullptr);
}

}  // namespace
