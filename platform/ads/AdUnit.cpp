/*
 * Ties an ad to the network service of the current World and turns the network's event kinds into
 * notifications. Requests go through network_, so they do nothing while it is null.
 */
#include "platform/ads/AdUnit.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/World.h"

namespace plat {

AdUnit::AdUnit(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {
  if (World::exists()) World::current().service<AdNetwork>().attach(*this);
}

AdUnit::~AdUnit() {
  destroy();
}

void AdUnit::load(const AdRequest& request) {
  if (network_) network_->requestLoad(*this, request);
}

void AdUnit::destroy() {
  // Detaching needs the link, so it comes before the pointer is cleared; the destructor's call
  // after an explicit destroy() then skips it.
  if (network_) network_->detach(*this);
  network_ = nullptr;
  loading_ = loaded_ = false;
}

void FullScreenAd::show() {
  if (network_) network_->present(*this);
}

bool AdEvents::raise(AdEventKind kind, const std::string& message) {
  switch (kind) {
    case AdEventKind::Loaded:
      onAdLoaded.raise();
      return true;
    case AdEventKind::FailedToLoad:
      onAdFailedToLoad.raise(message);
      return true;
    case AdEventKind::Opening:
      onAdOpening.raise();
      return true;
    case AdEventKind::Closed:
      onAdClosed.raise();
      return true;
    default:
      return false;
  }
}

void LeavingAdEvents::raise(AdEventKind kind, const std::string& message) {
  // The shared kinds are tried first; LeftApplication is raised here because the base returns
  // false for it.
  if (!AdEvents::raise(kind, message) && kind == AdEventKind::LeftApplication)
    onAdLeavingApplication.raise();
}

}  // namespace plat
