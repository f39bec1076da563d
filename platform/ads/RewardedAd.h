#pragma once
#include <string>

#include "platform/ads/AdUnit.h"

namespace plat {

// A full-screen ad that rewards the user for watching it: it counts down
// (AdNetwork::rewardSeconds), raises the reward, then offers its close button.
class RewardedAd : public FullScreenAd, public AdEvents {
 public:
  explicit RewardedAd(const std::string& unitId) : FullScreenAd(AdFormat::Rewarded, unitId) {}

  // Besides loaded, failed to load, opening and closed:
  Notification<const std::string&> onAdFailedToShow;
  Notification<> onUserEarnedReward;

 private:
  void deliver(AdEventKind kind, const std::string& message) override;
};

}  // namespace plat
