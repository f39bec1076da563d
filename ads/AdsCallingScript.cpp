/*
 * Passes each button press of the ad test panel on to the advertising service, looked up anew at
 * every press, so without a service no advertising call is made. Only the rewarded ad reports
 * back: its two callbacks each raise a count and write it to the label for that count.
 */
#include "ads/AdsCallingScript.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/TextLabel.h"

PLAT_DEFINE_TYPE(AdsCallingScript, t.field("successCount", &AdsCallingScript::successCount)
                                       .field("failCOunt", &AdsCallingScript::failCOunt)
                                       .field("success", &AdsCallingScript::success)
                                       .field("fails", &AdsCallingScript::fails)
                                       .op("InitializeAds", &AdsCallingScript::InitializeAds)
                                       .op("ShowInterstitial", &AdsCallingScript::ShowInterstitial)
                                       .op("LoadInterstitial", &AdsCallingScript::LoadInterstitial)
                                       .op("showBanner", &AdsCallingScript::showBanner)
                                       .op("HideBanner", &AdsCallingScript::HideBanner)
                                       .op("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
                                       .op("RateUs", &AdsCallingScript::RateUs))

namespace {
void show(plat::TextLabel* label, int value) {
  if (label) label->text = std::to_string(value);
}
}  // namespace

void AdsCallingScript::InitializeAds() {
  if (auto* ads = MobAdsNetwork::instance) ads->InitializeAds();
  // Done with or without a service, so both labels show a number from here on.
  show(successCount.get(), 0);
  show(failCOunt.get(), 0);
}

void AdsCallingScript::ShowInterstitial() {
  if (auto* ads = MobAdsNetwork::instance) ads->ShowInterstitial();
}

void AdsCallingScript::LoadInterstitial() {
  if (auto* ads = MobAdsNetwork::instance) ads->LoadInterstitial();
}

void AdsCallingScript::showBanner() {
  if (auto* ads = MobAdsNetwork::instance) ads->showBanner();
}

void AdsCallingScript::HideBanner() {
  if (auto* ads = MobAdsNetwork::instance) ads->HideBanner();
}

void AdsCallingScript::RateUs() {
  if (auto* ads = MobAdsNetwork::instance) ads->RateUs();
}

void AdsCallingScript::ShowRewardedAd() {
  auto* ads = MobAdsNetwork::instance;
  if (!ads) return;
  // The service survives scene loads and keeps both callbacks after this call returns, so they can
  // run when this component is gone. They hold the flag weakly and test it before touching `this`;
  // a shared copy in the lambdas would keep the flag alive and defeat the test.
  std::weak_ptr<bool> alive = alive_;
  ads->ShowRewardedAd(
      [this, alive] {
        if (!alive.expired()) successCallback();
      },
      [this, alive] {
        if (!alive.expired()) failCallback();
      });
}

void AdsCallingScript::successCallback() {
  success += 1;
  show(successCount.get(), success);
}

void AdsCallingScript::failCallback() {
  fails += 1;
  show(failCOunt.get(), fails);
}
