// The autoplay's runner plays on from what a finger left above the game: a grown-ups' gate
// opened on the title menu is closed (only a grown-up answers it) and the child plays.
#include "shell/base/Autoplay.h"

#include "platform/system/System.h"
#include "shell/base/GrownUpsGate.h"
#include "tests/support/GameFixture.h"

namespace {

class AutoplayAfter : public testing_support::GameFixture {};

TEST_F(AutoplayAfter, AGateAFingerOpenedItClosesTheGateAndPlays) {
  ASSERT_TRUE(w.loadSceneNow("Main"));
  seconds(1);
  tap(autoplay::touchPoint(*w.find("privacyOk")));  // the notice's Start
  seconds(1.5);
  tap(autoplay::touchPoint(*w.find("rate")));  // the star asks a grown-up first
  seconds(1);
  ASSERT_NE(GrownUpsGate::showing(), nullptr);
  startAutoplay(w);
  for (int i = 0; i < 60 * 60 && w.sceneName() == "Main"; ++i) frame();
  EXPECT_EQ(GrownUpsGate::showing(), nullptr);
  EXPECT_EQ(w.sceneName(), "TruckSide");
  EXPECT_EQ(plat::systemServices().lastOpenedURL, "");  // the store never opened
}

}  // namespace
