// Which finger is the pointer: a finger that holds something keeps it until it lifts, a
// finger that holds nothing gives it to the newest finger down, which plays as if alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/TypeBuilder.h"
#include "tests/platform/input_fixture.h"

using plat::Vec3;

namespace {

std::vector<std::string> heard;

// A drag: it takes the finger events of its area, so the finger on it holds something.
class Grip : public plat::Component {
  PLAT_COMPONENT(Grip)
 public:
  void onFingerDown() override { heard.push_back(object().name + ":down"); }
  void onFingerDrag() override { heard.push_back(object().name + ":drag"); }
  void onFingerUp() override { heard.push_back(object().name + ":up"); }
};
PLAT_DEFINE_TYPE(Grip, (void)t)

// Sits on an area and hears nothing: a finger on it holds nothing.
class Scenery : public plat::Component {
  PLAT_COMPONENT(Scenery)
};
PLAT_DEFINE_TYPE(Scenery, (void)t)

struct Step {
  enum Kind { Down, Move, Up } kind;
  int finger;  // 0: the mouse; others: touch ids
  Vec3 at;
};

struct Case {
  const char* name;
  std::vector<Step> steps;  // one frame each
  std::vector<std::string> heard;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class Pointer : public ::testing::TestWithParam<Case> {};

// "part" at x = -2 carries a grip, "truck" at 0 is scenery, "arrow" at 2 carries a grip.
TEST_P(Pointer, TheFingerThatHoldsSomethingKeepsItTheOthersRest) {
  heard.clear();
  input_test::Scene s;
  s.area("part", {-2, 0, 0})->add<Grip>();
  s.area("truck", {0, 0, 0}, {1.5f, 1, 0.2f})->add<Scenery>();
  s.area("arrow", {2, 0, 0})->add<Grip>();
  for (const Step& step : GetParam().steps) {
    plat::Vec2 at = s.screenOf(step.at);
    plat::Input& in = s.input();
    if (step.finger == 0) {
      if (step.kind == Step::Down) in.pointerDown(at);
      if (step.kind == Step::Move) in.pointerMove(at);
      if (step.kind == Step::Up) in.pointerUp();
    } else {
      if (step.kind == Step::Down) in.touchBegan(step.finger, at);
      if (step.kind == Step::Move) in.touchMoved(step.finger, at);
      if (step.kind == Step::Up) in.touchEnded(step.finger);
    }
    s.frame();
  }
  EXPECT_EQ(heard, GetParam().heard);
}

const Vec3 kPart{-2, 0, 0}, kTruck{0, 0, 0}, kArrow{2, 0, 0}, kAway{0, 3, 0};

INSTANTIATE_TEST_SUITE_P(
    Fingers, Pointer,
    ::testing::Values(Case{"RestingHandOnTheTruckLetsANewFingerPressTheArrow",
                           {{Step::Down, 1, kTruck}, {Step::Down, 2, kArrow}, {Step::Up, 2, {}}},
                           {"arrow:down", "arrow:up"}},
                      Case{"RestingMouseLetsATouchPress",
                           {{Step::Down, 0, kTruck}, {Step::Down, 3, kArrow}, {Step::Up, 3, {}}},
                           {"arrow:down", "arrow:up"}},
                      Case{"RestingOnNothingAtAllLetsANewFingerPress",
                           {{Step::Down, 1, kAway}, {Step::Down, 2, kPart}, {Step::Up, 2, {}}},
                           {"part:down", "part:up"}},
                      Case{"TheResterMovesAndLiftsUnheard",
                           {{Step::Down, 1, kTruck},
                            {Step::Down, 2, kPart},
                            {Step::Move, 1, kArrow},
                            {Step::Up, 1, {}},
                            {Step::Move, 2, kAway},
                            {Step::Up, 2, {}}},
                           {"part:down", "part:drag", "part:drag", "part:drag", "part:up"}},
                      Case{"AFingerThatHoldsAPartKeepsItWhileANewFingerIsIgnored",
                           {{Step::Down, 1, kPart},
                            {Step::Down, 2, kArrow},
                            {Step::Move, 2, kTruck},
                            {Step::Up, 2, {}},
                            {Step::Up, 1, {}}},
                           {"part:down", "part:drag", "part:drag", "part:drag", "part:up"}},
                      Case{"AnIgnoredFingerStaysIgnoredAfterTheHolderLifts",
                           {{Step::Down, 1, kPart},
                            {Step::Down, 2, kArrow},
                            {Step::Up, 1, {}},
                            {Step::Move, 2, kPart},
                            {Step::Up, 2, {}}},
                           {"part:down", "part:drag", "part:up"}},
                      Case{"TheNewestOfThreeRestingFingersPlays",
                           {{Step::Down, 1, kTruck},
                            {Step::Down, 2, kAway},
                            {Step::Down, 3, kArrow},
                            {Step::Up, 3, {}}},
                           {"arrow:down", "arrow:up"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
