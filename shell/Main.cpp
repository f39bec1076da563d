/*
 * Runs the title menu by switching its buttons and the back key on and off together as panels come
 * and go. The static exitcheck is the shared state: whatever covers or holds the menu clears it,
 * and whatever gives the menu back sets it. Play and openGarage first record the pressed button
 * through leaveBy, then ask for the scene; update() watches for that load being held and starts
 * the pulse. Rating, the privacy panel, quitting and the sound switch pass their work to
 * GrownUpsGate as a callback, so nothing happens until the right answer.
 */
#include "shell/Main.h"
#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"

#include "ads/MobAdsNetwork.h"
#include "audio/SoundSetting.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/system/System.h"
#include "shell/base/GrownUpsGate.h"
#include "shell/base/PrefKeys.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/SpriteButton.h"
#include "shell/base/TruckInProgress.h"

bool Main::exitcheck = false;

PLAT_DEFINE_TYPE(Main, t.field("privacyBtnCheck", &Main::privacyBtnCheck)
                           .field("PPBtn", &Main::PPBtn)
                           .op("Play", &Main::Play)
                           .op("openGarage", &Main::openGarage)
                           .op("Rate", &Main::Rate)
                           .op("showBannerAd", &Main::showBannerAd)
                           .op("privacyBtn", &Main::privacyBtn)
                           .op("okBtn", &Main::okBtn)
                           .op("BtnYes", &Main::BtnYes)
                           .op("BtnNo", &Main::BtnNo)
                           .op("SoundBtn", &Main::SoundBtn)
                           .op("noticeShown", &Main::noticeShown)
                           .op("noticeConfirmed", &Main::noticeConfirmed)
                           .state("exitcheck", &Main::exitcheck))

namespace {
constexpr float kExitShadeAlpha = 0.55f;  // how far the menu behind the exit dialog is dimmed
constexpr float kWaitPulse = 1.12f;       // the pressed button's size at the top of its pulse

// Dims the menu behind the exit dialog ("exitShade", see-through while the dialog is away).
void shadeMenu(bool dim) {
  plat::Object* shade = plat::find("exitShade");
  auto* s = shade ? shade->get<plat::Sprite>() : nullptr;
  if (!s) return;
  // Opening and closing the dialog within 0.4 seconds would otherwise leave two fades pulling the
  // same sprite towards 0.55 and 0. The new fade starts from whatever alpha the old one reached.
  plat::tweens().cancelColor(s);
  plat::tweens().color(s, {s->color.r, s->color.g, s->color.b, dim ? kExitShadeAlpha : 0}, 0.4f);
}
}  // namespace

void Main::start() {
  scene_camera::setAspect();
  plat::input().multiTouch = false;
  if (plat::Object* hand = plat::find("hand"))
    plat::tweens()
        .rotateLocal(hand, {0, 0, 5}, 0.2f)
        .ease(plat::Ease::Linear)
        .repeat(-1, plat::LoopKind::Restart);
  // Music that is already playing is left alone, so coming to the title does not start it over.
  if (plat::Object* music = plat::find("BgSound"))
    if (auto* src = music->get<plat::AudioSource>(); src && !src->isPlaying()) src->play();
  showSoundSetting();
  // The notice covers the menu until a grown-up confirms it: the child is asked nothing yet,
  // and the back key opens no exit dialog.
  const bool confirmed = plat::prefs().getInt(PrefKeys::Privacy) == 1;
  // The flag is static and outlives this component, so it is set on every start instead of keeping
  // what an earlier visit left.
  exitcheck = confirmed;
  if (confirmed) VoiceGuide::guide(voice_lines::kLetsPlay);
}

void Main::update() {
  // Comes before the back key test, because it clears exitcheck when a wait begins: a back press
  // in that same frame then opens no dialog.
  showTheWait();
  // The gate counts as holding the key until its object is destroyed, so the press that closes it
  // does not open the exit dialog as well. Once the dialog is open exitcheck is false, and further
  // back presses do nothing here.
  if (!exitcheck || !plat::input().backWentDown() || GrownUpsGate::holdsBackKey()) return;
  if (plat::Object* exit = plat::find("exit"))
    plat::tweens().move(exit, kExitShown, 0.7f).ease(plat::Ease::OutBack);
  shadeMenu(true);
  setMenuButtons(false);
  if (PPBtn) PPBtn->setActive(false);
  exitcheck = false;
}

void Main::setPlayButtons(bool on) {
  setButtonEnabled("Play", on);
  setButtonEnabled("garageBtn", on);
}

