#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdRetry.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The game's single gateway to the advertising network: one banner, one interstitial at a
// time drawn in rotation from `InterstitialIds`, and one rewarded ad. It sits on an object of
// the title scene that survives scene loads; a later copy removes itself. Nothing in the game
// waits for an ad: every operation does nothing when there is nothing to show or hide.
//
// Callers go through `MobAdsNetwork::instance`, which is null in a run that has not loaded a
// scene holding the service: `if (auto* ads = MobAdsNetwork::instance) ads->showBanner();`
class MobAdsNetwork : public plat::Component {
  PLAT_COMPONENT(MobAdsNetwork)
 public:
  // The one surviving service, a run-long singleton: set when the first copy wakes (its object
  // survives scene loads), null before that and again once that copy is destroyed.
  static MobAdsNetwork* instance;

  std::string BannerID = plat::testBannerUnit;
  std::string RewardedVideoId = plat::testRewardedUnit;
  std::vector<std::string> InterstitialIds;
  std::string PackageName;       // the store identifier for RateUs
  int interstitialCounter = -1;  // index of the current interstitial unit; 0 once ready

  // The current ads (class-wide, like the service).
  static std::unique_ptr<plat::BannerView> bannerView;
  static std::unique_ptr<plat::InterstitialAd> interstitial;
  static std::unique_ptr<plat::RewardedAd> rewardedAd;

  bool initialized = false;  // the network reported that initialisation finished
  bool bannerUsed = true;    // load a banner when ready
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  // The seams the stations called, newest last (at most kCallsKept): "showBanner",
  // "HideBanner", "ShowInterstitial", "LoadInterstitial". Shown in the dump, so the scene
  // flow's advertising calls can be checked from outside.
  std::vector<std::string> calls;
  static constexpr size_t kCallsKept = 64;
  std::function<void()> successAction;  // the user earned the reward of a rewarded ad
  std::function<void()> failAction;     // a rewarded ad could not be shown

  ~MobAdsNetwork() override;
  void record(const char* call);
  void awake() override;
  void start() override;
  // Runs the planned tries of adverts that failed to load.
  void update() override;

  // Initialises the network once ("ConsentSet" = 1 gives the mediation partner consent);
  // when it is ready, loads the interstitial of unit 0, the banner and a rewarded ad.
  void InitializeAds();
  // Shows / hides the banner if one exists.
  void showBanner();
  void HideBanner();
  // Shows the interstitial if one has finished loading.
  void ShowInterstitial();
  // Moves on to the next unit of the rotation (1, 2, ..., 0, 1, ...) and loads it. A failed
  // load moves on too, after a pause that grows with each failure (AdRetry); so does a failed
  // rewarded ad.
  void LoadInterstitial();
  // Loads the unit at `id`; an index outside the list moves on through the rotation instead.
  // With no units at all nothing is loaded (logged once).
  void LoadInterstitial(int id);
  // Opens the store page of PackageName (openStorePage: the store app, or its web page).
  void RateUs();
  // Shows the rewarded ad; `Success` runs when the reward is earned, `Fail` when there is no
  // loaded ad or it cannot be shown.
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);

 private:
  // A fresh request: keyword "game"; "npa" = "1" unless "ConsentSet" is 1.
  plat::AdRequest adRequest() const;
  void onAdsReady();
  void requestBanner();
  void requestRewardedAd();
  void unsubscribeInterstitial();
  void unsubscribeRewardedAd();

  // Plans the next try of a failed load ("interstitial" or "rewarded ad") and logs it once.
  void planRetry(AdRetry& retry, const char* what);

  AdRetry interstitialRetry_;
  AdRetry rewardedRetry_;
  int interstitialSubs_[5] = {};
  int rewardedSubs_[6] = {};
  bool noUnitsLogged_ = false;
  // Expires with this component: late completions must not reach a destroyed service.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
