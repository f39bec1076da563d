#include "ads/ConcentAndPolicy.h"

#include "ads/MobAdsNetwork.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "shell/base/GrownUpsGate.h"
#include "shell/base/PrefKeys.h"

PLAT_DEFINE_TYPE(ConcentAndPolicy,
                 t.field("consentPanel", &ConcentAndPolicy::consentPanel)
                     .field("privacyPanel", &ConcentAndPolicy::privacyPanel)
                     .field("menu", &ConcentAndPolicy::menu)
                     .field("onNoticeShown", &ConcentAndPolicy::onNoticeShown)
                     .sends("onNoticeShown", "menu")
                     .field("onNoticeConfirmed", &ConcentAndPolicy::onNoticeConfirmed)
                     .sends("onNoticeConfirmed", "menu")
                     .op("Accept", &ConcentAndPolicy::Accept)
                     .op("Decline", &ConcentAndPolicy::Decline)
                     .op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
                     .op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay))

namespace {
MobAdsNetwork* ads() {
  return MobAdsNetwork::instance;
}
}  // namespace

void ConcentAndPolicy::tellMenu(const std::string& operation) {
  if (menu) menu->sendMessage(operation);
}

void ConcentAndPolicy::showAnswer() {
  auto& prefs = plat::prefs();
  bool answered = prefs.hasKey(PrefKeys::ConsentSet);
  int answer = prefs.getInt(PrefKeys::ConsentSet);
  if (!privacyPanel) return;
  if (plat::Object* o = privacyPanel->findChild("consentAcceptChosen"))
    o->setActive(answered && answer == 1);
  if (plat::Object* o = privacyPanel->findChild("consentDeclineChosen"))
    o->setActive(answered && answer != 1);
}

void ConcentAndPolicy::start() {
  showAnswer();
  // One line tells the grown-up when this run keeps nothing (a folder that cannot be written,
  // a browser without lasting storage): the answer and the garage are gone next time.
  if (plat::Object* note = privacyPanel ? privacyPanel->findChild("storageNote") : nullptr)
    note->setActive(!plat::prefs().keeps());
  if (plat::prefs().getInt(PrefKeys::Privacy) == 0) {
    if (privacyPanel) privacyPanel->setActive(true);
    tellMenu(onNoticeShown);
  } else {
    if (privacyPanel) privacyPanel->setActive(false);
    if (ads()) ads()->InitializeAds();
  }
}

// The answer waits for the notice's confirmation (PrivacyOkay starts the ads with it). Yes is
// a grown-up's answer: it asks the grown-ups' question first. No and no answer at all keep the
// ads non-personalised and need none.
void ConcentAndPolicy::Accept() {
  GrownUpsGate::ask([this] {
    plat::prefs().setInt(PrefKeys::ConsentSet, 1);
    showAnswer();
  });
}

void ConcentAndPolicy::Decline() {
  plat::prefs().setInt(PrefKeys::ConsentSet, 0);
  showAnswer();
}

void ConcentAndPolicy::ShowPrivacy() {
  if (ads()) ads()->HideBanner();
  showAnswer();
  if (privacyPanel) privacyPanel->setActive(true);
  tellMenu(onNoticeShown);
}

void ConcentAndPolicy::PrivacyOkay() {
  plat::prefs().setInt(PrefKeys::Privacy, 1);
  if (privacyPanel) privacyPanel->setActive(false);
  if (ads()) ads()->InitializeAds();
  tellMenu(onNoticeConfirmed);
}
