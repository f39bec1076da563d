/*
 * Loads, shows and replaces the game's banner, interstitial and rewarded ad on behalf of one
 * surviving component. InitializeAds hands over the consent and starts the network, whose
 * completion reaches onAdsReady, where the first loads begin. From then on the ads' own events
 * drive the work: a closed ad leads straight to the next load, while a failed load plans a later
 * try that update() carries out. The ads are static and their subscription ids sit in the
 * component, so the handlers of an ad have to be removed before its successor's ids overwrite
 * them.
 */
#include "ads/MobAdsNetwork.h"

#include "ads/StorePage.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/system/System.h"
#include "shell/base/PrefKeys.h"

namespace {
plat::AdNetwork& network() {
  return plat::World::current().service<plat::AdNetwork>();
}

// A value of the surviving service for the dump, or null when there is none.
template <class F>
nlohmann::json ofInstance(F read) {
  // Wrapping the value makes both branches a json, so a missing service appears as JSON null
  // instead of being dereferenced.
  return MobAdsNetwork::instance ? nlohmann::json(read(*MobAdsNetwork::instance)) : nullptr;
}
}  // namespace

PLAT_DEFINE_TYPE(
    MobAdsNetwork,
    t.field("BannerID", &MobAdsNetwork::BannerID)
        .field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
        .field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
        .field("PackageName", &MobAdsNetwork::PackageName)
        .field("bannerUsed", &MobAdsNetwork::bannerUsed)
        .field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
        .field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
        .op("InitializeAds", &MobAdsNetwork::InitializeAds)
        .op("showBanner", &MobAdsNetwork::showBanner)
        .op("HideBanner", &MobAdsNetwork::HideBanner)
        .op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
        .op("LoadInterstitial",
            static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial))
        .op("LoadInterstitial",
            static_cast<void (MobAdsNetwork::*)(int)>(&MobAdsNetwork::LoadInterstitial))
        .op("RateUs", &MobAdsNetwork::RateUs);
    auto& state = plat::stateRegistry();
    state.add("MobAdsNetwork.initialized",
              [] { return ofInstance([](MobAdsNetwork& m) { return m.initialized; }); });
    state.add("MobAdsNetwork.interstitialCounter",
              [] { return ofInstance([](MobAdsNetwork& m) { return m.interstitialCounter; }); });
    state.add("MobAdsNetwork.calls",
              [] { return ofInstance([](MobAdsNetwork& m) { return nlohmann::json(m.calls); }); });
    state.add("MobAdsNetwork.bannerShown",
              [] { return MobAdsNetwork::bannerView && MobAdsNetwork::bannerView->showing(); });
    state.add("MobAdsNetwork.interstitialLoaded",
              [] {
                return MobAdsNetwork::interstitial && MobAdsNetwork::interstitial->isLoaded();
              });
    state.add("MobAdsNetwork.rewardedLoaded",
              [] { return MobAdsNetwork::rewardedAd && MobAdsNetwork::rewardedAd->isLoaded(); });
    state.add("MobAdsNetwork.lastRequest", []() -> nlohmann::json {
      // The state can be read without a world or without a network in it; either case gives null.
      auto* net =
          plat::World::exists() ? plat::World::current().findService<plat::AdNetwork>() : nullptr;
      return net ? net->lastRequest() : nullptr;
    }))

MobAdsNetwork* MobAdsNetwork::instance = nullptr;
std::unique_ptr<plat::BannerView> MobAdsNetwork::bannerView;
std::unique_ptr<plat::InterstitialAd> MobAdsNetwork::interstitial;
std::unique_ptr<plat::RewardedAd> MobAdsNetwork::rewardedAd;

MobAdsNetwork::~MobAdsNetwork() {
  // A duplicate turned away in awake() is destroyed too, and must not take the shared ads from the
  // service that stays.
  if (instance != this) return;
  instance = nullptr;
  bannerView.reset();
  interstitial.reset();
  rewardedAd.reset();
}

void MobAdsNetwork::awake() {
  if (!instance) {
    instance = this;
    object().keepAcrossScenes();
  } else {
    // Removes the duplicate's whole object, not just this component.
    object().destroy();
  }
}

void MobAdsNetwork::start() {
  if (instance != this || initialized) return;
  // An empty name stops nothing here; the name is otherwise used only by RateUs.
  if (PackageName.empty())
    plat::World::current().log.warn("Enter a valid package name in inspector view!");
  else
    plat::log("Package Name IS :" + PackageName);
}

void MobAdsNetwork::update() {
  if (instance != this) return;
  double now = plat::time().realTime;
  // due() drops the plan as it answers true, so one plan starts one load. The interstitial goes on
  // to the next unit of the rotation, while the rewarded ad asks for its single unit again.
  if (interstitialRetry_.due(now)) LoadInterstitial();
  if (rewardedRetry_.due(now)) requestRewardedAd();
}

