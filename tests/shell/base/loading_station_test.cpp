#include "shell/base/LoadingStation.h"

#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "tests/support/GameFixture.h"

namespace {

// A station that shows the loading screen from its start and counts its end actions.
class CountingStation : public LoadingStation {
  PLAT_COMPONENT(CountingStation)
 public:
  int ended = 0;
  void start() override { startLoading(); }
  void update() override {
    advanceLoading([this] { ++ended; });
  }
};

PLAT_DEFINE_TYPE(CountingStation, (void)t)

class LoadingStationTest : public testing_support::GameFixture {
 protected:
  LoadingStationTest() {
    cover = w.create("cover");
    barObj = w.create("bar", cover);
    barSprite = barObj->add<plat::Sprite>();
    barSprite->size = {3, 3};
    cover->setActive(false);
    station = w.create("station")->add<CountingStation>();
    station->loadingscene = cover;
    station->bar = barObj;
  }
  plat::Object* cover;
  plat::Object* barObj;
  plat::Sprite* barSprite;
  CountingStation* station;
};

TEST_F(LoadingStationTest, BarFillsAtItsSpeedThenTheEndActionsRunOnce) {
  frame();  // start: bar reset and the cover shown
  EXPECT_TRUE(cover->activeSelf());
  EXPECT_NEAR(barSprite->size.x, LoadingStation::kBarSpeed / 60, 1e-5);
  EXPECT_FLOAT_EQ(barSprite->size.y, LoadingStation::kBarHeight);
  seconds(5.0);
  EXPECT_EQ(station->ended, 0);
  seconds(0.2);  // 7.64 / 1.5 = 5.09 s, then one more frame
  EXPECT_EQ(station->ended, 1);
  EXPECT_FALSE(cover->activeSelf());
  seconds(2);
  EXPECT_EQ(station->ended, 1);
}

// The bar that grows is the one reset at the start, even when the station's member does not
// name it: a bar left wide by the scene (its art preview) would otherwise end the loading
// screen, and show the interstitial, about 1.5 s in instead of at its end.
TEST_F(LoadingStationTest, BarLeftWideByTheSceneStillStartsFromZero) {
  barSprite->size = {5.39f, 0.31f};
  station->bar = nullptr;
  frame();
  EXPECT_NEAR(barSprite->size.x, LoadingStation::kBarSpeed / 60, 1e-5);
  seconds(5.0);
  EXPECT_EQ(station->ended, 0);
  seconds(0.2);
  EXPECT_EQ(station->ended, 1);
}

TEST_F(LoadingStationTest, AVeryLongFrameEndsItOnTheNextFrameOnce) {
  frame();
  frame(10.0f);
  EXPECT_GT(barSprite->size.x, LoadingStation::kBarFull);  // one step overshoots
  EXPECT_EQ(station->ended, 0);
  frame();
  EXPECT_EQ(station->ended, 1);
  frame(10.0f);
  frame();
  EXPECT_EQ(station->ended, 1);
}

}  // namespace
