/*
 * Plays ad loads against a simulated network and checks when each outcome arrives, what it says
 * and who still hears it. Ads find the world by themselves, so a test sets up a Scene first and
 * creates its ads afterwards. Nothing arrives by waiting: time passes only while the scene runs
 * frames, and the subscribed handlers write what they hear into a journal. The checks then compare
 * whole journals, so an extra or repeated event fails a test as surely as one that is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "tests/platform/ads_fixture.h"

namespace {

using Journal = std::vector<std::string>;

// Writes what an interstitial tells it into a journal.
void listen(plat::InterstitialAd& ad, Journal& j) {
  // The handlers hold the journal by reference, so it has to outlive the ad. The tests declare the
  // journal before their ads for this reason, since locals are destroyed in reverse order.
  ad.onAdLoaded.subscribe([&] { j.push_back("loaded"); });
  ad.onAdFailedToLoad.subscribe([&](const std::string& m) { j.push_back("failed: " + m); });
  ad.onAdOpening.subscribe([&] { j.push_back("opening"); });
  ad.onAdClosed.subscribe([&] { j.push_back("closed"); });
  ad.onAdLeavingApplication.subscribe([&] { j.push_back("left"); });
}

plat::AdRequest gameRequest() {
  return plat::AdRequest::Builder().addKeyword("game").build();
}

TEST(AdNetwork, InitialisationCompletesOnTheMainLoopAfterItsDelay) {
  ads_test::Scene s;
  int ready = 0;
  s.net.initialize([&] { ++ready; });
  s.net.initialize([&] { ++ready; });  // a second call starts its own initialisation
  EXPECT_EQ(ready, 0);
  // The two runs stop 0.05 s before and about 0.05 s after the delay, which pins the completion
  // between them.
  s.run(s.net.initDelay - 0.05);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(s.net.initialized());
  s.run(0.1);
  EXPECT_EQ(ready, 2);
  EXPECT_TRUE(s.net.initialized());
}

TEST(AdNetwork, LoadsEndAfterOneToThreeSecondsWithTheirOutcome) {
  struct Case {
    const char* what;
    bool offline;
    float fill;
    const char* unit;
    const char* outcome;  // the journal's one line
  };
  const Case cases[] = {
      {"filled", false, 1, "unit", "loaded"},
      {"offline", true, 1, "unit", "failed: Network error: the network is unreachable."},
      {"no fill", false, 0, "unit", "failed: No fill: no ad to show."},
      {"no unit", false, 1, "", "failed: Invalid request: no ad unit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ads_test::Scene s;
    if (c.offline) s.goOffline();
    s.net.fill = c.fill;
    Journal j;
    // Several ads, so that the random delays spread over the range.
    std::vector<std::unique_ptr<plat::InterstitialAd>> ads;
    for (int i = 0; i < 8; ++i) {
      ads.push_back(std::make_unique<plat::InterstitialAd>(c.unit));
      listen(*ads.back(), j);
      ads.back()->load(gameRequest());
    }
    // 0.98 s ends just short of the earliest outcome, and 0.98 + 2.04 = 3.02 s lies just past the
    // latest.
    s.run(0.98);
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(ads[0]->isLoading());
    s.run(2.04);
    // Eight equal lines and no others: each ad reports one outcome, even when the load fails.
    EXPECT_EQ(j, Journal(8, c.outcome));
    EXPECT_EQ(ads[0]->isLoaded(), std::string(c.outcome) == "loaded");
    EXPECT_FALSE(ads[0]->isLoading());
  }
}

TEST(AdNetwork, FillIsTheShareOfLoadsThatFill) {
  ads_test::Scene s;
  s.net.fill = 0.25f;
  std::vector<std::unique_ptr<plat::InterstitialAd>> ads;
  for (int i = 0; i < 400; ++i) {
    ads.push_back(std::make_unique<plat::InterstitialAd>("unit"));
    ads.back()->load(gameRequest());
  }
  s.run(3.1);
  int filled = 0;
  for (auto& ad : ads) filled += ad->isLoaded();
  // 400 loads at 0.25 should fill about 100. The standard deviation is about 8.7, so limits 40
  // away on either side leave room for chance but still catch a fill that is ignored or inverted.
  EXPECT_GT(filled, 60);
  EXPECT_LT(filled, 140);
}

TEST(AdNetwork, EventsComeFromTheStepAndStopWithTheAd) {
  ads_test::Scene s;
  Journal j;
  auto ad = std::make_unique<plat::InterstitialAd>("unit");
  listen(*ad, j);
  ad->load(gameRequest());
  ad->load(gameRequest());  // replaces the first load: one outcome only
  s.run(3.1);
  ASSERT_EQ(j, Journal{"loaded"});
  ad->show();
  EXPECT_EQ(j, Journal{"loaded"});  // opening is delivered by the next step, not inside show
  EXPECT_FALSE(ad->isLoaded());     // a shown ad is used up
  s.frame();
  EXPECT_EQ(j, (Journal{"loaded", "opening"}));

  // A destroyed ad hears nothing more, neither its load nor the close of its picture.
  auto other = std::make_unique<plat::InterstitialAd>("unit");
  listen(*other, j);
  // This load is cancelled while still pending. The 3.1 s below would be long enough for it to
  // finish.
  other->load(gameRequest());
  other->destroy();
  // The picture is open at this point and goes with its ad, so the tap that follows finds no close
  // button and does nothing.
  ad->destroy();
  s.tapObject("adClose");
  s.run(3.1);
  EXPECT_EQ(j, (Journal{"loaded", "opening"}));
  EXPECT_EQ(s.world.find("adInterstitial"), nullptr);
}

TEST(AdNetwork, KeepsTheLastRequestWithItsFormatAndUnit) {
  ads_test::Scene s;
  EXPECT_TRUE(s.net.lastRequest().is_null());
  plat::RewardedAd ad("rewarded-unit");
  ad.load(plat::AdRequest::Builder().addKeyword("game").addExtra("npa", "1").build());
  // The request is recorded by load itself, with no frame run in between.
  EXPECT_EQ(s.net.lastRequest(), nlohmann::json::parse(R"({"format": "rewarded",
      "unit": "rewarded-unit", "keywords": ["game"], "extras": {"npa": "1"}})"));
}

TEST(AdNetwork, AdsOutlivingTheirWorldDoNothing) {
  // The banner is declared outside the block so that the world is destroyed first.
  std::unique_ptr<plat::BannerView> banner;
  {
    ads_test::Scene s;
    banner = std::make_unique<plat::BannerView>("unit", plat::AdSize::SmartBanner,
                                                plat::AdPosition::Top);
    banner->load(gameRequest());
  }
  // The end of the world has already marked the banner destroyed. The later load and the
  // destructor must both cope with having no world.
  EXPECT_TRUE(banner->destroyed());
  banner->load(gameRequest());
  banner.reset();
}

}  // namespace
