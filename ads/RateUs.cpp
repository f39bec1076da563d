/*
 * Carries out the two answers of the rate-us box, the yes inside the callback given to the
 * grown-ups' question and the no directly.
 */
#include "ads/RateUs.h"

#include "ads/MobAdsNetwork.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "shell/base/GrownUpsGate.h"
#include "shell/base/PrefKeys.h"
#include "shell/base/SpriteButton.h"

PLAT_DEFINE_TYPE(RateUs, t.field("rateUsBox", &RateUs::rateUsBox)
                             .field("nextBtn", &RateUs::nextBtn)
                             .op("BtnYes", &RateUs::BtnYes)
                             .op("BtnNo", &RateUs::BtnNo))

void RateUs::BtnYes() {
  GrownUpsGate::ask([this] {
    // Closing the box is part of the callback too, so until it runs the box stays open and no
    // rating is recorded.
    plat::prefs().setInt(PrefKeys::rated, 1);
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->RateUs();
    setButtonEnabled(nextBtn.get(), true);
    if (rateUsBox) rateUsBox->setActive(false);
  });
}

void RateUs::BtnNo() {
  if (rateUsBox) rateUsBox->setActive(false);
  if (nextBtn) nextBtn->setActive(true);
  setButtonEnabled(nextBtn.get(), true);
}