void Main::setMenuButtons(bool on) {
  setPlayButtons(on);
  setButtonEnabled("rate", on);
  setButtonEnabled("privacybtn", on);
  setButtonEnabled("sound", on);
}

void Main::Play() {
  VoiceGuide::say(voice_lines::kLetsBuild);
  leaveBy("Play");
  plat::loadScene(truck_in_progress::resume());
}

void Main::openGarage() {
  leaveBy("garageBtn");
  plat::loadScene("Garage");
}

// Call this before loadScene, so that the button is known once the load is held. The named
// fallback serves calls that no SpriteButton is sending.
void Main::leaveBy(const char* fallback) {
  SpriteButton* button = SpriteButton::sending();
  leavingBy_ = button ? &button->object() : plat::find(fallback);
}

void Main::showTheWait() {
  // Passes once at most: waiting_ is never cleared, so the endless pulse is not started again from
  // an already enlarged scale. A load that is not held never gets past this line, and the button
  // keeps its size.
  if (waiting_ || !leavingBy_ || !plat::World::current().sceneLoadHeld()) return;
  waiting_ = true;
  exitcheck = false;
  setMenuButtons(false);
  plat::Object* button = leavingBy_.get();
  // The target is relative to the button's own scale: one placed at 0.5 swells to 0.56 and back.
  plat::tweens()
      .scale(button, button->localScale * kWaitPulse, 0.45f)
      .ease(plat::Ease::InOutSine)
      .repeat(-1, plat::LoopKind::PingPong);
}

void Main::Rate() {
  GrownUpsGate::ask([] {
    // Looked up when the answer comes, not when the question is asked, so an ad network that is
    // absent by then is skipped.
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->RateUs();
  });
}

void Main::showBannerAd() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

void Main::privacyBtn() {
  GrownUpsGate::ask([this] { openPrivacyInfo(); });
}

void Main::openPrivacyInfo() {
  if (privacyBtnCheck) privacyBtnCheck->setActive(true);
  setButtonEnabled(PPBtn.get(), false);
  setPlayButtons(false);
  setButtonEnabled("rate", false);  // the store is for grown-ups, not under their panel
  setButtonEnabled("sound", false);
  // With the back key off, the exit dialog cannot slide in over the panel; okBtn turns it on
  // again.
  exitcheck = false;
}

bool Main::privacyInfoOpen() const {
  return privacyBtnCheck && privacyBtnCheck->activeSelf();
}

void Main::okBtn() {
  if (privacyBtnCheck) privacyBtnCheck->setActive(false);
  setMenuButtons(true);
  exitcheck = true;
  // The menu is live again: the banner shows, also when the notice opened from the panel hid
  // it and its Start came back here without showing it.
  if (plat::prefs().getInt(PrefKeys::Privacy) == 1) showBannerAd();
}

void Main::BtnYes() {
  GrownUpsGate::ask([] { plat::systemServices().quit(); });
}

void Main::BtnNo() {
  if (plat::Object* exit = plat::find("exit"))
    plat::tweens().move(exit, kExitHidden, 0.7f).ease(plat::Ease::Linear);
  shadeMenu(false);
  // Set as the slide starts, so the back key works again before the dialog has finished its 0.7
  // seconds of moving away.
  exitcheck = true;
  setButtonEnabled(PPBtn.get(), true);
  setPlayButtons(true);
  setButtonEnabled("rate", true);
  setButtonEnabled("sound", true);
  if (PPBtn) PPBtn->setActive(true);
}

// Leaves the same held state as the open exit dialog, but without the shade; noticeConfirmed or
// okBtn releases it.
void Main::noticeShown() {
  exitcheck = false;
  setMenuButtons(false);
}

// With the information panel open, the menu stays held and no banner is asked for. okBtn does both
// when the panel closes, showing the banner only if the stored answer is 1.
void Main::noticeConfirmed() {
  if (privacyInfoOpen()) return;  // back to the information panel, still held
  exitcheck = true;
  showBannerAd();
  setMenuButtons(true);
}

void Main::SoundBtn() {
  GrownUpsGate::ask([this] {
    // The setting changes first, because showSoundSetting reads it back to choose the picture.
    setSoundOn(!soundOn());
    showSoundSetting();
  });
}

void Main::showSoundSetting() {
  if (plat::Object* button = plat::find("sound"))
    if (auto* sprite = button->get<plat::Sprite>())
      sprite->image = soundOn() ? "Main/sound_on" : "Main/sound_off";
}
