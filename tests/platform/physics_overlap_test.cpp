/*
 * Checks that a volume's world box lands where its object's transform puts it, and that two such
 * boxes overlap just when their turned shapes do. Each table row builds a fresh world, reads both
 * boxes through activeWorldBox and hands them to overlaps. The last test follows one box through a
 * parent's move, turn and mirrored scale, then switches parent and volume off.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/WorldBox.h"
#include "tests/support/CaseName.h"

using plat::Vec3;

namespace {

struct Placed {
  Vec3 at;
  float turn;  // degrees about z
  Vec3 size;
};

struct Case {
  const char* what;
  Placed a, b;
  bool overlap;
};

// Touching counts as overlap. The diamond off the corner has its near side 1.1 * 1.414 - 0.5 =
// 1.06 along the diagonal, while the square's corner reaches only 0.71. The bar beside the turned
// square ends at y = 0.65, just above the tip at 0.64. The negative turn tests the sign: the small
// box sits on the bar's axis at -30 degrees and would be missed at +30.
const Case kCases[] = {
    {"apart in x", {{0, 0, 0}, 0, {1, 1, 1}}, {{1.01f, 0, 0}, 0, {1, 1, 1}}, false},
    {"faces touching", {{0, 0, 0}, 0, {1, 1, 1}}, {{1, 0, 0}, 0, {1, 1, 1}}, true},
    {"corners touching", {{0, 0, 0}, 0, {1, 1, 1}}, {{1, 1, 0}, 0, {1, 1, 1}}, true},
    {"apart in depth", {{0, 0, 0}, 0, {1, 1, 0.2f}}, {{0, 0, 0.21f}, 0, {1, 1, 0.2f}}, false},
    {"flat volumes at one depth", {{0, 0, 0}, 0, {1, 1, 0}}, {{0.5f, 0, 0}, 0, {1, 1, 0}}, true},
    // A diamond's corner near a square's corner: their axis-aligned boxes overlap, the
    // shapes do not.
    {"diamond off the corner", {{0, 0, 0}, 0, {1, 1, 1}}, {{1.1f, 1.1f, 0}, 45, {1, 1, 1}}, false},
    {"diamond tip into the side", {{0, 0, 0}, 0, {1, 1, 1}}, {{1.2f, 0, 0}, 45, {1, 1, 1}}, true},
    {"long thin bars crossed",
     {{0, 0, 0}, 30, {10, 0.1f, 1}},
     {{0, 0, 0}, -60, {10, 0.1f, 1}},
     true},
    {"long bar beside a turned square",
     {{0, 0.7f, 0}, 0, {10, 0.1f, 1}},
     {{0, 0, 0}, 45, {0.9f, 0.9f, 1}},
     false},
    {"negative turn",
     {{0, 0, 0}, -30, {2, 0.2f, 1}},
     {{0.8f, -0.46f, 0}, 0, {0.1f, 0.1f, 1}},
     true},
};

class Overlap : public ::testing::TestWithParam<Case> {};

TEST_P(Overlap, OrientedBoxes) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.what);
  plat::World w;
  auto make = [&](const Placed& p) {
    plat::Object* o = w.create("o");
    o->localPosition = p.at;
    o->localRotation = {0, 0, p.turn};
    auto* v = o->add<plat::BoxVolume>();
    v->size = p.size;
    plat::WorldBox box;
    // EXPECT, not ASSERT, since a fatal assertion returns no value and this lambda must return a
    // box.
    EXPECT_TRUE(plat::activeWorldBox(*v, box));
    return box;
  };
  plat::WorldBox a = make(c.a), b = make(c.b);
  EXPECT_EQ(plat::overlaps(a, b), c.overlap);
  EXPECT_EQ(plat::overlaps(b, a), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Overlap, ::testing::ValuesIn(kCases),
                         testing_support::NameBy<&Case::what>{});

// The world box follows the object's transform through its parents, as drawn.
TEST(WorldBox, FollowsParentsScaleTurnAndActivity) {
  plat::World w;
  plat::Object* parent = w.create("parent");
  parent->localPosition = {1, 2, 0};
  parent->localRotation = {0, 0, 90};
  parent->localScale = {2, -3, 1};
  plat::Object* child = w.create("child", parent);
  child->localPosition = {1, 0, 0.5f};
  child->localScale = {0.5f, 1, 2};
  auto* v = child->add<plat::BoxVolume>();
  v->center = {0, 1, 0};
  v->size = {1, 2, 0.2f};
  plat::WorldBox box;
  ASSERT_TRUE(plat::activeWorldBox(*v, box));
  // Worked through, (0, 1, 0) becomes (1, 1, 0.5) under the child, (2, -3, 0.5) by the parent's
  // scale, (3, 2, 0.5) by its turn and (4, 4, 0.5) in the world.
  Vec3 expected = child->transformPoint(v->center);
  EXPECT_NEAR(box.center.x, expected.x, 1e-5);
  EXPECT_NEAR(box.center.y, expected.y, 1e-5);
  EXPECT_NEAR(box.center.z, expected.z, 1e-5);
  EXPECT_NEAR(box.half.x, 0.5f, 1e-6);  // 1 * 0.5 * 2 / 2
  EXPECT_NEAR(box.half.y, 3, 1e-6);     // 2 * 1 * |-3| / 2
  EXPECT_NEAR(box.half.z, 0.2f, 1e-6);  // 0.2 * 2 * 1 / 2
  EXPECT_NEAR(box.angle, 90, 1e-6);
  // Turned by 90 degrees, its long side lies along x.
  EXPECT_NEAR(box.extentX(), 3, 1e-5);
  EXPECT_NEAR(box.extentY(), 0.5f, 1e-5);
  EXPECT_TRUE(box.containsXY(expected.x + 2.9f, expected.y + 0.4f));
  EXPECT_FALSE(box.containsXY(expected.x + 0.6f, expected.y + 0.6f));
  parent->setActive(false);
  EXPECT_FALSE(plat::activeWorldBox(*v, box));
  // The parent comes back first, so that the disabled volume alone accounts for the next refusal.
  parent->setActive(true);
  v->setEnabled(false);
  EXPECT_FALSE(plat::activeWorldBox(*v, box));
}

}  // namespace
