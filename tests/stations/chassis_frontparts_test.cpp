// The front parts: placement the moment a part is inside the open square around its outline,
// the return of a part released short, untagged parts, and frontpart4's paired children.
#include <ostream>
#include <string>

#include "platform/anim/Tweens.h"
#include "stations/chassis/frontparts_drag.h"
#include "tests/stations/chassis_fixture.h"

namespace {

// frontpart1 to frontpart4 wait at x = 0 (z 0.5); their outlines lie 3 units to the right.
// frontpart4 and frontpart4a carry two paired children; the part has one more.
constexpr const char* kFront = R"({"objects": [
  {"name": "TruckSide", "components": [{"type": "TruckSide"}]},
  {"name": "frontpart1", "tag": "EngineParts", "position": [0, 1, 0.5], "components": [{"type": "Sprite", "order": 5}]},
  {"name": "frontpart2", "tag": "EngineParts", "position": [0, 0, 0.5], "components": [{"type": "Sprite", "order": 5}]},
  {"name": "frontpart3", "position": [0, -1, 0.5], "components": [{"type": "Sprite", "order": 5}]},
  {"name": "frontpart4", "tag": "EngineParts", "position": [0, -2, 0.5], "components": [{"type": "Sprite"}],
   "children": [{"name": "lamp", "components": [{"type": "Sprite"}]},
                {"name": "grille", "components": [{"type": "Sprite"}]},
                {"name": "spare", "components": [{"type": "Sprite"}]}]},
  {"name": "frontpart1a", "position": [3, 1, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "frontpart2a", "position": [3, 0, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "frontpart3a", "position": [3, -1, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
  {"name": "frontpart4a", "position": [3, -2, 0], "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}],
   "children": [{"name": "lamp a", "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]},
                {"name": "grille a", "components": [{"type": "Sprite", "color": [1, 1, 1, 0]}]}]}
]})";

class FrontParts : public chassis_test::Station {
 protected:
  FrontParts() {
    load(kFront);
    frame();
  }
  // The controller arms front part n (counting from n - 1).
  plat::Object* arm(int n) {
    TruckSide::frontParts = n - 1;
    find("TruckSide")->get<TruckSide>()->dragFrontParts();
    frame();
    return find("frontpart" + std::to_string(n));
  }
};

struct Offset {
  float dx, dy;  // where the part is dragged, from its outline
  bool placed;
};

void PrintTo(const Offset& o, std::ostream* os) {
  *os << o.dx << ", " << o.dy;
}

class Square : public FrontParts, public ::testing::WithParamInterface<Offset> {};

TEST_P(Square, PlacedOnlyStrictlyInsideTheSquareOfSideOne) {
  plat::Object* part = arm(1);
  down(part->position());
  move({3 + GetParam().dx, 1 + GetParam().dy, 0});
  EXPECT_EQ(part->get<frontparts_drag>() == nullptr, GetParam().placed)
      << GetParam().dx << ", " << GetParam().dy;
  EXPECT_EQ(TruckSide::frontParts, GetParam().placed ? 2 : 1);
}

// At 100 pixels per unit the finger's points convert exactly, so 0.5 away is exactly on the edge.
INSTANTIATE_TEST_SUITE_P(Chassis, Square,
                         ::testing::Values(Offset{0, 0, true}, Offset{0.49f, 0.49f, true},
                                           Offset{-0.49f, -0.49f, true}, Offset{0.5f, 0, false},
                                           Offset{-0.5f, 0, false}, Offset{0, 0.5f, false},
                                           Offset{0, -0.5f, false}, Offset{0.3f, 0.7f, false}),
                         [](const auto& info) {
                           return (info.param.placed ? "placed" : "short") +
                                  std::to_string(info.index);
                         });

TEST_F(FrontParts, PassingOverTheOutlineOnTheWayPlacesThePart) {
  plat::Object* part = arm(1);
  ASSERT_NE(part->get<frontparts_drag>(), nullptr);
  down(part->position());
  EXPECT_FLOAT_EQ(alpha("frontpart1a"), 0.5f);
  EXPECT_EQ(sprite("frontpart1")->order, 60);
  move({3, 1, 0});  // over the outline ...
  move({6, 1, 0});  // ... and on: too late, it is placed already
  EXPECT_FLOAT_EQ(alpha("frontpart1"), 0);
  seconds(0.6);
  EXPECT_FLOAT_EQ(alpha("frontpart1a"), 1);
  EXPECT_EQ(part->get<plat::BoxVolume>(), nullptr);
  up();
  EXPECT_TRUE(chassis_test::near(part->position(), {3, 1, 0}));
  EXPECT_EQ(sprite("frontpart1")->order, 60);
  // The next part is armed and wiggles; the placed one does not react any more.
  EXPECT_EQ(TruckSide::frontParts, 2);
  EXPECT_NE(find("frontpart2")->get<frontparts_drag>(), nullptr);
  EXPECT_GT(plat::tweens().countOn(find("frontpart2")), 0);
}

TEST_F(FrontParts, ReleasedShortItJumpsBackWigglingFromItsStartAndHidesTheOutline) {
  plat::Object* part = arm(2);
  seconds(0.05);
  down({0.1f, 0.1f, 0});
  float paused = part->localRotation.z;
  move({1.5f, 0.5f, 0});
  EXPECT_TRUE(chassis_test::near(part->position(), {1.4f, 0.4f, 0}));
  EXPECT_FLOAT_EQ(part->localRotation.z, paused);
  up();
  EXPECT_TRUE(chassis_test::near(part->position(), {0, 0, 0.5f}));  // its depth at finger-down
  EXPECT_FLOAT_EQ(alpha("frontpart2a"), 0);
  EXPECT_EQ(sprite("frontpart2")->order, 5);
  EXPECT_LT(part->localRotation.z, paused);  // the wiggle starts over
  EXPECT_EQ(TruckSide::frontParts, 2);
}

TEST_F(FrontParts, AnUntaggedPartIsDraggedButNeverPlacedNorPutBack) {
  plat::Object* part = arm(3);
  down(part->position());
  move({3, -1, 0});
  EXPECT_NE(part->get<frontparts_drag>(), nullptr);
  EXPECT_FLOAT_EQ(alpha("frontpart3a"), 0);
  up();
  EXPECT_TRUE(chassis_test::near(part->position(), {3, -1, 0}));
  EXPECT_EQ(TruckSide::frontParts, 3);
}

TEST_F(FrontParts, FrontPartFourHandsItsChildrenToTheOutlinesChildrenByIndex) {
  plat::Object* part = arm(4);
  down(part->position());
  move({3, -2, 0});
  seconds(0.6);
  EXPECT_FLOAT_EQ(alpha("lamp"), 0);
  EXPECT_FLOAT_EQ(alpha("grille"), 0);
  EXPECT_FLOAT_EQ(alpha("spare"), 1);  // the outline has no third child
  EXPECT_FLOAT_EQ(alpha("lamp a"), 1);
  EXPECT_FLOAT_EQ(alpha("grille a"), 1);
}

TEST_F(FrontParts, AfterTheThirteenthTheZoomOutEndsAtOrJustAboveItsTarget) {
  auto* cam = plat::Camera::main();
  find("TruckSide")->get<TruckSide>()->cam = cam;
  cam->size = 2.38f;
  TruckSide::frontParts = 13;
  find("TruckSide")->get<TruckSide>()->dragFrontParts();
  EXPECT_TRUE(logged("end"));
  EXPECT_EQ(TruckSide::frontParts, 14);
  seconds(2);
  EXPECT_GE(cam->size, TruckSide::kZoomedOut);
  EXPECT_LT(cam->size, TruckSide::kZoomedOut + 0.5f / 60 + 1e-4f);
}

}  // namespace
