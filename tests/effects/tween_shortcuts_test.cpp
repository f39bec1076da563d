// The tween shortcuts: setters that set z to 0, the two opacity scales, the delay, and the
// space each tween works in.
#include <algorithm>

#include "effects/TweenShortcuts.h"
#include "platform/render/Sprite.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestComponents.h"

namespace {

// The parent stands at x 10 and the thing at local x 1, so the thing's world x is 11. That gap
// lets a test tell a tween in local space from one in world space.
class Shortcuts : public testing_support::GameFixture {
 protected:
  Shortcuts() {
    parent = w.create("parent");
    parent->localPosition = {10, 0, 0};
    thing = w.create("thing");
    thing->setParent(parent);
    thing->localPosition = {1, 2, 3};
    thing->localScale = {2, 2, 2};
    sprite = thing->add<plat::Sprite>();
    shortcuts = w.create("shortcuts")->add<TweenShortcuts>();
  }
  plat::Object *parent, *thing;
  plat::Sprite* sprite;
  TweenShortcuts* shortcuts;
};

TEST_F(Shortcuts, SettersChangeTheObjectAtOnceAndSetZToZero) {
  shortcuts->LocalPosition("thing", 4, 5);
  shortcuts->LocalScale("thing", 0.5f, 3);
  EXPECT_EQ(thing->localPosition, plat::Vec3(4, 5, 0));
  EXPECT_EQ(thing->localScale, plat::Vec3(0.5f, 3, 0));
  shortcuts->SortingOrders("thing", 42);
  EXPECT_EQ(sprite->order, 42);
  shortcuts->LocalPosition("nobody", 1, 1);  // a name that matches nothing does nothing
}

TEST_F(Shortcuts, ClrTakesOpacityFromZeroToOneAndClrIngredientsEverythingOnTheByteScale) {
  shortcuts->Clr("thing", 0.25f);
  EXPECT_EQ(sprite->color, plat::Color(1, 1, 1, 0.25f));
  // The four values are divided by 255: 128 / 255 is about 0.502. The 0.25 opacity set by Clr is
  // overwritten too.
  shortcuts->ClrIngredients("thing", 255, 128, 0, 255);
  EXPECT_NEAR(sprite->color.r, 1, 1e-6f);
  EXPECT_NEAR(sprite->color.g, 0.502f, 1e-3f);
  EXPECT_NEAR(sprite->color.b, 0, 1e-6f);
  EXPECT_NEAR(sprite->color.a, 1, 1e-6f);
}

TEST_F(Shortcuts, ATweenWithADelayLeavesTheObjectUntouchedUntilThen) {
  // The numbers after the name are the target x and y, the duration and the delay. The tween waits
  // 2 s, moves for 1 s and is done at 3 s.
  shortcuts->Moves("thing", -3, -4, 1, 2, "linear", "", nullptr);
  seconds(1.95);
  EXPECT_EQ(thing->localPosition, plat::Vec3(1, 2, 3));
  // 1.95 + 1.1 = 3.05 s, just past the end.
  seconds(1.1);
  EXPECT_NEAR(thing->localPosition.x, -3, 1e-3f);  // Moves works on the local position
  EXPECT_NEAR(thing->localPosition.y, -4, 1e-3f);
  EXPECT_FLOAT_EQ(thing->localPosition.z, 3);  // axes not given keep their value
}

TEST_F(Shortcuts, MovesSpeedWorksOnTheWorldPositionAndCallsItsCompletionByName) {
  // The journal is static, so lines from other tests would otherwise spoil the count.
  testing_support::Recorder::journal.clear();
  auto* done = w.create("listener")->add<testing_support::Recorder>();
  done->label = "listener";
  // The target is world x 12, the speed is 4 and the delay is 0. In local space the same 12 would
  // end at world x 22.
  shortcuts->MovesSpeed("thing", 12, 2, 4, 0, "linear", "ping", &done->object());
  seconds(0.6);  // 1 unit at 4 units a second
  EXPECT_NEAR(thing->position().x, 12, 1e-3f);
  const auto& j = testing_support::Recorder::journal;
  EXPECT_EQ(std::count(j.begin(), j.end(), "listener:ping"), 1);
}

}  // namespace
