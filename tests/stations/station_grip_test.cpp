// The drag grip every station's drag components hold: the held look lifts the object with its
// children above every part and gives back exactly the orders it had; a drag follows the
// finger at depth 0 with its grab offset.
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "stations/common/DragGrip.h"
#include "tests/support/GameFixture.h"

namespace {

using station::DragGrip;

class Grip : public testing_support::GameFixture {
 protected:
  Grip() {
    bumper = w.create("bumper");
    bumper->add<plat::Sprite>()->order = 40;
    lamp = w.create("lamp");
    lamp->setParent(bumper);
    lamp->add<plat::Sprite>()->order = 41;
    bolt = w.create("bolt");
    bolt->setParent(lamp);
    bolt->add<plat::Sprite>()->order = 39;
  }
  int order(plat::Object* o) { return o->get<plat::Sprite>()->order; }
  plat::Object *bumper, *lamp, *bolt;
};

TEST_F(Grip, HeldObjectAndItsChildrenDrawAboveEveryPartAndComeBackExactly) {
  DragGrip grip;
  grip.keepOrder(*bumper);
  grip.raise(*bumper);
  EXPECT_EQ(order(bumper), DragGrip::kHeldOrder);
  EXPECT_EQ(order(lamp), DragGrip::kHeldOrder + 1);  // the lamps stay on the bumper
  EXPECT_EQ(order(bolt), DragGrip::kHeldOrder - 1);
  grip.raise(*bumper);  // a second finger-down without a release lifts no further
  EXPECT_EQ(order(lamp), DragGrip::kHeldOrder + 1);
  grip.lower(*bumper);
  EXPECT_EQ(order(bumper), 40);
  EXPECT_EQ(order(lamp), 41);
  EXPECT_EQ(order(bolt), 39);
}

TEST_F(Grip, FollowsTheFingerAtDepthZeroKeepingWhereItWasTaken) {
  bumper->setPosition({1, 1, 3});
  DragGrip grip;
  grip.keepHome(*bumper);
  down({1.5f, 0.5f, 0});
  grip.grab(*bumper);
  move({-2, 2, 0});
  grip.follow(*bumper);
  EXPECT_NEAR(bumper->position().x, -2.5f, 1e-4f);
  EXPECT_NEAR(bumper->position().y, 2.5f, 1e-4f);
  EXPECT_EQ(bumper->position().z, 0);
  grip.goHome(*bumper);
  EXPECT_EQ(bumper->position().z, 3);
}

}  // namespace
