#pragma once
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/core/Notification.h"

namespace plat {

class AdNetwork;

enum class AdFormat { Banner, Interstitial, Rewarded };

// What the network tells an ad. Each format maps the kinds it knows to its notifications.
enum class AdEventKind {
  Loaded,
  FailedToLoad,
  Opening,
  Closed,
  LeftApplication,
  FailedToShow,
  EarnedReward,
};

// What the banner, interstitial and rewarded ads share: an ad unit, a load with its outcome
// and the link to the ad network of the current World. An ad made while no World exists, or
// outliving its World, does nothing. Events arrive on the main loop (AdNetwork::step), never
// inside the call that caused them.
class AdUnit {
 public:
  AdUnit(AdFormat format, std::string unitId);
  virtual ~AdUnit();
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }

  // Starts loading; Loaded or FailedToLoad (with a message) follows after the network's load
  // delay. A load in progress is replaced.
  void load(const AdRequest& request);
  bool isLoading() const { return loading_; }
  // Loaded and not yet shown (a banner stays loaded while it is shown).
  bool isLoaded() const { return loaded_; }

  // Releases the ad: no more events, no loads. An interstitial or rewarded ad already on
  // screen stays there until closed. Also done by the destructor.
  void destroy();
  bool destroyed() const { return network_ == nullptr; }

 protected:
  friend class AdNetwork;
  friend class AdScreen;
  // Raises the notification of `kind`.
  virtual void deliver(AdEventKind kind, const std::string& message) = 0;

  AdNetwork* network_ = nullptr;
  unsigned long serial_ = 0;  // the network's name for this ad (pointers may be reused)
  bool loading_ = false;
  bool loaded_ = false;

 private:
  AdFormat format_;
  std::string unitId_;
};

// An ad that covers the screen when shown (interstitial, rewarded).
class FullScreenAd : public AdUnit {
 public:
  using AdUnit::AdUnit;
  // Puts the loaded ad on screen (opening follows); the shown ad is no longer loaded. When it
  // is not loaded or another ad is on screen, nothing is shown (a rewarded ad then raises
  // failed to show).
  void show();
};

// The notifications every format has.
struct AdEvents {
  Notification<> onAdLoaded;
  Notification<const std::string&> onAdFailedToLoad;
  Notification<> onAdOpening;
  Notification<> onAdClosed;

  // Raises the notification of `kind`; false when it is none of these.
  bool raise(AdEventKind kind, const std::string& message);
};

// The five notifications of banners and interstitials: those of every format and leaving
// the application (the user followed the ad).
struct LeavingAdEvents : AdEvents {
  Notification<> onAdLeavingApplication;

  void raise(AdEventKind kind, const std::string& message);
};

}  // namespace plat
