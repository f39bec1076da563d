// The crane of the chassis station: travel limits one step wide, the pick-up at the left end,
// and the drop test of the outline's position against the carried part's box.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/anim/Tweens.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/SpriteButton.h"
#include "tests/stations/chassis_fixture.h"
#include "tests/support/CaseName.h"

namespace {

// A rail at the origin with its trolley and hook; part1 to part4 (sprites 2 x 1) wait at
// x = -9, their outlines are roots at z 0; a crane panel whose buttons start switched off.
constexpr const char* kCrane = R"({"objects": [
  {"name": "TruckSide", "components": [{"type": "TruckSide", "railing": "rail/railing",
    "middle": "rail/railing/middle",
    "controllerButtons": ["controller/btnLeft", "controller/btnDrop"]}]},
  {"name": "rail", "children": [{"name": "railing", "children": [
    {"name": "middle", "position": [0, -3, 0]}]}]},
  {"name": "part1", "position": [-9, -2, 0], "components": [{"type": "Sprite", "size": [2, 1]}]},
  {"name": "part2", "position": [-9, -2, 0], "components": [{"type": "Sprite", "size": [2, 1]}]},
  {"name": "part3", "position": [-9, -2, 0], "components": [{"type": "Sprite", "size": [2, 1]}]},
  {"name": "part4", "position": [-9, -2, 0], "components": [{"type": "Sprite", "size": [2, 1]}]},
  {"name": "part1a", "position": [0, 0, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "part2a", "position": [0, 0, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "part3a", "position": [0, 0, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "part4a", "position": [0, 0, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "controller", "position": [4.1, 7, 1], "children": [
    {"name": "btnLeft", "components": [{"type": "Sprite"},
      {"type": "BoxVolume", "size": [1, 1, 0.2], "enabled": false},
      {"type": "SpriteButton", "enabled": false, "targetObject": "TruckSide",
       "TouchDown": "btnLeft", "TouchUp": "Left"}]},
    {"name": "btnDrop", "position": [0, -1.5, 0], "components": [{"type": "Sprite"},
      {"type": "BoxVolume", "size": [1, 1, 0.2], "enabled": false},
      {"type": "SpriteButton", "enabled": false, "targetObject": "TruckSide", "TouchUp": "drop"}]}]},
  {"name": "hit2", "components": [{"type": "Particles"}]}
]})";

class Crane : public chassis_test::Station {
 protected:
  Crane() {
    load(kCrane);
    frame();  // the controller starts
    trolley = find("railing");
    hook = find("middle");
  }
  bool flag(const char* name) { return field(*find("TruckSide")->get<TruckSide>(), name); }
  plat::Object* trolley = nullptr;
  plat::Object* hook = nullptr;
};

struct Limit {
  const char* press;       // the operation of the finger-down message
  const char* flag;        // the flag it sets
  bool horizontal;         // trolley x or hook y
  float start;             // local coordinate before the press
  float haltMin, haltMax;  // where it must stop
};

void PrintTo(const Limit& l, std::ostream* os) {
  *os << l.press << " from " << l.start;
}

class CraneLimits : public Crane, public ::testing::WithParamInterface<Limit> {};

TEST_P(CraneLimits, HaltWithinOneStepOfTheLimitAndStopTheSound) {
  const Limit& l = GetParam();
  plat::Object* moving = l.horizontal ? trolley : hook;
  float& coord = l.horizontal ? moving->localPosition.x : moving->localPosition.y;
  coord = l.start;
  send(l.press);
  EXPECT_EQ(loopPlaying(), sounds()->crane);
  EXPECT_TRUE(runUntil([&] { return !flag(l.flag); }, 400));
  EXPECT_GE(coord, l.haltMin - 1e-4f);
  EXPECT_LE(coord, l.haltMax + 1e-4f);
  EXPECT_EQ(loopPlaying(), nullptr);
  // Held on at the limit, the button only starts the sound for a frame.
  float halted = coord;
  send(l.press);
  frame();
  EXPECT_FLOAT_EQ(coord, halted);
  EXPECT_FALSE(flag(l.flag));
  EXPECT_EQ(loopPlaying(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Chassis, CraneLimits,
    ::testing::Values(Limit{"btnRight", "checkRight", true, 0, 1.78f, 1.83f},
                      Limit{"btnRight", "checkRight", true, 1.7301f, 1.78f, 1.83f},
                      Limit{"btnLeft", "checkLeft", true, 0, -8.05f, -8.0f},
                      Limit{"btnLeft", "checkLeft", true, -7.98f, -8.05f, -8.0f},
                      Limit{"btnUp", "checkUp", false, -3, -1.8f, -1.75f},
                      Limit{"btnDown", "checkDown", false, -3, -4.05f, -4.0f},
                      Limit{"btnDown", "checkDown", false, -3.99f, -4.05f, -4.0f}),
    [](const auto& info) { return std::string(info.param.press) + std::to_string(info.index); });

// The crane's speed is 0.05 units per 1/60 s of game time on any screen.
struct Refresh {
  float frameTime;
  int frames;
  float travelled;  // after that many frames
};

TEST_F(Crane, MovesOneStepPerSixtiethOfASecondWhateverTheRefreshRateOnBothAxesAtOnce) {
  const Refresh rates[] = {{1.0f / 60, 4, 0.2f},
                           {1.0f / 120, 8, 0.2f},
                           {1.0f / 30, 2, 0.2f},
                           {1.0f / 144, 12, 0.25f},
                           {1.0f / 120, 3, 0.05f}};
  for (const Refresh& r : rates) {
    trolley->localPosition.x = 0;
    hook->localPosition.y = -3;
    send("btnRight");
    send("btnUp");
    for (int i = 0; i < r.frames; ++i) frame(r.frameTime);
    EXPECT_NEAR(trolley->localPosition.x, r.travelled, 1e-4f) << 1 / r.frameTime << " Hz";
    EXPECT_NEAR(hook->localPosition.y, -3 + r.travelled, 1e-4f) << 1 / r.frameTime << " Hz";
    send("Right");
    send("Up");
    frame(1.0f / 60);  // whatever time is still owed to a step is spent here
  }
}

TEST_F(Crane, ReleaseStopsTheLoopAndThatAxisOnly) {
  send("btnRight");
  send("btnUp");
  frame();
  send("Right");
  EXPECT_EQ(loopPlaying(), nullptr);
  frame();
  EXPECT_NEAR(trolley->localPosition.x, 0.05f, 1e-5f);
  EXPECT_NEAR(hook->localPosition.y, -2.9f, 1e-5f);
}

TEST_F(Crane, LeftEndHangsThePartInTurnOnTheHookEachTimeItIsReached) {
  TruckSide::partCounter = 2;
  trolley->localPosition.x = -8.0f;
  send("btnLeft");
  frames(2);
  plat::Object* part = find("part2");
  EXPECT_EQ(part->parent(), hook);
  EXPECT_TRUE(chassis_test::near(part->localPosition, TruckSide::kOnHook));
  EXPECT_FLOAT_EQ(alpha("part2a"), 0.5f);
  EXPECT_EQ(find("part1")->parent(), nullptr);
  part->localPosition = {1, 1, 0};
  send("btnLeft");
  frame();
  EXPECT_TRUE(chassis_test::near(part->localPosition, TruckSide::kOnHook));
}

struct DropCase {
  const char* what;
  plat::Vec3 outline;  // local position of part1a; part1's box spans x -1..1, y -0.5..0.5, z 0
  bool fixes;
};

void PrintTo(const DropCase& d, std::ostream* os) {
  *os << d.what;
}

class DropTest : public Crane, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, OutlinePositionAgainstThePartsWorldBox) {
  TruckSide::partCounter = 1;
  find("part1")->localPosition = {0, 0, 0};
  find("part1a")->localPosition = GetParam().outline;
  send("drop");
  EXPECT_EQ(logged("in the bound"), GetParam().fixes) << GetParam().what;
  EXPECT_EQ(TruckSide::partCounter, GetParam().fixes ? 2 : 1) << GetParam().what;
  seconds(1);
  EXPECT_FLOAT_EQ(alpha("part1"), GetParam().fixes ? 0 : 1) << GetParam().what;
  EXPECT_FLOAT_EQ(alpha("part1a"), GetParam().fixes ? 1 : 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Chassis, DropTest,
                         ::testing::Values(DropCase{"centre", {0, 0, 0}, true},
                                           DropCase{"near a corner", {0.99f, -0.49f, 0}, true},
                                           DropCase{"on the right face", {1, 0, 0}, true},
                                           DropCase{"on a corner", {-1, 0.5f, 0}, true},
                                           DropCase{"just outside in x", {1.01f, 0, 0}, false},
                                           DropCase{"just outside in y", {0, -0.51f, 0}, false},
                                           DropCase{"other depth", {0, 0, 0.1f}, false}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(Crane, OutlineUnderAParentIsTestedByItsLocalPosition) {
  TruckSide::partCounter = 1;
  find("part1")->localPosition = {5, 0, 0};
  plat::Object* holder = w.create("holder");
  holder->localPosition = {5, 0, 0};
  find("part1a")->setParent(holder);  // world (0, 0): local (-5, 0), outside the part's box
  send("drop");
  EXPECT_FALSE(logged("in the bound"));
  find("part1")->localPosition = {-5, 0, 0};
  send("drop");
  EXPECT_TRUE(logged("in the bound"));
}

TEST_F(Crane, FourthDropDisablesThePanelThenPanelAndRailLeaveAndTheArmTakesOver) {
  send("showController");
  seconds(0.8);
  auto* left = find("btnLeft")->get<SpriteButton>();
  EXPECT_TRUE(left->enabled());
  EXPECT_TRUE(find("btnLeft")->get<plat::BoxVolume>()->enabled());
  EXPECT_EQ(TruckSide::partCounter, 1);
  for (int n = 1; n <= 4; ++n) find("part" + std::to_string(n))->localPosition = {0, 0, 0};
  for (int n = 1; n <= 3; ++n) send("drop");
  tap(find("btnDrop")->position());  // the fourth through the drop button
  seconds(0.1);
  EXPECT_EQ(logCount("in the bound"), 3);
  EXPECT_TRUE(logged("main body fixed"));
  EXPECT_EQ(TruckSide::partCounter, 4);
  EXPECT_FALSE(left->enabled());
  EXPECT_FALSE(find("btnLeft")->get<plat::BoxVolume>()->enabled());
  EXPECT_FALSE(find("btnDrop")->get<SpriteButton>()->enabled());
  tap(find("btnDrop")->position());  // switched off now: sends nothing
  seconds(0.4);
  EXPECT_EQ(logCount("main body fixed"), 1);
  seconds(1.5);
  EXPECT_TRUE(chassis_test::near(find("controller")->localPosition, TruckSide::kPanelOut));
  EXPECT_TRUE(chassis_test::near(find("rail")->localPosition, TruckSide::kRailOut));
  // No arm in this scene: showRoboticArm still counts the next part in.
  EXPECT_TRUE(logged("5"));
  EXPECT_EQ(TruckSide::partCounter, 5);
}

TEST_F(Crane, AFingerSlidingOffADirectionButtonStopsTheCraneAndSlidingBackRunsIt) {
  send("showController");
  seconds(0.8);
  trolley->localPosition.x = 0;
  plat::Vec3 button = find("btnLeft")->position();
  down(button);
  seconds(0.2);
  EXPECT_TRUE(flag("checkLeft"));
  move(button + plat::Vec3{0, 2, 0});  // off the button, finger still down
  seconds(0.2);
  const float stopped = trolley->localPosition.x;
  EXPECT_FALSE(flag("checkLeft"));
  EXPECT_EQ(loopPlaying(), nullptr);
  move(button);
  seconds(0.2);
  EXPECT_TRUE(flag("checkLeft"));
  EXPECT_LT(trolley->localPosition.x, stopped);
  move(button + plat::Vec3{0, 2, 0});
  up();  // lifted away from the button: no release message, and still nothing runs
  seconds(0.5);
  EXPECT_FALSE(flag("checkLeft"));
}

TEST_F(Crane, AfterTheFourthDropARunningCraneStopsAndFetchesNothing) {
  send("showController");
  seconds(0.8);
  for (int n = 1; n <= 4; ++n) find("part" + std::to_string(n))->localPosition = {0, 0, 0};
  for (int n = 1; n <= 3; ++n) send("drop");
  trolley->localPosition.x = -7.5f;
  send("btnLeft");  // still held when part4 is dropped
  send("drop");
  EXPECT_FALSE(flag("checkLeft"));
  EXPECT_EQ(loopPlaying(), nullptr);
  send("btnLeft");
  seconds(1);
  EXPECT_FLOAT_EQ(trolley->localPosition.x, -7.5f);
  EXPECT_EQ(find("part4")->parent(), nullptr);
  EXPECT_FLOAT_EQ(alpha("part4a"), 1);
}

TEST_F(Crane, AMissedDropAnswersSoftlyAndChangesNothing) {
  send("showController");
  seconds(0.8);
  find("part1")->localPosition = {0, 0, 0};
  find("part1a")->localPosition = {3, 0, 0};
  send("drop");
  EXPECT_EQ(TruckSide::partCounter, 1);
  EXPECT_FALSE(logged("in the bound"));
  frames(2);
  EXPECT_NE(hook->localRotation.z, 0);  // the hook shakes
  send("drop");                         // a second try while it shakes does not add to it
  seconds(0.5);
  EXPECT_NEAR(hook->localRotation.z, 0, 1e-3f);
  EXPECT_FLOAT_EQ(alpha("part1a"), 0);
}

// What glows on the panel: fetch first, then steer towards the outline, then drop.
TEST_F(Crane, TheButtonToPressNextGlows) {
  auto glows = [&](const char* name) { return plat::tweens().countOn(find(name)) > 0; };
  EXPECT_FALSE(glows("btnLeft"));  // nothing before the panel is in
  send("showController");
  seconds(1.2);
  EXPECT_TRUE(glows("btnLeft"));
  EXPECT_FALSE(glows("btnDrop"));
  plat::Object* part = find("part1");
  part->setParent(hook);
  part->localPosition = TruckSide::kOnHook;
  find("part1a")->localPosition = hook->position() + TruckSide::kOnHook;
  seconds(1);
  EXPECT_TRUE(glows("btnDrop"));
  EXPECT_FALSE(glows("btnLeft"));
  send("drop");
  seconds(1);  // part2 is in turn and waits to be fetched
  EXPECT_TRUE(glows("btnLeft"));
}

// A held arrow carries the part right over its outline: the crane holds still there for a
// moment, arrow still held, while the drop button pulses; then it goes on. Over an outline it
// cannot drop onto (too low for the part's box) it does not stop.
struct Pass {
  const char* what;
  float outlineDy;  // the outline's height above the part's centre
  bool holds;
};

void PrintTo(const Pass& p, std::ostream* os) {
  *os << p.what;
}

class CranePass : public Crane, public ::testing::WithParamInterface<Pass> {};

TEST_P(CranePass, HoldsStillRightOverTheOutlineWhileDropPulses) {
  send("showController");
  seconds(0.8);
  plat::Object* part = find("part1");
  part->setParent(hook);
  part->localPosition = TruckSide::kOnHook;
  const plat::Vec3 start = part->position();
  find("part1a")->localPosition = start + plat::Vec3{1.0f, GetParam().outlineDy, 0};
  plat::Object* drop = find("btnDrop");
  send("btnRight");
  // Twenty steps to the outline; the step that arrives there is the last one for a while.
  frames(20);
  const float over = trolley->localPosition.x;
  if (!GetParam().holds) {
    frames(10);
    EXPECT_GT(trolley->localPosition.x, over + 0.4f);
    EXPECT_EQ(drop->localScale, plat::Vec3(1, 1, 1));
    return;
  }
  EXPECT_NEAR(part->position().x, start.x + 1.0f, TruckSide::kCraneStep / 2 + 1e-4f);
  EXPECT_EQ(loopPlaying(), nullptr);  // the motor is quiet while it holds
  float grown = 1, green = 1, greenMax = 0;
  for (int i = 0; i < TruckSide::kDwellSteps - 1; ++i) {
    frame();
    grown = std::max(grown, drop->localScale.x);
    green = std::min(green, sprite("btnDrop")->color.g);
    greenMax = std::max(greenMax, sprite("btnDrop")->color.g);
  }
  EXPECT_GT(greenMax - green, 0.1f);  // and it glows on all the while
  EXPECT_FLOAT_EQ(trolley->localPosition.x, over);
  EXPECT_TRUE(flag("checkRight"));
  EXPECT_GT(grown, 1.05f);
  frames(3);  // then on, with the motor
  EXPECT_GT(trolley->localPosition.x, over);
  EXPECT_EQ(loopPlaying(), sounds()->crane);
  send("Right");
  send("drop");  // dropped: the pulse ends
  EXPECT_EQ(drop->localScale, plat::Vec3(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Chassis, CranePass,
                         ::testing::Values(Pass{"over the outline", 0, true},
                                           Pass{"above an outline out of reach", -1.5f, false}),
                         testing_support::NameBy<&Pass::what>{});

TEST_F(Crane, SceneStartResetsTheCountersAndSetsTheAspect) {
  TruckSide::partCounter = 9;
  TruckSide::frontParts = 14;
  TruckSide::weldSpot = 4;
  plat::Camera::main()->aspect = 2;
  load(R"({"objects": [{"name": "again", "components": [{"type": "TruckSide"}]}]})");
  frame();
  EXPECT_EQ(TruckSide::partCounter, 0);
  EXPECT_EQ(TruckSide::frontParts, 0);
  EXPECT_EQ(TruckSide::weldSpot, 0);
  EXPECT_FLOAT_EQ(plat::Camera::main()->aspect, scene_camera::kAspect);
}

}  // namespace
