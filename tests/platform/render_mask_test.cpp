// Sprite masks: the split of a layer into what lies inside and outside the masks, and sprites
// clipped by it.
#include "platform/render/MaskRegion.h"
#include "platform/render/SpriteMask.h"
#include "tests/platform/render_fixture.h"
#include "tests/support/CaseName.h"

namespace render_test {
namespace {

using plat::PixelRect;

struct RegionCase {
  const char* what;
  // An empty list leaves the whole bounds outside; masks may overlap, reach past the bounds or
  // have no area.
  std::vector<PixelRect> masks;
};

class MaskRegionSplit : public ::testing::TestWithParam<RegionCase> {};

// Every pixel of the bounds lies in exactly one rectangle: an inside one when some mask
// covers it, an outside one when none does.
TEST_P(MaskRegionSplit, InsideAndOutsidePartitionTheBoundsExactly) {
  // The bounds cover columns 2 to 21 and rows 1 to 12. They start away from zero so that a split
  // forgetting the origin fails, and the loops scan a margin on each side of them.
  const PixelRect bounds{2, 1, 20, 12};
  plat::MaskRegion r = plat::splitByMasks(bounds, GetParam().masks);
  for (int y = -1; y < 16; ++y)
    for (int x = -1; x < 25; ++x) {
      // Half-open on both axes, so touching rectangles share no pixel and a mask of zero width,
      // such as {9, 9, 0, 4}, covers none.
      auto in = [&](const PixelRect& q) {
        return x >= q.x && x < q.x + q.w && y >= q.y && y < q.y + q.h;
      };
      bool masked = std::any_of(GetParam().masks.begin(), GetParam().masks.end(), in);
      // Counted rather than merely found, since a pixel under two masks must still be in one
      // rectangle: (8, 4) lies in both masks of the overlapping case, yet inside must be 1.
      long inside = std::count_if(r.inside.begin(), r.inside.end(), in);
      long outside = std::count_if(r.outside.begin(), r.outside.end(), in);
      // Tested before masked is used: the mask {-5, -5, 10, 30} covers (0, 0), but that pixel is
      // out of the bounds and must be in no rectangle.
      if (!in(bounds)) {
        EXPECT_EQ(inside + outside, 0) << GetParam().what << " at " << x << "," << y;
      } else {
        EXPECT_EQ(inside, masked ? 1 : 0) << GetParam().what << " at " << x << "," << y;
        EXPECT_EQ(outside, masked ? 0 : 1) << GetParam().what << " at " << x << "," << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskRegionSplit,
    ::testing::Values(RegionCase{"no mask", {}}, RegionCase{"one inside", {{5, 4, 6, 3}}},
                      RegionCase{"overlapping", {{5, 4, 6, 3}, {8, 2, 6, 6}}},
                      RegionCase{"sticking out of the bounds", {{-5, -5, 10, 30}}},
                      RegionCase{"apart and empty", {{3, 3, 2, 2}, {15, 8, 4, 4}, {9, 9, 0, 4}}},
                      RegionCase{"covering all", {{0, 0, 40, 40}, {4, 4, 2, 2}}}),
    testing_support::NameBy<&RegionCase::what>{});

struct ClipCase {
  const char* what;
  // 0 ignores masks, 1 draws only inside them, 2 only outside them.
  int interaction;
  bool maskEnabled;
  bool leftLit, rightLit;
};

// WithParamInterface adds only the parameter, as RenderTest already brings the test base. The
// TEST_F cases below share this fixture but have no parameter, so they must not call GetParam().
class MaskClipping : public RenderTest, public ::testing::WithParamInterface<ClipCase> {};

// A mask over the left half (x from -2 to 0) of a 4-unit-wide sprite.
TEST_P(MaskClipping, MaskInteractionPicksTheVisiblePart) {
  const ClipCase& c = GetParam();
  plat::Object* m = world.create("mask");
  m->localPosition = {-1, 0, 0};
  auto* mask = m->add<plat::SpriteMask>();
  mask->size = {2, 2};
  mask->setEnabled(c.maskEnabled);
  sprite("s", {0, 0, 0}, {4, 1})->maskInteraction = c.interaction;
  plat::Picture pic = draw();
  // One unit is 20 pixels and x = 0 is column 150, so the sprite fills columns 110 to 189. Both
  // samples lie on it, and black there means clipped.
  EXPECT_TRUE(near(pic.at(115, 100), c.leftLit ? kWhite : kBlack)) << c.what;
  EXPECT_TRUE(near(pic.at(185, 100), c.rightLit ? kWhite : kBlack)) << c.what;
  // The mask's edge at x = 0 is pixel column 150, exactly.
  if (c.leftLit != c.rightLit) {
    EXPECT_TRUE(near(pic.at(149, 100), c.leftLit ? kWhite : kBlack)) << c.what;
    EXPECT_TRUE(near(pic.at(150, 100), c.rightLit ? kWhite : kBlack)) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskClipping,
    ::testing::Values(ClipCase{"none ignores masks", 0, true, true, true},
                      ClipCase{"inside", 1, true, true, false},
                      ClipCase{"outside", 2, true, false, true},
                      ClipCase{"inside a disabled mask: nothing", 1, false, false, false},
                      ClipCase{"outside a disabled mask: everything", 2, false, true, true}),
    testing_support::NameBy<&ClipCase::what>{});

TEST_F(MaskClipping, OverlappingMasksDrawATranslucentSpriteOncePerPixel) {
  // The masks cover x from -2 to 0 and from -1 to 1: columns 110 to 149 and 130 to 169.
  for (float x : {-1.0f, 0.0f}) {
    auto* mask = world.create("mask")->add<plat::SpriteMask>();
    mask->object().localPosition = {x, 0, 0};
    mask->size = {2, 2};
  }
  plat::Sprite* s = sprite("s", {0, 0, 0}, {4, 1}, 0, {1, 0, 0, 0.5f});
  s->maskInteraction = 1;
  plat::Picture pic = draw();
  // Drawn once over black, half-opaque red gives 0.5. Drawn once per mask it would give 0.5 + 0.5
  // * 0.5 = 0.75 here, well past the tolerance.
  EXPECT_TRUE(near(pic.at(150, 100), {0.5f, 0, 0}, 0.02f));  // where both masks overlap
  EXPECT_TRUE(near(pic.at(125, 100), {0.5f, 0, 0}, 0.02f));
  EXPECT_TRUE(near(pic.at(185, 100), kBlack));
}

TEST_F(MaskClipping, MasksFollowTheirObjectsScaleAndParent) {
  plat::Object* holder = world.create("holder");
  holder->localPosition = {2, 0, 0};
  plat::Object* m = world.create("mask", holder);
  m->localScale = {0.5f, 1, 1};
  m->add<plat::SpriteMask>()->size = {2, 2};  // 1 unit wide around x = 2
  // The sprite reaches from column 70 to 229, so the black samples at 178 and 202 come from the
  // mask's edges and not from the sprite's end.
  sprite("s", {0, 0, 0}, {8, 1})->maskInteraction = 1;
  plat::Picture pic = draw();
  EXPECT_TRUE(near(pic.at(181, 100), kWhite));  // x from 1.5 to 2.5: pixels 180 to 199
  EXPECT_TRUE(near(pic.at(198, 100), kWhite));
  EXPECT_TRUE(near(pic.at(178, 100), kBlack));
  EXPECT_TRUE(near(pic.at(202, 100), kBlack));
}

}  // namespace
}  // namespace render_test
