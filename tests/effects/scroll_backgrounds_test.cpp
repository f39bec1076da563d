// The self-running scrolls: an object that slides and wraps, a material whose texture
// scrolls, and an object that drifts along its own axes.
#include "effects/ScrollScript.h"
#include "effects/bgScroll.h"
#include "effects/bgScrollling.h"
#include "platform/render/Materials.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameFixture.h"

namespace {

using plat::Vec2;
using plat::Vec3;

// The tests start their scrolls with frame(0), which lets no time pass, so the lengths of the
// later frames add up to the running time used in the expected values.
class ScrollTest : public testing_support::GameFixture {
 protected:
  plat::Materials& materials() { return w.service<plat::Materials>(); }
  // An object with a sprite of the material "road" and a texture scroll of `speed`.
  bgScrollling* belt(float speed, const char* name = "belt") {
    // The material is set before the scroll is added, and the speed before any frame runs, so the
    // scroll finds both in place when it starts.
    auto* o = w.create(name);
    o->add<plat::Sprite>()->material = "road";
    auto* scroll = o->add<bgScrollling>();
    scroll->speed = speed;
    return scroll;
  }
  long logsStartingWith(const std::string& prefix) const {
    return std::count_if(w.log.lines().begin(), w.log.lines().end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
  }
};

struct SlideCase {
  const char* what;
  float time;   // running time in seconds
  float shift;  // where the object stands, from its start along x
};

class BgScrollAt : public ScrollTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(BgScrollAt, StandsWhereTheRunningTimeSaysAtDepthZero) {
  auto* o = w.create("hills");
  o->localPosition = {3, 1.5f, 4};
  o->add<bgScroll>();
  frame(0);  // starts at running time 0
  // One long frame reaches the wanted time directly, so a case passes only if the place follows
  // from the running time and not from the number of frames.
  frame(GetParam().time);
  Vec3 at = o->position();
  EXPECT_NEAR(at.x, 3 + GetParam().shift, 1e-4f);
  EXPECT_NEAR(at.y, 1.5f, 1e-6f);
  // The object began at depth 4, so this shows that the scroll sets the depth to 0 while it keeps
  // the height.
  EXPECT_EQ(at.z, 0);
}

// The shift is -2 units per second wrapped into a width of 19.2. After 1 s, -2 becomes 17.2; after
// 9.5 s, -19 becomes 0.2; after 10 s, -20 lies past one width and becomes 18.4; 19.2 s is two
// whole widths, so 0.
INSTANTIATE_TEST_SUITE_P(Times, BgScrollAt,
                         ::testing::Values(SlideCase{"at the start", 0, 0},
                                           SlideCase{"after 1 s", 1, 17.2f},
                                           SlideCase{"just before the jump back", 9.5f, 0.2f},
                                           SlideCase{"after 10 s", 10, 18.4f},
                                           SlideCase{"after 19.2 s", 19.2f, 0}),
                         testing_support::NameBy<&SlideCase::what>{});

TEST_F(ScrollTest, BgScrollDoesNotDriftFromWhereItStarted) {
  auto* o = w.create("hills");
  o->localPosition = {-2, 0, 0};
  o->add<bgScroll>();
  frame(0);
  frames(600);  // ten seconds of frames
  // The expected place is worked out afresh from the world's clock, so rounding errors added up
  // over the 600 frames would show as a difference. At ten seconds it is -2 + 18.4 = 16.4.
  EXPECT_NEAR(o->position().x, -2 + plat::wrap(w.time.time * -2, 19.2), 1e-3);
}

TEST_F(ScrollTest, TextureScrollsAtItsSpeedAndLogsEachWrap) {
  belt(0.5f);
  frame(0);
  frame(0.5f);
  expectNear(materials().offset("road"), {0.25f, 0});
  EXPECT_EQ(logsStartingWith("X1 :"), 0);  // no wrap yet
  frame(1.0f);                             // 0.75 widths
  frame(0.5f);                             // 1 width: wrapped to 0
  expectNear(materials().offset("road"), {0, 0});
  EXPECT_TRUE(logged("X1 :0"));
  // This frame goes from 1 to 2.1 widths, so the offset rises from 0 to 0.1 although a wrap lies
  // between. Comparing the old and new offsets would miss it; the count of 2 below requires it to
  // be logged.
  frame(2.2f);  // 2.1 widths
  expectNear(materials().offset("road"), {0.1f, 0});
  EXPECT_EQ(logsStartingWith("X1 :"), 2);
}

TEST_F(ScrollTest, TextureAtSpeedZeroStaysAtZero) {
  belt(0);
  frame(0);
  frames(120);
  expectNear(materials().offset("road"), {0, 0});
  EXPECT_EQ(logsStartingWith("X1 :"), 0);  // it never wraps
}

TEST_F(ScrollTest, EverySpriteOfTheMaterialScrollsAlong) {
  belt(0.25f);
  // This sprite has no scroll of its own; it shares the belt's offset because offsets are kept by
  // material name.
  w.create("other belt")->add<plat::Sprite>()->material = "road";
  frame(0);
  frame(1);
  expectNear(materials().offset("road"), {0.25f, 0});  // one offset, shared by both
}

struct LeaveCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing; what they
  // need comes in as arguments.
  void (*leave)(testing_support::GameFixture&, bgScrollling&);
};

class TextureScrollLeaves : public ScrollTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TextureScrollLeaves, PutsBackTheOffsetItFound) {
  // Set before the belt exists, so that the scroll can find it. While running, the scroll replaces
  // both parts instead of adding to them: after 1 s the offset is {0.4, 0}, not {0.7, 0.7}.
  materials().setOffset("road", {0.3f, 0.7f});
  bgScrollling* scroll = belt(0.4f);
  frame(0);
  frame(1);
  expectNear(materials().offset("road"), {0.4f, 0});
  // Disabling must put the offset back at once, with no frame in between; the scene case runs one
  // frame after asking for the new scene. Only the material is checked afterwards, not the scroll.
  GetParam().leave(*this, *scroll);
  expectNear(materials().offset("road"), {0.3f, 0.7f});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TextureScrollLeaves,
    ::testing::Values(LeaveCase{"disabled", [](auto&, bgScrollling& s) { s.setEnabled(false); }},
                      LeaveCase{"scene left",
                                [](auto& f, bgScrollling&) {
                                  plat::World::current().loadScene("Main");
                                  f.frame();
                                }}),
    testing_support::NameBy<&LeaveCase::what>{});

