// The interior station: twenty parts offered one at a time through 21 runs of the step
// routine, the loading screen started only once, the placing square of half side 1.4 judged
// during the drag, and the guide lines' runs, which end with the station.
#include <ostream>

#include <nlohmann/json.hpp>
#include "platform/render/Particles.h"
#include "stations/interior/GuideLines.h"
#include "stations/interior/TruckInterior.h"
#include "stations/interior/interiror_drag.h"
#include "tests/support/CaseName.h"
#include "tests/support/StationFixture.h"

namespace {

using testing_support::near;

// Part n's outline: a row of spots well apart, below the presentation spot (0, 0.9, 1).
plat::Vec3 goal(int n) {
  // x runs from -8.6 for part 1 to 8.5 for part 20. The row lies 4.1 below the spot where parts
  // are presented, well beyond the 1.4 half side, so a part is not placed merely by being shown.
  return {-9.5f + n * 0.9f, -3.2f, 0};
}

// The constructor only loads the scene and runs no frame, so each test calls frame() first and
// counts its times from there.
class Interior : public testing_support::StationFixture {
 protected:
  Interior() {
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back(
        {{"name", "TruckInterior"},
         {"components",
          {{{"type", "TruckInterior"}, {"loadingscene", "cover"}, {"bar", "cover/bar"}}}}});
    // The cover starts inactive, so a test that finds it active knows the station switched it on.
    objs.push_back(
        {{"name", "cover"},
         {"active", false},
         {"children",
          {{{"name", "bar"}, {"components", {{{"type", "Sprite"}, {"size", {3, 0.31f}}}}}}}}});
    for (int n = 1; n <= TruckInterior::kParts; ++n) {
      const std::string name = "part" + std::to_string(n);
      // The starting place differs from the offer spot, and order 20 and mask 1 are the values a
      // released part is checked against.
      objs.push_back({{"name", name},
                      {"tag", "InteriorParts"},
                      {"position", {-6, 4, 1}},
                      {"components",
                       {{{"type", "Sprite"},
                         {"size", {1.2f, 1.2f}},
                         {"order", 20},
                         {"maskInteraction", 1}}}}});
      const plat::Vec3 g = goal(n);
      objs.push_back({{"name", name + "a"},
                      {"position", {g.x, g.y, g.z}},
                      {"components", {{{"type", "Sprite"}, {"color", {1, 1, 1, 0}}}}}});
    }
    objs.push_back(
        {{"name", "hit2"}, {"components", {{{"type", "Particles"}, {"playOnAwake", false}}}}});
    objs.push_back({{"name", "next"}, {"scale", {0, 0, 0}}});
    for (int g = 1; g <= 3; ++g)
      objs.push_back(
          {{"name", "line" + std::to_string(g)},
           {"position", {-3, 3, 0}},
           {"components",
            {{{"type", "Sprite"}}, {{"type", "line" + std::to_string(g) + "indicating"}}}}});
    objs.push_back(
        {{"name", "stars"},
         {"components",
          {{{"type", "Particles"}, {"playOnAwake", false}}, {{"type", "AudioSource"}}}}});
    load(nlohmann::json{{"objects", objs}}.dump());
  }
  // A part is on offer while it carries the drag component, and placing it removes that. False
  // therefore covers parts not yet offered, already placed, or absent from the scene.
  bool offered(int n) {
    plat::Object* o = find("part" + std::to_string(n));
    return o && o->get<interiror_drag>();
  }
  int counter() { return field(*find("TruckInterior")->get<TruckInterior>(), "counter"); }
  plat::Object* cover() { return find("TruckInterior")->get<TruckInterior>()->loadingscene.get(); }
  // Drags the offered part n in one frame so its centre lands on `to`.
  void dragTo(int n, plat::Vec3 to) {
    // The press is at the centre, so the part lands on the target without an offset. The finger
    // stays down: a test that wants the release calls up() itself.
    down(find("part" + std::to_string(n))->position());
    move(to);
  }
};

TEST_F(Interior, TheFirstPartIsDraggableOneSecondInWhileTheLoadingScreenStillFills) {
  frame();
  EXPECT_EQ(counter(), 1);
  EXPECT_TRUE(cover()->activeSelf());
  seconds(0.95);
  EXPECT_FALSE(offered(1));
  seconds(0.1);
  EXPECT_TRUE(offered(1));
  EXPECT_TRUE(near(find("part1")->localPosition, TruckInterior::kOffer));
  EXPECT_TRUE(cover()->activeSelf());
  seconds(4.2);  // 7.64 / 1.5 s in all
  EXPECT_FALSE(cover()->activeSelf());
}

TEST_F(Interior, TwentyPartsThenTheWayOutAndNoPartTwentyOne) {
  frame();
  for (int n = 1; n <= TruckInterior::kParts; ++n) {
    seconds(1.05);
    ASSERT_TRUE(offered(n)) << n;
    dragTo(n, goal(n));
    ASSERT_FALSE(offered(n)) << n;
    EXPECT_FLOAT_EQ(alpha("part" + std::to_string(n) + "a"), 1);
    up();
    if (n == 3) {  // placing never starts the loading screen again
      seconds(6);
      EXPECT_FALSE(cover()->activeSelf());
    }
  }
  // The twenty-first run, set off by placing part 20, leaves the counter at 20 and logs "end"
  // instead of offering another part.
  EXPECT_EQ(counter(), TruckInterior::kParts);
  EXPECT_EQ(logCount("end"), 1);
  seconds(0.8);
  EXPECT_TRUE(near(find("next")->localScale, {1, 1, 1}, 0.05f));
  EXPECT_TRUE(find("stars")->get<plat::Particles>()->isPlaying());
}

// The guide lines run while parts come, and stop where they are and fade out once the last
// part is placed.
TEST_F(Interior, TheGuideLinesStopWhenTheStationIsDone) {
  frame();
  for (int n = 1; n <= TruckInterior::kParts; ++n) {
    seconds(1.05);
    ASSERT_TRUE(offered(n)) << n;
    const plat::Vec3 before = find("line1")->position();
    dragTo(n, goal(n));
    up();
    // The last part is left out, since placing it is what stops the lines.
    if (n < TruckInterior::kParts) {
      EXPECT_NE(find("line1")->position(), before) << n;
    }
  }
  seconds(0.1);
  for (const char* g : {"line1", "line2", "line3"}) {
    const plat::Vec3 stopped = find(g)->position();
    seconds(0.6);
    // A running line would cover 0.6 of its path in this time or jump back to its start, so an
    // unchanged position means it has stopped.
    EXPECT_EQ(find(g)->position(), stopped) << g;
    EXPECT_FLOAT_EQ(alpha(g), 0) << g;
  }
}

struct Square {
  const char* what;
  float dx, dy;
  bool placed;
};

class InteriorSquare : public Interior, public ::testing::WithParamInterface<Square> {};

// No up() is called, so the placing has to come from the drag itself. At (1.39, 1.39) the part is
// about 1.97 from the centre yet placed: each axis is compared on its own, and exactly 1.4 is
// already outside.
TEST_P(InteriorSquare, PlacedDuringTheDragOnlyStrictlyInside) {
  frame();
  seconds(1.05);
  dragTo(1, goal(1) + plat::Vec3{GetParam().dx, GetParam().dy, 0});
  EXPECT_EQ(!offered(1), GetParam().placed);
  EXPECT_EQ(counter(), GetParam().placed ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Interior, InteriorSquare,
                         ::testing::Values(Square{"inside corner", 1.39f, 1.39f, true},
                                           Square{"inside left", -1.39f, 0, true},
                                           Square{"right edge", 1.4f, 0, false},
                                           Square{"bottom edge", 0, -1.4f, false}),
                         testing_support::NameBy<&Square::what>{});

TEST_F(Interior, ReleasedShortThePartGoesHomeAsItWasAndItsMaskStays) {
  frame();
  seconds(1.05);
  plat::Object* part = find("part1");
  const plat::Vec3 home = part->position();
  down(home);
  EXPECT_EQ(sprite("part1")->order, station::DragGrip::kHeldOrder);
  EXPECT_FLOAT_EQ(alpha("part1a"), 0.5f);
  move({3, 3, 0});
  // Held at z 0 although it waits at z 1; the release has to bring back the depth as well.
  EXPECT_FLOAT_EQ(part->position().z, 0);
  up();
  EXPECT_TRUE(near(part->position(), home));
  EXPECT_EQ(sprite("part1")->order, 20);
  EXPECT_FLOAT_EQ(alpha("part1a"), 0);
  EXPECT_EQ(sprite("part1")->maskInteraction, 1);
  const plat::Vec3 r = part->localRotation;
  seconds(0.1);
  EXPECT_NE(part->localRotation, r);  // wiggling again
}

// The guide lines: where each runs, from where its object stood, once a second.
struct Guide {
  const char* what;
  const char* type;
  plat::Vec3 from, target;
};

// GoogleTest prints a failing case through this instead of its raw bytes. It is found by the
// argument's type, so it has to stay in Guide's namespace.
void PrintTo(const Guide& g, std::ostream* os) {
  *os << g.type;
}

// Uses the plain game fixture with a single object, so the guide components are run here without
// the station.
class GuideLine : public testing_support::GameFixture,
                  public ::testing::WithParamInterface<Guide> {};

TEST_P(GuideLine, RunsToItsTargetAndStartsAgainEverySecond) {
  const Guide& g = GetParam();
  plat::Object* o = w.create("mark");
  o->localPosition = g.from;
  o->attach(plat::registry().find(g.type)->create());
  frame();
  // The expected place at fraction f of a straight run at even speed; f 0.5 is midway between
  // start and target.
  auto at = [&](float f) { return g.from + (g.target - g.from) * f; };
  seconds(0.5);
  EXPECT_TRUE(near(o->position(), at(0.5f), 0.1f));
  seconds(0.4);
  EXPECT_TRUE(near(o->position(), at(0.9f), 0.1f));
  seconds(0.35);  // back at the start after 1 s, a quarter of the way again
  EXPECT_TRUE(near(o->position(), at(0.25f), 0.1f));
}

// line3 has a fixed target only in x: y stays at the 2 it began with, while z goes from 1 to 0.
// The last case has no distance to cover and must simply stay put.
INSTANTIATE_TEST_SUITE_P(
    Interior, GuideLine,
    ::testing::Values(
        Guide{"line1", "line1indicating", {-1, 1, 2}, line1indicating::kTarget},
        Guide{"line2", "line2indicating", {3, 0, 0}, line2indicating::kTarget},
        Guide{"line3", "line3indicating", {-2, 2, 1}, {line3indicating::kTargetX, 2, 0}},
        Guide{"line1 already there", "line1indicating", line1indicating::kTarget,
              line1indicating::kTarget}),
    testing_support::NameBy<&Guide::what>{});

}  // namespace
