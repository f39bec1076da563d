#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdUnit.h"
#include "platform/core/World.h"

namespace plat {

class BannerView;

// The network's public test ad units (what a scene uses until it names real ones).
inline constexpr const char* testBannerUnit = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* testInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* testRewardedUnit = "ca-app-pub-3940256099942544/5224354917";

// The stand-in advertising network (no real SDK exists here). It behaves like one from the
// game's side: initialisation completes after a short delay, loads succeed or fail after 1 to
// 3 s of real time, and every event is delivered on the main loop in step(), which a
// component of its screen object ("ads", kept across scenes) calls each frame. It draws test
// ads: a labelled strip for the banner, full-screen pictures with a close button "adClose"
// for interstitials ("adInterstitial") and rewarded ads ("adRewarded").
//
// A load fails when the network is unreachable, when the unit is empty, or when the fill
// draw says no fill; the draws come from the network's own generator, so ads never change
// the game's random numbers.
class AdNetwork : public Service {
 public:
  AdNetwork();
  ~AdNetwork() override;

  // --- what an SDK offers ---
  // Starts initialisation; `onReady` runs on the main loop `initDelay` seconds later. Each
  // call starts its own initialisation.
  void initialize(std::function<void()> onReady);
  bool initialized() const { return initialized_; }
  // Consent of the mediation partner (a second network served through this one).
  void setMediationConsent(bool consent) { mediationConsent_ = consent; }
  bool mediationConsent() const { return mediationConsent_; }
  // Whether the app is paused while an ad covers it (an iOS option; recorded only).
  void setAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
  bool appPauseOnBackground() const { return pauseOnBackground_; }

  // --- settings of the stand-in ---
  float fill = 1;  // chance from 0 to 1 that a load is filled (--ad-fill)
  float initDelay = 0.5f;
  float minLoadDelay = 1, maxLoadDelay = 3;  // seconds of real time
  float rewardSeconds = 3;                   // countdown of a rewarded ad
  // Network reachability; empty asks plat::systemServices().networkReachable().
  std::function<bool()> networkCheck;
  void seed(unsigned seed) { rng_.seed(seed); }

  // --- what it did ---
  // The last request with its format and unit: {"format", "unit", "keywords", "extras"};
  // null before the first load.
  const nlohmann::json& lastRequest() const { return lastRequest_; }
  // The screen: banner strip and full-screen ads.
  AdScreen& screen() { return screen_; }
  // Whether any live banner is on screen.
  bool bannerShowing() const;

  // --- the main loop ---
  // Runs due initialisations and loads, delivers the queued events (those posted while
  // delivering wait for the next step), and lays out the screen.
  void step();

  // --- used by the ads and the screen ---
  void attach(AdUnit& ad);
  void detach(AdUnit& ad);
  void requestLoad(AdUnit& ad, const AdRequest& request);
  void present(FullScreenAd& ad);
  // Queues an event for the ad with this serial (dropped if the ad is gone by then).
  void post(unsigned long serial, AdEventKind kind, const std::string& message = "");
  AdUnit* find(unsigned long serial) const;
  const BannerView* shownBanner() const;

 private:
  struct PendingInit {
    double at;
    std::function<void()> onReady;
  };
  struct PendingLoad {
    unsigned long serial;
    double at;
  };
  struct Event {
    unsigned long serial;
    AdEventKind kind;
    std::string message;
  };
  double now() const;
  void finishLoad(AdUnit& ad);
  std::string failureOf(const AdUnit& ad);

  std::map<unsigned long, AdUnit*> ads_;
  std::vector<PendingInit> inits_;
  std::vector<PendingLoad> loads_;
  std::vector<Event> events_;
  nlohmann::json lastRequest_;
  std::mt19937 rng_{20240611u};
  AdScreen screen_;
  unsigned long nextSerial_ = 0;
  bool initialized_ = false;
  bool mediationConsent_ = false;
  bool pauseOnBackground_ = false;
};

}  // namespace plat
