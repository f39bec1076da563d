/*
 * Exercises the ads panel through its scene, tapping buttons by name and reading the labels and ad
 * objects that result. This checks the scene's wiring along with the code behind it. The ads
 * service is reached through its static instance, and simulated time has to be run forward before
 * a start-up or load can finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsCallingScript.h"
#include "ads/MobAdsNetwork.h"
#include "platform/render/TextLabel.h"
#include "shell/base/SpriteButton.h"
#include "tests/platform/ads_fixture.h"

namespace {

// The scene "AdsTest", driven by tapping its buttons.
struct AdsTestScene : ::testing::Test {
  ads_test::Scene s;
  AdsCallingScript* panel = nullptr;

  void SetUp() override {
    s.world.assetDir = TRUKKO_SOURCE_DIR "/assets";
    ASSERT_TRUE(s.world.loadSceneNow("AdsTest"));
    s.frame();
    panel = s.world.find("AdsTest")->get<AdsCallingScript>();
    ASSERT_NE(panel, nullptr);
  }
  std::string label(const char* name) { return s.world.find(name)->get<plat::TextLabel>()->text; }
};

TEST_F(AdsTestScene, EveryButtonCallsAnOperationOfThePanel) {
  int buttons = 0;
  for (auto& o : s.world.objects())
    if (auto* b = o->get<SpriteButton>()) {
      SCOPED_TRACE(o->name);
      ++buttons;
      EXPECT_EQ(b->targetObject.get(), &panel->object());
      // A button holds its operation as a name, so a renamed or unregistered operation would show
      // up here rather than as a button that does nothing.
      EXPECT_TRUE(AdsCallingScript::typeInfo().operations.count(b->TouchUp));
    }
  EXPECT_EQ(buttons, 7);
  EXPECT_EQ(panel->successCount.get(), s.world.find("successCount")->get<plat::TextLabel>());
  EXPECT_EQ(panel->failCOunt.get(), s.world.find("failCOunt")->get<plat::TextLabel>());
  ASSERT_NE(MobAdsNetwork::instance, nullptr);
  EXPECT_EQ(MobAdsNetwork::instance->InterstitialIds.size(), 3u);
}

TEST_F(AdsTestScene, RewardedButtonCountsFailsUntilLoadedThenRewards) {
  // Starting both counts at 5 tells a label reset from a count reset: the labels read 0 after the
  // tap, yet the next failure shows 6, not 1.
  panel->success = panel->fails = 5;
  s.tapObject("btnInitialize");
  EXPECT_EQ(label("successCount"), "0");
  EXPECT_EQ(label("failCOunt"), "0");
  // Only the labels were reset; the counts go on from where they were.
  s.tapObject("btnShowRewarded");  // still loading
  EXPECT_EQ(label("failCOunt"), "6");
  s.run(3.1);
  EXPECT_TRUE(MobAdsNetwork::instance->initialized);
  s.tapObject("btnShowRewarded");
  // The success is counted while the ad is still on screen, once it has run long enough for the
  // reward; closing it comes afterwards.
  s.run(3.1);
  EXPECT_EQ(label("successCount"), "6");
  s.tapObject("adClose");
  EXPECT_EQ(s.world.find("adRewarded"), nullptr);
}

TEST_F(AdsTestScene, BannerAndInterstitialButtons) {
  s.tapObject("btnInitialize");
  // Long enough for the network to start and then for the slowest load to end, so both the banner
  // and the interstitial are ready.
  s.run(3.6);
  EXPECT_NE(s.world.find("adBanner"), nullptr);
  s.tapObject("btnHideBanner");
  EXPECT_EQ(s.world.find("adBanner"), nullptr);
  s.tapObject("btnShowBanner");
  EXPECT_NE(s.world.find("adBanner"), nullptr);
  s.tapObject("btnShowInterstitial");
  EXPECT_NE(s.world.find("adInterstitial"), nullptr);
  EXPECT_EQ(s.world.find("adBanner"), nullptr);  // covered by the ad
  s.tapObject("btnHideBanner");                  // covered too: nothing happens
  s.tapObject("adClose");
  // The banner's return shows that the hide tapped under the ad left no trace; had it been
  // remembered, the banner would stay away.
  EXPECT_NE(s.world.find("adBanner"), nullptr);
  s.tapObject("btnLoadInterstitial");
  // Start-up loads unit 0, closing the ad moves to 1, and this button moves to 2.
  EXPECT_EQ(MobAdsNetwork::instance->interstitialCounter, 2);  // closing moved on once already
}

TEST_F(AdsTestScene, ReloadingTheSceneKeepsTheFirstServiceAndItsBanner) {
  s.tapObject("btnInitialize");
  s.run(3.6);
  MobAdsNetwork* first = MobAdsNetwork::instance;
  ASSERT_TRUE(s.world.loadSceneNow("AdsTest"));
  // The reloaded scene brings a service of its own; these frames give that copy time to remove
  // itself before the count.
  s.frame();
  s.frame();
  EXPECT_EQ(MobAdsNetwork::instance, first);
  int services = 0;
  // Each comparison adds 0 or 1, so the sum is the number of objects that carry the service.
  for (auto& o : s.world.objects()) services += o->get<MobAdsNetwork>() != nullptr;
  EXPECT_EQ(services, 1);
  EXPECT_TRUE(first->initialized);
  EXPECT_NE(s.world.find("adBanner"), nullptr);
}

}  // namespace
