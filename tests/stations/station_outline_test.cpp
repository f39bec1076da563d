// The one placing step of every drag onto an outline: the open square of half side `reach`
// around the outline (its edges excluded, depth ignored), and what placing does in every
// station: the drag and its touch area go, a fade-in still running on the part is cancelled
// (no ghost part over the outline), the part vanishes, then the station's own step runs.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Tweens.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "stations/common/PartOnOutline.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestComponents.h"

namespace {

using plat::Vec3;

struct Edge {
  const char* name;
  float reach;
  Vec3 offset;  // of the part from its outline
  bool placed;
};

void PrintTo(const Edge& e, std::ostream* os) {
  *os << e.name;
}

class OutlineSquare : public testing_support::GameFixture,
                      public ::testing::WithParamInterface<Edge> {};

TEST_P(OutlineSquare, PlacesInsideTheOpenSquareOnly) {
  const Edge& e = GetParam();
  plat::Object* outline = w.create("part3a");
  outline->localPosition = {2, -1, 0};
  plat::Object* part = w.create("part3");
  part->localPosition = outline->localPosition + e.offset;
  auto* sprite = part->add<plat::Sprite>();
  sprite->color = {1, 1, 1, 0.2f};
  auto* area = part->add<plat::BoxVolume>();
  auto* drag = part->add<testing_support::Recorder>();
  // The part is still fading in, as an offered part does.
  plat::tweens().color(sprite, {1, 1, 1, 1}, 0.7f);

  int steps = 0;
  const bool placed = station::placeOnOutline<testing_support::Recorder>(
      "part3", "part3a", e.reach, [&](plat::Object& p, plat::Object& o) {
        ++steps;
        EXPECT_EQ(&p, part);
        EXPECT_EQ(&o, outline);
      });
  EXPECT_EQ(placed, e.placed);
  EXPECT_EQ(steps, e.placed ? 1 : 0);
  EXPECT_EQ(drag->removed(), e.placed);
  EXPECT_EQ(area->removed(), e.placed);
  frames(60);  // the fade-in would have ended by now
  EXPECT_EQ(sprite->color.a, e.placed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, OutlineSquare,
    ::testing::Values(Edge{"OnTheOutline", 0.5f, {0, 0, 0}, true},
                      Edge{"DepthIgnored", 0.5f, {0, 0, 3}, true},
                      Edge{"JustInsideRight", 0.5f, {0.49f, 0, 0}, true},
                      Edge{"OnTheRightEdge", 0.5f, {0.5f, 0, 0}, false},
                      Edge{"JustInsideLeft", 0.5f, {-0.49f, 0, 0}, true},
                      Edge{"OnTheLeftEdge", 0.5f, {-0.5f, 0, 0}, false},
                      Edge{"JustInsideTop", 1.0f, {0, 0.99f, 0}, true},
                      Edge{"OnTheTopEdge", 1.0f, {0, 1.0f, 0}, false},
                      Edge{"JustInsideBottom", 1.0f, {0, -0.99f, 0}, true},
                      Edge{"OnTheBottomEdge", 1.0f, {0, -1.0f, 0}, false},
                      Edge{"NearACorner", 1.4f, {1.39f, -1.39f, 0}, true},
                      Edge{"PastACornerOnOneAxis", 1.4f, {1.39f, 1.4f, 0}, false},
                      Edge{"FarAway", 1.4f, {5, 5, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

using Outline = testing_support::GameFixture;

TEST_F(Outline, NothingHappensWhenThePartOrItsOutlineIsMissing) {
  w.create("part1");
  w.create("part2a");
  bool ran = false;
  auto step = [&](plat::Object&, plat::Object&) { ran = true; };
  EXPECT_FALSE(station::placeOnOutline<testing_support::Recorder>("part1", "part1a", 1, step));
  EXPECT_FALSE(station::placeOnOutline<testing_support::Recorder>("part2", "part2a", 1, step));
  EXPECT_FALSE(ran);
}

}  // namespace
