#pragma once
#include <string>

#include "platform/ads/AdUnit.h"

namespace plat {

// A full-screen ad shown on demand. While on screen it takes every touch until its close
// button is pressed; touching the ad itself raises leaving the application.
class InterstitialAd : public FullScreenAd, public LeavingAdEvents {
 public:
  explicit InterstitialAd(const std::string& unitId)
      : FullScreenAd(AdFormat::Interstitial, unitId) {}

 private:
  void deliver(AdEventKind kind, const std::string& message) override { raise(kind, message); }
};

}  // namespace plat
