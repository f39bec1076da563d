#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "ads/MobAdsNetwork.h"
#include "platform/core/Type.h"
#include "tests/platform/ads_fixture.h"

namespace {

// The service on its own object of the current world.
MobAdsNetwork* addService(plat::World& world, std::vector<std::string> units) {
  auto* m = world.create("MobAdsNetwork")->add<MobAdsNetwork>();
  m->InterstitialIds = std::move(units);
  m->PackageName = "com.trukko.game";
  return m;
}

// A world with the service, with three interstitial units u0, u1, u2.
struct MobAds : ::testing::Test {
  ads_test::Scene s;
  MobAdsNetwork* ads = addService(s.world, {"u0", "u1", "u2"});

  // InitializeAds and wait until the network is ready (the loads have begun).
  void ready() {
    ads->InitializeAds();
    s.run(s.net.initDelay + 0.05);
  }
  // ... and until every load has ended.
  void loaded() {
    ready();
    s.run(3.1);
  }
  std::string unit() const {
    return MobAdsNetwork::interstitial ? MobAdsNetwork::interstitial->unitId() : "";
  }
};

TEST_F(MobAds, ReadyLoadsUnitZeroTheBannerAndARewardedAd) {
  s.frame();
  EXPECT_EQ(MobAdsNetwork::instance, ads);
  EXPECT_TRUE(ads->object().persistent());
  EXPECT_EQ(ads->interstitialCounter, -1);
  ready();
  EXPECT_TRUE(ads->initialized);
  EXPECT_EQ(ads->interstitialCounter, 0);
  EXPECT_EQ(unit(), "u0");
  ASSERT_NE(MobAdsNetwork::bannerView, nullptr);
  EXPECT_EQ(MobAdsNetwork::bannerView->unitId(), plat::testBannerUnit);
  EXPECT_EQ(MobAdsNetwork::bannerView->position(), plat::AdPosition::Top);
  ASSERT_NE(MobAdsNetwork::rewardedAd, nullptr);
  EXPECT_TRUE(s.net.appPauseOnBackground());
  ads->InitializeAds();  // once ready, again does nothing
  EXPECT_EQ(s.net.lastRequest()["format"], "rewarded");
}

TEST_F(MobAds, RotationGoesOneTwoZeroAndRound) {
  ready();
  const char* expected[] = {"u1", "u2", "u0", "u1", "u2", "u0"};
  for (const char* u : expected) {
    ads->LoadInterstitial();
    EXPECT_EQ(unit(), u);
    EXPECT_EQ(s.net.lastRequest()["unit"], u);
  }
}

TEST_F(MobAds, LoadingAnIndexOutsideTheListMovesOnThroughTheRotation) {
  struct Case {
    int id;
    const char* unit;
    int counter;
  };
  const Case cases[] = {{5, "u1", 1}, {3, "u1", 1}, {-1, "u1", 1}, {2, "u2", 0}, {0, "u0", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ads->interstitialCounter = 0;
    ads->LoadInterstitial(c.id);
    EXPECT_EQ(unit(), c.unit);
    EXPECT_EQ(ads->interstitialCounter, c.counter);
  }
}

TEST(MobAdsRequests, ConsentDecidesPersonalisedRequestsAndThePartnersConsent) {
  struct Case {
    const char* what;
    bool stored;
    int consentSet;
    bool personalised;
  };
  const Case cases[] = {{"absent", false, 0, false},
                        {"declined", true, 0, false},
                        {"agreed", true, 1, true},
                        {"other value", true, 2, false},
                        {"negative", true, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ads_test::Scene t;
    if (c.stored) t.world.prefs.setInt("ConsentSet", c.consentSet);
    auto* m = addService(t.world, {"u0"});
    m->InitializeAds();
    t.run(t.net.initDelay + 0.05);
    EXPECT_EQ(t.net.mediationConsent(), c.personalised);
    m->LoadInterstitial();
    const nlohmann::json& r = t.net.lastRequest();
    EXPECT_EQ(r["format"], "interstitial");
    EXPECT_EQ(r["keywords"], nlohmann::json::array({"game"}));
    EXPECT_EQ(r["extras"],
              c.personalised ? nlohmann::json::object() : nlohmann::json({{"npa", "1"}}));
  }
}

// The pauses a failed load waits before its next try, in the order they were logged.
std::vector<std::string> retryPauses(const plat::Log& log, const std::string& what) {
  const std::string prefix = "MobAdsNetwork: " + what + " not loaded; next try in ";
  std::vector<std::string> out;
  for (auto& l : log.lines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
  return out;
}

// With no network or no fill, a failed interstitial or rewarded ad is tried again after a
// pause that doubles from 2 s to 2 minutes, and starts again from 2 s after a success. Loads
// end at once here, so a retry without a pause would fail every frame.
TEST(MobAdsFailures, FailedLoadsWaitLongerEachTimeUntilOneLoads) {
  struct Case {
    const char* what;
    bool offline;
    const char* message;
  };
  const Case cases[] = {{"offline", true, "Network error: the network is unreachable."},
                        {"no fill", false, "No fill: no ad to show."}};
  const std::vector<std::string> growing = {"2 s", "4 s", "8 s", "16 s", "32 s", "64 s", "120 s"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ads_test::Scene t;
    t.net.minLoadDelay = t.net.maxLoadDelay = 0;
    auto fail = [&](bool on) { c.offline ? void(t.online = !on) : void(t.net.fill = on ? 0 : 1); };
    fail(true);
    auto* m = addService(t.world, {"u0", "u1", "u2"});
    m->InitializeAds();
    t.run(200);  // tries end at about 0.5, 2.5, 6.5, 14.5, 30.5, 62.5 and 126.5 s
    EXPECT_EQ(retryPauses(t.world.log, "interstitial"), growing);
    EXPECT_EQ(retryPauses(t.world.log, "rewarded ad"), growing);
    EXPECT_EQ(t.count(std::string("HandleInterstitialFailedToLoad event received with message: ") +
                      c.message),
              7);
    EXPECT_EQ(
        t.count(std::string("RewardedAdFailedToLoad event received with message: ") + c.message),
        7);
    // The banner is not tried again.
    EXPECT_EQ(
        t.count(std::string("HandleFailedToReceiveAd event received with message: ") + c.message),
        1);
    // The rotation moved on once per try after the first (the 7th failure's try is planned).
    EXPECT_EQ(m->interstitialCounter, 6 % 3);
    // The next try (at about 246.5 s) loads; a later failure waits 2 s again.
    fail(false);
    t.run(50);
    EXPECT_TRUE(MobAdsNetwork::interstitial && MobAdsNetwork::interstitial->isLoaded());
    EXPECT_TRUE(MobAdsNetwork::rewardedAd && MobAdsNetwork::rewardedAd->isLoaded());
    fail(true);
    m->LoadInterstitial();
    t.run(1);
    EXPECT_EQ(retryPauses(t.world.log, "interstitial").back(), "2 s");
  }
}

// A station's own load while a try is planned replaces the planned try.
TEST(MobAdsFailures, AStationsLoadReplacesThePlannedTry) {
  ads_test::Scene t;
  t.net.minLoadDelay = t.net.maxLoadDelay = 0;
  t.online = false;
  auto* m = addService(t.world, {"u0", "u1"});
  m->InitializeAds();
  t.run(1);  // failed once; the next try is planned for 2 s later
  t.online = true;
  m->LoadInterstitial();
  t.run(0.5);
  ASSERT_TRUE(MobAdsNetwork::interstitial && MobAdsNetwork::interstitial->isLoaded());
  std::string unit = MobAdsNetwork::interstitial->unitId();
  t.run(3);
  EXPECT_EQ(MobAdsNetwork::interstitial->unitId(), unit);
  EXPECT_TRUE(MobAdsNetwork::interstitial->isLoaded());
}

TEST_F(MobAds, ShowInterstitialShowsOnlyALoadedOne) {
  ads->ShowInterstitial();  // no network yet
  s.frame();
  EXPECT_EQ(s.world.find("adInterstitial"), nullptr);
  ready();
  ads->ShowInterstitial();  // still loading
  s.frame();
  EXPECT_EQ(s.world.find("adInterstitial"), nullptr);
  s.run(3.1);
  ads->ShowInterstitial();
  s.frame();
  EXPECT_NE(s.world.find("adInterstitial"), nullptr);
  EXPECT_EQ(s.count("HandleInterstitialOpened event received"), 1);
}

TEST_F(MobAds, ClosingTheInterstitialLoadsTheNextUnit) {
  loaded();
  ads->ShowInterstitial();
  s.frame();
  s.tapObject("adClose");
  EXPECT_EQ(s.count("HandleInterstitialClosed event received"), 1);
  EXPECT_EQ(unit(), "u1");
  EXPECT_TRUE(MobAdsNetwork::interstitial->isLoading());
}

TEST_F(MobAds, LoadRightAfterShowKeepsTheShownAdOnScreen) {
  // What the stations do at the end of their loading screen.
  loaded();
  ads->ShowInterstitial();
  ads->LoadInterstitial();
  s.frame();
  EXPECT_NE(s.world.find("adInterstitial"), nullptr);
  EXPECT_EQ(unit(), "u1");
  s.run(3.1);
  s.tapObject("adClose");
  EXPECT_EQ(s.world.find("adInterstitial"), nullptr);
  // Its handle was already gone, so its close reaches nobody and the rotation stays.
  EXPECT_EQ(s.count("HandleInterstitialClosed event received"), 0);
  EXPECT_EQ(unit(), "u1");
  EXPECT_TRUE(MobAdsNetwork::interstitial->isLoaded());
}

TEST(MobAdsEmpty, NoInterstitialUnitsLoadsNoInterstitialAndSaysSoOnce) {
  // Without units the rotation used to call itself without end.
  ads_test::Scene s;
  auto* m = addService(s.world, {});
  m->InitializeAds();
  s.run(3.7);
  m->LoadInterstitial();
  m->LoadInterstitial(4);
  m->ShowInterstitial();
  s.frame();
  EXPECT_EQ(MobAdsNetwork::interstitial, nullptr);
  EXPECT_EQ(s.countStarting("MobAdsNetwork: no interstitial ad units"), 1);
  EXPECT_EQ(s.world.find("adInterstitial"), nullptr);
  EXPECT_TRUE(MobAdsNetwork::bannerView->showing());
  EXPECT_TRUE(MobAdsNetwork::rewardedAd->isLoaded());
}

TEST_F(MobAds, BannerOperationsAreHarmlessBeforeReadyAndToggleAfter) {
  ads->showBanner();
  ads->HideBanner();
  ready();
  EXPECT_FALSE(MobAdsNetwork::bannerView->showing());  // still loading
  s.run(3.1);
  EXPECT_EQ(s.count("HandleAdLoaded event received"), 1);
  const nlohmann::json& state = plat::stateRegistry().dump();
  EXPECT_EQ(state["MobAdsNetwork.bannerShown"], true);
  EXPECT_EQ(state["MobAdsNetwork.initialized"], true);
  EXPECT_EQ(state["MobAdsNetwork.interstitialCounter"], 0);
  EXPECT_EQ(state["MobAdsNetwork.lastRequest"], s.net.lastRequest());
  ads->HideBanner();
  s.frame();
  EXPECT_EQ(plat::stateRegistry().dump()["MobAdsNetwork.bannerShown"], false);
  EXPECT_EQ(s.world.find("adBanner"), nullptr);
  ads->showBanner();
  s.frame();
  EXPECT_NE(s.world.find("adBanner"), nullptr);
}

TEST_F(MobAds, ALaterCopyRemovesItselfAndTheFirstKeepsItsAds) {
  loaded();
  plat::BannerView* banner = MobAdsNetwork::bannerView.get();
  addService(s.world, {"x"});
  s.frame();
  EXPECT_EQ(MobAdsNetwork::instance, ads);
  int services = 0;
  for (auto& o : s.world.objects()) services += o->get<MobAdsNetwork>() != nullptr;
  EXPECT_EQ(services, 1);
  EXPECT_EQ(MobAdsNetwork::bannerView.get(), banner);
  EXPECT_TRUE(banner->showing());
  EXPECT_TRUE(MobAdsNetwork::interstitial->isLoaded());
}

TEST_F(MobAds, RewardedAdRunsFailAtOnceUntilLoadedThenSuccess) {
  int success = 0, fail = 0;
  auto show = [&] { ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; }); };
  show();  // no network yet
  EXPECT_EQ(fail, 1);
  ready();
  show();  // still loading
  EXPECT_EQ(fail, 2);
  EXPECT_EQ(s.count("Rewarded ad is not ready yet"), 1);
  s.run(3.1);
  show();
  s.run(s.net.rewardSeconds + 0.1);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(s.count("RewardedAdOpening event received"), 1);
  s.tapObject("adClose");
  EXPECT_EQ(s.count("RewardedAdClosed event received"), 1);
  EXPECT_TRUE(MobAdsNetwork::rewardedAd->isLoading());  // the next one
  EXPECT_EQ(fail, 2);
}

TEST_F(MobAds, RewardedAdThatCannotShowRunsFailAndLoadsAnother) {
  loaded();
  ads->ShowInterstitial();  // covers the screen
  int fail = 0;
  ads->ShowRewardedAd([] {}, [&] { ++fail; });
  s.frame();
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(s.count("RewardedAdFailedToShow event received with message: Another ad is showing."),
            1);
  EXPECT_TRUE(MobAdsNetwork::rewardedAd->isLoading());
}

TEST(MobAdsStart, LogsThePackageNameWhenNotYetInitialised) {
  struct Case {
    const char* package;
    const char* line;
  };
  const Case cases[] = {{"", "Enter a valid package name in inspector view!"},
                        {"com.trukko.game", "Package Name IS :com.trukko.game"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ads_test::Scene s;
    addService(s.world, {"u0"})->PackageName = c.package;
    s.frame();
    EXPECT_EQ(s.world.log.lines(), std::deque<std::string>{c.line});
  }
}

TEST_F(MobAds, RateUsOpensTheStorePage) {
  ads->RateUs();
  EXPECT_EQ(s.world.service<plat::System>().lastOpenedURL, "market://details?id=com.trukko.game");
}

}  // namespace
