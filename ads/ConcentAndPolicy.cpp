#include "ads/ConcentAndPolicy.h"

#include "ads/MobAdsNetwork.h"
#include "platform/core/World.h"
#include "shell/Main.h"
#include "shell/PrefKeys.h"
#include "shell/SpriteButton.h"

PLAT_DEFINE_TYPE(ConcentAndPolicy, t.field("consentPanel", &ConcentAndPolicy::consentPanel)
                                       .field("privacyPanel", &ConcentAndPolicy::privacyPanel)
                                       .op("Accept", &ConcentAndPolicy::Accept)
                                       .op("Decline", &ConcentAndPolicy::Decline)
                                       .op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
                                       .op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay))

namespace {
MobAdsNetwork* ads() {
  return MobAdsNetwork::instance;
}
}  // namespace

void ConcentAndPolicy::setMenuButtons(bool on) {
  setButtonEnabled("Play", on);
  setButtonEnabled("rate", on);
  setButtonEnabled("privacybtn", on);
}

void ConcentAndPolicy::start() {
  if (plat::prefs().getInt(PrefKeys::Privacy) == 0) {
    if (privacyPanel) privacyPanel->setActive(true);
    Main::exitcheck = false;
    setMenuButtons(false);
  } else {
    if (privacyPanel) privacyPanel->setActive(false);
    Main::exitcheck = true;
    if (ads()) ads()->InitializeAds();
  }
}

void ConcentAndPolicy::Accept() {
  plat::prefs().setInt(PrefKeys::ConsentSet, 1);
  if (consentPanel) consentPanel->setActive(false);
  if (ads()) ads()->InitializeAds();
}

void ConcentAndPolicy::Decline() {
  plat::prefs().setInt(PrefKeys::ConsentSet, 0);
  if (consentPanel) consentPanel->setActive(false);
  if (ads()) ads()->InitializeAds();
}

void ConcentAndPolicy::ShowPrivacy() {
  if (ads()) ads()->HideBanner();
  if (privacyPanel) privacyPanel->setActive(true);
  Main::exitcheck = false;
  setMenuButtons(false);
}

void ConcentAndPolicy::PrivacyOkay() {
  plat::prefs().setInt(PrefKeys::Privacy, 1);
  if (privacyPanel) privacyPanel->setActive(false);
  if (ads()) ads()->InitializeAds();
  Main::exitcheck = true;
  if (ads()) ads()->showBanner();
  setMenuButtons(true);
}