void MobAdsNetwork::planRetry(AdRetry& retry, const char* what) {
  float pause = retry.failed(plat::time().realTime);
  plat::log(std::string("MobAdsNetwork: ") + what + " not loaded; next try in " +
            std::to_string(static_cast<int>(pause)) + " s");
}

plat::AdRequest MobAdsNetwork::adRequest() const {
  plat::AdRequest::Builder builder;
  builder.addKeyword("game");
  // A missing answer is treated like a no. The key is read for every request, so a changed answer
  // counts from the next load on, not for an ad already loaded.
  if (plat::prefs().getInt(PrefKeys::ConsentSet) != 1) builder.addExtra("npa", "1");
  return builder.build();
}

void MobAdsNetwork::InitializeAds() {
  if (initialized) return;
  auto& prefs = plat::prefs();
  bool consent = prefs.hasKey(PrefKeys::ConsentSet) && prefs.getInt(PrefKeys::ConsentSet) == 1;
  plat::AdNetwork& net = network();
  // The consent is set before initialize, so it is already in place when initialisation begins.
  net.setMediationConsent(consent);
  std::weak_ptr<bool> alive = alive_;
  net.initialize([this, alive] {
    if (!alive.expired()) onAdsReady();
  });
}

void MobAdsNetwork::onAdsReady() {
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) requestBanner();
  if (rewardedAdUsed) requestRewardedAd();
  // Matches the unit 0 loaded above. Left at -1, the next LoadInterstitial() would count up to 0
  // and load the same unit again instead of unit 1.
  interstitialCounter = 0;
  network().setAppPauseOnBackground(true);
}

// --- banner ---

void MobAdsNetwork::requestBanner() {
  if (bannerView) bannerView->destroy();
  bannerView = std::make_unique<plat::BannerView>(BannerID, plat::AdSize::SmartBanner,
                                                  plat::AdPosition::Top);
  bannerView->onAdLoaded.subscribe([] { plat::log("HandleAdLoaded event received"); });
  // A failed banner load is only logged; unlike the other two kinds, no new try is planned for it
  // here.
  bannerView->onAdFailedToLoad.subscribe([](const std::string& message) {
    plat::log("HandleFailedToReceiveAd event received with message: " + message);
  });
  bannerView->onAdOpening.subscribe([] { plat::log("HandleAdOpened event received"); });
  bannerView->onAdClosed.subscribe([] { plat::log("HandleAdClosed event received"); });
  bannerView->onAdLeavingApplication.subscribe(
      [] { plat::log("HandleAdLeftApplication event received"); });
  // Loading comes after the subscriptions, so an early event still finds its handler.
  bannerView->load(adRequest());
}

void MobAdsNetwork::record(const char* call) {
  // With 64 entries kept, the oldest goes before the new one is added, so the list stays at 64.
  if (calls.size() >= kCallsKept) calls.erase(calls.begin());
  calls.emplace_back(call);
}

void MobAdsNetwork::showBanner() {
  // Recorded before the banner is looked at, so the list tells what was asked for, even when
  // nothing could be shown.
  record("showBanner");
  if (bannerView) bannerView->show();
}

void MobAdsNetwork::HideBanner() {
  record("HideBanner");
  if (bannerView) bannerView->hide();
}

// --- interstitials ---

void MobAdsNetwork::ShowInterstitial() {
  record("ShowInterstitial");
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void MobAdsNetwork::LoadInterstitial() {
  // update(), the close handler and an index outside the list also come through here, so their
  // loads are recorded as well.
  record("LoadInterstitial");
  interstitialCounter += 1;
  // With three units and the counter at 0, successive calls load 1 and 2; then 3 is not below 3,
  // so the counter returns to 0. With one unit, each call loads unit 0 again.
  if (interstitialCounter < static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial(interstitialCounter);
  } else {
    interstitialCounter = 0;
    LoadInterstitial(0);
  }
}

void MobAdsNetwork::LoadInterstitial(int id) {
  // Without units the rotation would call itself without end.
  if (InterstitialIds.empty()) {
    if (!noUnitsLogged_) plat::log("MobAdsNetwork: no interstitial ad units; none is loaded");
    noUnitsLogged_ = true;
    return;
  }
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    // This cannot go round in circles: the list is not empty here, and the rotation passes back
    // only an index inside it.
    LoadInterstitial();
    return;
  }
  // This load takes the place of a planned try. If the plan stayed, update() would later discard
  // the ad being loaded and move on once more. The pause itself is kept, so failures in a row
  // still wait longer and longer.
  interstitialRetry_.cancel();
  if (interstitial) interstitial->destroy();
  interstitial = std::make_unique<plat::InterstitialAd>(InterstitialIds[id]);
  auto& ad = *interstitial;
  interstitialSubs_[0] = ad.onAdLoaded.subscribe([this] {
    plat::log("HandleInterstitialLoaded event received");
    interstitialRetry_.succeeded();
  });
  interstitialSubs_[1] = ad.onAdFailedToLoad.subscribe([this](const std::string& message) {
    plat::log("HandleInterstitialFailedToLoad event received with message: " + message);
    // The failed ad stays in `interstitial` until the next load replaces it; without its handlers
    // it cannot plan a second try in the meantime.
    unsubscribeInterstitial();
    planRetry(interstitialRetry_, "interstitial");
  });
  interstitialSubs_[2] =
      ad.onAdOpening.subscribe([] { plat::log("HandleInterstitialOpened event received"); });
  interstitialSubs_[3] = ad.onAdClosed.subscribe([this] {
    plat::log("HandleInterstitialClosed event received");
    // Has to come before LoadInterstitial, which puts another ad in `interstitial` and overwrites
    // the stored ids.
    unsubscribeInterstitial();
    LoadInterstitial();
  });
  interstitialSubs_[4] = ad.onAdLeavingApplication.subscribe(
      [] { plat::log("HandleInterstitialLeftApplication event received"); });
  ad.load(adRequest());
}

