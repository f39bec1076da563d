/*
 * Offers each event to the shared notifications first, then handles the two kinds they refuse.
 */
#include "platform/ads/RewardedAd.h"

namespace plat {

void RewardedAd::deliver(AdEventKind kind, const std::string& message) {
  if (raise(kind, message)) return;
  if (kind == AdEventKind::FailedToShow) onAdFailedToShow.raise(message);
  if (kind == AdEventKind::EarnedReward) onUserEarnedReward.raise();
}

}  // namespace plat
