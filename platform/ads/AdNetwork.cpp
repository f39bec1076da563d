/*
 * Simulates an ad network by queuing work and carrying it out in step(). Initialisations and loads
 * wait for their due time; a finished load posts an event, which the same step then delivers to
 * its ad before the screen is updated. Queues name an ad by serial rather than pointer, so work
 * for an ad that has since gone is skipped. Calls that queue work first make sure the screen root
 * exists, because its component drives step().
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include "platform/ads/BannerView.h"
#include "platform/system/System.h"

namespace plat {

namespace {
const char* formatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "";
}
}  // namespace

AdNetwork::AdNetwork() : screen_(*this) {}

AdNetwork::~AdNetwork() {
  // Ads may outlive the World (the game keeps them in class-wide handles): cut them loose.
  for (auto& [serial, ad] : ads_) ad->network_ = nullptr;
}

double AdNetwork::now() const {
  return world().time.realTime;
}

void AdNetwork::initialize(std::function<void()> onReady) {
  // Without the root nothing would call step(), and `onReady` would never run.
  screen_.ensureRoot();
  inits_.push_back({now() + initDelay, std::move(onReady)});
}

void AdNetwork::attach(AdUnit& ad) {
  ad.network_ = this;
  // Serials start at 1 and are not reused, so a late event can't reach a newer ad.
  ad.serial_ = ++nextSerial_;
  ads_[ad.serial_] = &ad;
}

void AdNetwork::detach(AdUnit& ad) {
  ads_.erase(ad.serial_);
  // Only the pending load is removed; events still queued are dropped in step(), when find() gives
  // null.
  std::erase_if(loads_, [&](const PendingLoad& l) { return l.serial == ad.serial_; });
}

AdUnit* AdNetwork::find(unsigned long serial) const {
  auto it = ads_.find(serial);
  return it == ads_.end() ? nullptr : it->second;
}

void AdNetwork::requestLoad(AdUnit& ad, const AdRequest& request) {
  screen_.ensureRoot();
  nlohmann::json r = request.toJson();
  r["format"] = formatName(ad.format());
  r["unit"] = ad.unitId();
  lastRequest_ = r;
  // A new request replaces the ad's pending one and restarts its delay, so an ad has at most one
  // load under way.
  std::erase_if(loads_, [&](const PendingLoad& l) { return l.serial == ad.serial_; });
  // The distribution needs its upper bound no lower than its lower one: with a minimum of 5 and a
  // maximum of 3, both become 5.
  std::uniform_real_distribution<float> delay(minLoadDelay, std::max(minLoadDelay, maxLoadDelay));
  loads_.push_back({ad.serial_, now() + delay(rng_)});
  ad.loading_ = true;
  ad.loaded_ = false;
}

std::string AdNetwork::failureOf(const AdUnit& ad) {
  bool reachable = networkCheck ? networkCheck() : systemServices().networkReachable();
  if (!reachable) return "Network error: the network is unreachable.";
  if (ad.unitId().empty()) return "Invalid request: no ad unit.";
  std::uniform_real_distribution<float> draw(0, 1);
  // The draw lies in [0, 1), so a fill of 1 accepts every draw and 0 none; at 0.3, a draw of 0.45
  // fails.
  if (draw(rng_) >= fill) return "No fill: no ad to show.";
  return "";
}

void AdNetwork::finishLoad(AdUnit& ad) {
  std::string failure = failureOf(ad);
  ad.loading_ = false;
  // The flags are settled before the event is posted, so a handler already sees the new state.
  ad.loaded_ = failure.empty();
  if (failure.empty())
    post(ad.serial_, AdEventKind::Loaded);
  else
    post(ad.serial_, AdEventKind::FailedToLoad, failure);
}

void AdNetwork::present(FullScreenAd& ad) {
  bool rewarded = ad.format() == AdFormat::Rewarded;
  if (!ad.isLoaded()) {
    // Only rewarded ads are told of a failed show; for an interstitial the log line is the sole
    // sign.
    if (rewarded) post(ad.serial_, AdEventKind::FailedToShow, "The ad has not loaded.");
    world().log.write("Test ad network: the ad is not loaded");
    return;
  }
  if (!screen_.open(ad, now())) {
    if (rewarded) post(ad.serial_, AdEventKind::FailedToShow, "Another ad is showing.");
    world().log.write("Test ad network: another ad is showing");
    return;
  }
  // A load is good for one showing; the ad must be loaded again before the next.
  ad.loaded_ = false;
  post(ad.serial_, AdEventKind::Opening);
}

void AdNetwork::post(unsigned long serial, AdEventKind kind, const std::string& message) {
  screen_.ensureRoot();  // its component delivers the events
  events_.push_back({serial, kind, message});
}

const BannerView* AdNetwork::shownBanner() const {
  // The newest banner on screen.
  for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
    if (it->second->format() == AdFormat::Banner) {
      // The format test above is what makes this cast valid: an ad reporting Banner has to be a
      // BannerView.
      auto* b = static_cast<const BannerView*>(it->second);
      if (b->showing()) return b;
    }
  return nullptr;
}

bool AdNetwork::bannerShowing() const {
  return shownBanner() != nullptr;
}

void AdNetwork::step() {
  double t = now();
  std::vector<PendingInit> ready, waiting;
  // Sorted into two lists before any callback runs, because `onReady` may call initialize() and so
  // add to inits_.
  for (auto& i : inits_) (i.at <= t ? ready : waiting).push_back(std::move(i));
  inits_.swap(waiting);
  for (auto& i : ready) {
    initialized_ = true;
    if (i.onReady) i.onReady();
  }

  std::vector<unsigned long> due;
  std::erase_if(loads_, [&](const PendingLoad& l) {
    if (l.at > t) return false;
    due.push_back(l.serial);
    return true;
  });
  for (unsigned long serial : due)
    if (AdUnit* ad = find(serial)) finishLoad(*ad);

  std::vector<Event> batch;
  // Handlers may post while the loop runs, so it walks a separate list. Each serial is looked up
  // afresh, as an earlier handler may have destroyed that ad.
  batch.swap(events_);
  for (auto& e : batch)
    if (AdUnit* ad = find(e.serial)) ad->deliver(e.kind, e.message);

  screen_.update(t);
}

}  // namespace plat