void MobAdsNetwork::unsubscribeInterstitial() {
  // The ids belong to the ad currently held, so call this while that ad is still in place.
  if (!interstitial) return;
  interstitial->onAdLoaded.unsubscribe(interstitialSubs_[0]);
  interstitial->onAdFailedToLoad.unsubscribe(interstitialSubs_[1]);
  interstitial->onAdOpening.unsubscribe(interstitialSubs_[2]);
  interstitial->onAdClosed.unsubscribe(interstitialSubs_[3]);
  interstitial->onAdLeavingApplication.unsubscribe(interstitialSubs_[4]);
}

// --- rewarded ads ---

void MobAdsNetwork::requestRewardedAd() {
  // Drops a planned try for the same reason as with interstitials: one load at a time, and the
  // length of the pause is kept.
  rewardedRetry_.cancel();
  rewardedAd = std::make_unique<plat::RewardedAd>(RewardedVideoId);
  auto& ad = *rewardedAd;
  rewardedSubs_[0] = ad.onAdLoaded.subscribe([this] {
    plat::log("RewardedAdLoaded event received");
    // Brings the pause back to its start, so a later failure is not punished for earlier ones.
    rewardedRetry_.succeeded();
  });
  rewardedSubs_[1] = ad.onAdFailedToLoad.subscribe([this](const std::string& message) {
    unsubscribeRewardedAd();
    plat::log("RewardedAdFailedToLoad event received with message: " + message);
    planRetry(rewardedRetry_, "rewarded ad");
  });
  rewardedSubs_[2] =
      ad.onAdOpening.subscribe([] { plat::log("RewardedAdOpening event received"); });
  rewardedSubs_[3] = ad.onAdFailedToShow.subscribe([this](const std::string& message) {
    unsubscribeRewardedAd();
    // The caller hears of the failure before the replacement ad is requested.
    if (failAction) failAction();
    requestRewardedAd();
    plat::log("RewardedAdFailedToShow event received with message: " + message);
  });
  rewardedSubs_[4] = ad.onUserEarnedReward.subscribe([this] {
    // The action is read when the reward arrives, not when the ad was loaded, so it is the one
    // given with the latest stored show request.
    if (successAction) successAction();
  });
  rewardedSubs_[5] = ad.onAdClosed.subscribe([this] {
    // Unsubscribing comes first because the request below replaces both the ad and its ids. The
    // next ad then starts loading without waiting for someone to ask for it.
    unsubscribeRewardedAd();
    requestRewardedAd();
    plat::log("RewardedAdClosed event received");
  });
  ad.load(adRequest());
}

void MobAdsNetwork::unsubscribeRewardedAd() {
  if (!rewardedAd) return;
  rewardedAd->onAdLoaded.unsubscribe(rewardedSubs_[0]);
  rewardedAd->onAdFailedToLoad.unsubscribe(rewardedSubs_[1]);
  rewardedAd->onAdOpening.unsubscribe(rewardedSubs_[2]);
  rewardedAd->onAdFailedToShow.unsubscribe(rewardedSubs_[3]);
  rewardedAd->onUserEarnedReward.unsubscribe(rewardedSubs_[4]);
  rewardedAd->onAdClosed.unsubscribe(rewardedSubs_[5]);
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  // No rewarded ad was ever requested, for instance because the network is not ready. The caller's
  // Fail runs directly, and the stored actions stay untouched.
  if (!rewardedAd) {
    if (Fail) Fail();
    return;
  }
  // Stored before show(), since the handlers subscribed at load time find the actions through
  // these members. A new pair replaces the previous one.
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (rewardedAd->isLoaded()) {
    rewardedAd->show();
  } else {
    // Only the failure is reported; no load is started here, as that is left to the ad's handlers
    // and update().
    if (failAction) failAction();
    plat::log("Rewarded ad is not ready yet");
  }
}

// --- store page ---

void MobAdsNetwork::RateUs() {
  openStorePage(PackageName);
}
