// engine_drag: a part is placed the moment the finger brings it inside the open square around
// its outline (half side 1 for grid 1, 0.5 for grid 2), a release short of it returns the part
// home as it was, and the bottle is placed anywhere in its open drop zone.
#include <ostream>

#include "platform/anim/Tweens.h"
#include "stations/common/Motion.h"
#include "tests/stations/engine_fixture.h"
#include "tests/support/CaseName.h"

namespace {

using engine_test::goal;
using engine_test::home;
using engine_test::near;

class EngineDrag : public engine_test::Station {
 protected:
  // Offers the grid's first part at once, without the chain's panels.
  plat::Object* offer(bool grid2) {
    frame();
    plat::tweens().cancelAll(find("popup"));
    if (grid2) {
      Engine::engPartsCounter = 0;
      engine().dragEngObjects();
    } else {
      Engine::partCounter = 0;
      engine().dragObjects();
    }
    frames(2);
    return find(grid2 ? "engpart1" : "part1");
  }
  // Presses the part at its centre and drags it in one frame so its centre lands on `to`.
  void dragTo(plat::Object* part, plat::Vec3 to) {
    down(part->position());
    move(to);
  }
};

struct Square {
  const char* what;
  bool grid2;
  float dx, dy;  // from the outline's centre
  bool placed;
};

void PrintTo(const Square& s, std::ostream* os) {
  *os << (s.grid2 ? "grid 2 " : "grid 1 ") << s.dx << ", " << s.dy;
}

class EngineSquare : public EngineDrag, public ::testing::WithParamInterface<Square> {};

TEST_P(EngineSquare, PlacedWhileTheFingerIsDownOnlyStrictlyInsideTheSquare) {
  const Square& c = GetParam();
  plat::Object* part = offer(c.grid2);
  const std::string outline = part->name + "a";
  dragTo(part, goal(c.grid2, 1) + plat::Vec3{c.dx, c.dy, 0});
  EXPECT_EQ(part->get<engine_drag>() == nullptr, c.placed);
  EXPECT_FLOAT_EQ(alpha(outline), c.placed ? 1 : 0.5f);
  EXPECT_EQ(c.grid2 ? Engine::engPartsCounter : Engine::partCounter, c.placed ? 2 : 1);
  if (!c.grid2 && c.placed) {
    EXPECT_EQ(find(outline)->parent(), find("all"));
  }
  up();
  seconds(1);  // the offered part's fade to opaque would have ended by now
  EXPECT_FLOAT_EQ(alpha(part->name), c.placed ? 0 : 1);
  if (c.placed) {  // a placed part stays, invisible, where it was placed
    EXPECT_TRUE(near(part->position(), goal(c.grid2, 1) + plat::Vec3{c.dx, c.dy, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(Engine, EngineSquare,
                         ::testing::Values(Square{"grid1 inside corner", false, 0.99f, 0.99f, true},
                                           Square{"grid1 right edge", false, 1.0f, 0, false},
                                           Square{"grid1 bottom edge", false, 0, -1.0f, false},
                                           Square{"grid1 inside left", false, -0.99f, 0.5f, true},
                                           Square{"grid2 inside corner", true, 0.49f, -0.49f, true},
                                           Square{"grid2 right edge", true, 0.5f, 0, false},
                                           Square{"grid2 beyond top", true, 0, 0.6f, false}),
                         testing_support::NameBy<&Square::what>{});

TEST_F(EngineDrag, ReleasedShortThePartGoesHomeAsItWasAndWigglesAgain) {
  plat::Object* part = offer(false);
  const plat::Vec3 start = part->position();
  down(start);
  EXPECT_EQ(sprite("part1")->order, station::DragGrip::kHeldOrder);
  EXPECT_EQ(sprite("part1")->maskInteraction, 0);
  move({0, 0, 0});
  EXPECT_FLOAT_EQ(part->position().z, 0);
  const plat::Vec3 rotationHeld = part->localRotation;
  seconds(0.1);
  EXPECT_EQ(part->localRotation, rotationHeld);  // the wiggle is paused while held
  up();
  EXPECT_TRUE(near(part->position(), start));  // z 1 again
  EXPECT_EQ(sprite("part1")->order, 10);
  EXPECT_FLOAT_EQ(alpha("part1a"), 0);
  EXPECT_EQ(sprite("part1")->maskInteraction, 1);
  seconds(0.1);
  EXPECT_NE(part->localRotation, rotationHeld);
  EXPECT_NE(part->get<engine_drag>(), nullptr);
}

TEST_F(EngineDrag, ASmallPartTakesATouchATenthOfTheViewHigh) {
  plat::Object* part = offer(true);
  part->localScale = {0.3f, 0.3f, 1};
  part->add<engine_drag>();  // a fresh one fits the area to the smaller part
  frame();
  auto* area = part->get<plat::BoxVolume>();
  EXPECT_GE(area->size.y * 0.3f, 1.0f - 1e-4f);
}

struct Zone {
  const char* what;
  plat::Vec3 at;
  bool placed;
};

class BottleZone : public EngineDrag, public ::testing::WithParamInterface<Zone> {};

TEST_P(BottleZone, PlacedInsideTheOpenZoneAndSetToItsPouringPlace) {
  frame();
  plat::tweens().cancelAll(find("popup"));
  plat::Object* bottle = find("bottle");
  bottle->localPosition = Engine::kBottleIn;
  bottle->add<engine_drag>();
  station::wiggle(bottle);
  frames(2);
  down(bottle->position());
  EXPECT_FLOAT_EQ(alpha("Arrow"), 1);
  move(GetParam().at);
  EXPECT_EQ(bottle->get<engine_drag>() == nullptr, GetParam().placed);
  if (GetParam().placed) {
    EXPECT_TRUE(near(bottle->localPosition, engine_drag::kBottleSet));
    EXPECT_FLOAT_EQ(alpha("Arrow"), 0);
    seconds(1.05);  // tipped over, and its wiggle no longer turns it back
    EXPECT_NEAR(bottle->localRotation.z, 83, 0.01f);
  }
  up();
  EXPECT_FLOAT_EQ(alpha("Arrow"), 0);
  if (!GetParam().placed) {
    EXPECT_TRUE(near(bottle->position(), Engine::kBottleIn));
  }
}

INSTANTIATE_TEST_SUITE_P(Engine, BottleZone,
                         ::testing::Values(Zone{"middle", {1.5f, -1, 0}, true},
                                           Zone{"top left corner", {0.24f, 0.12f, 0}, true},
                                           Zone{"bottom right corner", {2.81f, -2.27f, 0}, true},
                                           Zone{"left of it", {0.22f, -1, 0}, false},
                                           Zone{"above it", {1.5f, 0.14f, 0}, false},
                                           Zone{"right of it", {2.83f, -1, 0}, false}),
                         testing_support::NameBy<&Zone::what>{});

TEST_F(EngineDrag, AnObjectOfNoKindFollowsButIsNeverPlacedNorPutBack) {
  frame();
  plat::Object* stray = find("wire1");
  stray->add<plat::Sprite>();
  stray->add<engine_drag>();
  frames(2);
  down({0, 0, 0});
  move(goal(false, 1));
  EXPECT_NE(stray->get<engine_drag>(), nullptr);
  up();
  EXPECT_TRUE(near(stray->position(), goal(false, 1)));
}

}  // namespace