// The scroll finds the two effects by their object names, so they are created before it starts.
// Its starting frame alone must raise their order to 50 and set them playing.
TEST_F(ScrollTest, TextureScrollStartsTheSceneParticlesOnTop) {
  plat::Particles* fx[2];
  const char* names[2] = {"collision", "partical1"};
  for (int i = 0; i < 2; ++i) fx[i] = w.create(names[i])->add<plat::Particles>();
  belt(1);
  frame(0);
  for (auto* p : fx) {
    EXPECT_EQ(p->order, 50);
    EXPECT_TRUE(p->isPlaying());
  }
}

TEST_F(ScrollTest, TextureScrollWithoutParticlesOrMaterialDoesNothingElse) {
  w.create("collision");  // no particle effect on it; "partical1" missing altogether
  auto* bare = w.create("bare")->add<bgScrollling>();  // a sprite-less object
  bare->speed = 1;
  belt(1);
  frame(0);
  // Both scrolls run 1.5 widths at speed 1, but only the belt has a material to move. A wrap
  // logged by the bare one would make the count below 2.
  frame(1.5f);
  bare->setEnabled(false);
  expectNear(materials().offset("road"), {0.5f, 0});
  EXPECT_EQ(materials().offset(""), (Vec2{0, 0}));
  EXPECT_EQ(logsStartingWith("X1 :"), 1);  // the belt's one wrap, nothing about the rest
}

// The step per second is speed times direction, axis by axis, then turned with the object. For the
// weighted case, {2, 1} and {0.5, -2} give {1, -2}; a quarter turn takes {-3, 0} to {0, -3}.
struct DriftCase {
  const char* what;
  Vec3 turn;
  Vec2 speed, direction;
  Vec3 moved;  // after one second
};

class ScrollScriptDrift : public ScrollTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(ScrollScriptDrift, MovesAlongItsOwnAxes) {
  const DriftCase& c = GetParam();
  auto* o = w.create("cloud");
  o->localPosition = {1, 2, 3};
  o->localRotation = c.turn;
  auto* s = o->add<ScrollScript>();
  s->speed = c.speed;
  s->direction = c.direction;
  frame(0);
  // Four quarter-second frames make up the one second that moved is given for, so the steps must
  // add up across frames.
  for (int i = 0; i < 4; ++i) frame(0.25f);
  Vec3 d = o->position() - Vec3{1, 2, 3};
  EXPECT_NEAR(d.x, c.moved.x, 1e-4f) << c.what;
  EXPECT_NEAR(d.y, c.moved.y, 1e-4f) << c.what;
  EXPECT_NEAR(d.z, c.moved.z, 1e-6f) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollScriptDrift,
    ::testing::Values(
        DriftCase{"defaults: left",          {},          {3, 0}, {-1, 0}, {-3, 0, 0}},
        DriftCase{"half a turn: right",      {0, 0, 180}, {3, 0}, {-1, 0}, {3, 0, 0}},
        DriftCase{"quarter turn: down",      {0, 0, 90},  {3, 0}, {-1, 0}, {0, -3, 0}},
        DriftCase{"both axes, weighted",     {},          {2, 1}, {0.5f, -2}, {1, -2, 0}}), testing_support::NameBy<&DriftCase::what>{});
// clang-format on

TEST_F(ScrollTest, ScrollScriptDefaultsDriftLeftAtThreeUnitsASecond) {
  // The drift cases assign speed and direction themselves, even in the row called defaults, so
  // only this test notices a changed default.
  ScrollScript s;
  EXPECT_EQ(s.speed, (Vec2{3, 0}));
  EXPECT_EQ(s.direction, (Vec2{-1, 0}));
}

}  // namespace
