#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {
class TextLabel;
}

// The ad test panel of the scene "AdsTest": its buttons call the advertising service's
// operations by hand; the rewarded ad's outcomes are counted in two labels.
class AdsCallingScript : public plat::Component {
  PLAT_COMPONENT(AdsCallingScript)
 public:
  plat::Handle<plat::TextLabel> successCount;  // shows `success`
  plat::Handle<plat::TextLabel> failCOunt;     // shows `fails`
  int success = 0;                             // rewards earned
  int fails = 0;                               // rewarded ads that could not be shown

  // Bound to the panel's buttons; each forwards to MobAdsNetwork::instance.
  // InitializeAds also sets both labels to "0".
  void InitializeAds();
  void ShowInterstitial();
  void LoadInterstitial();
  void showBanner();
  void HideBanner();
  void ShowRewardedAd();
  void RateUs();

 private:
  void successCallback();
  void failCallback();
  // Expires with this component: a reward arriving after the panel is gone is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
