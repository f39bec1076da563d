/*
 * Runs the decoration screen: a pick stores its number in GameManager and dresses truck objects
 * with it. Sticker and rim picks, a fitted tanker and the grid switch set the check flags, which
 * update polls each frame to reveal the next button once. update also counts the idle time that
 * makes the switch glow. A tanker takes time: tankerBtns, fitTanker and tankerFitted follow one
 * another as completion callbacks of the rail's slides, and the last one sets check3.
 */
#include "stations/decor/Decor.h"
#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/TruckInProgress.h"

#include "ads/MobAdsNetwork.h"
#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "shell/base/GameManager.h"
#include "shell/base/SpriteButton.h"
#include "shell/base/TruckLooks.h"
#include "stations/common/Effects.h"
#include "stations/common/Motion.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"

PLAT_DEFINE_TYPE(Decor, t.field("glass", &Decor::glass)
                            .field("stickers", &Decor::stickers)
                            .field("tankers", &Decor::tankers)
                            .field("switchBtn", &Decor::switchBtn)
                            .field("check1", &Decor::check1)
                            .field("check2", &Decor::check2)
                            .field("check3", &Decor::check3)
                            .field("check4", &Decor::check4)
                            .field("checkAll", &Decor::checkAll)
                            .field("loadingscene", &Decor::loadingscene)
                            .field("bar", &Decor::bar)
                            .op("glassBtns", &Decor::glassBtns)
                            .op("stickerBtns", &Decor::stickerBtns)
                            .op("rimBtns", &Decor::rimBtns)
                            .op("tankerBtns", &Decor::tankerBtns)
                            .op("switchGrid", &Decor::switchGrid)
                            .op("fitTanker", &Decor::fitTanker)
                            .op("tankerFitted", &Decor::tankerFitted)
                            .op("next", &Decor::next))

namespace {
void show(plat::Object* o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void Decor::start() {
  scene_camera::setAspect();
  switchBtn = 1;
  truck_in_progress::store("Decor");
  startLoading();
  // Body and cargo box are dressed from the same colour number, so they match.
  truck_looks::dress("colortruck", truck_looks::kBody, GameManager::Instance().truck_bodycolor);
  truck_looks::dress("cargoBox", truck_looks::kCargoBox, GameManager::Instance().truck_bodycolor);
  station::slide("Grid", kGridIn, 0.7f, 0, plat::Ease::OutBack);
  if (auto* ads = MobAdsNetwork::instance) ads->showBanner();
}

void Decor::update() {
  // checkAll latches this block: the button and its voice come once, and later picks cannot repeat
  // them. It also ends the idle count below, so the glow switched off here stays off.
  if (check1 && check2 && check3 && check4 && !checkAll) {
    revealNextButton(kNextShown);
    VoiceGuide::guide(voice_lines::kNext);
    checkAll = true;
    glowSwitch(false);
  }
  advanceLoading([] {
    if (auto* ads = MobAdsNetwork::instance) {
      ads->showBanner();
      ads->HideBanner();
    }
    VoiceGuide::say(voice_lines::kLetsGetCreative);
    VoiceGuide::guide(voice_lines::kDecor);
  });
  if (!loading() && !checkAll) {
    idle += plat::time().deltaTime;
    // True on every frame from the fourth second until the next choice; glowSwitch ignores the
    // repeats.
    if (idle >= kSwitchHintAfter) glowSwitch(true);
  }
}

void Decor::chosen() {
  idle = 0;
  glowSwitch(false);
}

void Decor::glowSwitch(bool on) {
  // Without this check the per-frame calls from update would restart the pulse each time and it
  // would never get past its first moment. The flag is set before the halo is looked up, so a
  // missing halo is not searched for every frame either.
  if (on == glowing) return;
  glowing = on;
  plat::Sprite* halo = station::spriteOf("switchGlow");
  if (!halo) return;
  plat::tweens().cancelColor(halo);
  // Clear is both the hidden state and the low end of the pulse, so this line serves on and off
  // alike.
  station::setColor(halo, station::kClear);
  if (on)
    plat::tweens()
        .color(halo, station::kOpaque, 0.6f)
        .ease(plat::Ease::InOutSine)
        .repeat(-1, plat::LoopKind::PingPong);
}

// Sets no check flag: a window is a free extra that the next button does not wait for.
void Decor::glassBtns(int num) {
  chosen();
  GameManager::Instance().truck_window = num;
  truck_looks::dress("Glass", truck_looks::kWindow, num);
  station::playEffect("hit4");
  station::playCheerUp();
}

void Decor::stickerBtns(int num) {
  chosen();
  GameManager::Instance().truck_sticker = num;
  truck_looks::dress("Sticker", truck_looks::kSticker, num);
  station::playEffect("hit4");
  station::playCheerUp();
  check1 = true;
}

void Decor::rimBtns(int num) {
  chosen();
  GameManager::Instance().truck_rim = num;
  // Each of the three rims gets the look and its own burst, hit1 to hit3; hit4 follows once for
  // the whole pick.
  for (int i = 1; i <= 3; ++i) {
    truck_looks::dress(station::numbered("Rim", i), truck_looks::kRims, num);
    station::playEffect(station::numbered("hit", i));
  }
  station::playEffect("hit4");
  station::playCheerUp();
  check2 = true;
}

// First step of the tanker's chain. The rail waits 0.2 s and travels 2 s, so fitTanker runs about
// 2.2 s after the pick.
void Decor::tankerBtns(int num) {
  chosen();
  GameManager::Instance().truck_tanker = num;
  setTankerButtons(false, {1, 1, 1, 0.5f});
  truck_looks::dress("Tanker", truck_looks::kTanker, num);
  truck_looks::dress("dummy", truck_looks::kTanker, num);
  // The tanker on the truck already has its new look but stays transparent until fitTanker fades
  // it in; meanwhile the dummy shows the same look.
  station::setColor(station::spriteOf("Tanker"), station::kClear);
  station::slide("rail", kRailIn, 2, 0.2f, plat::Ease::Linear, [this] { fitTanker(); });
}

void Decor::fitTanker() {
  station::fadeTo(station::spriteOf("dummy"), station::kClear, 0.1f);
  station::fadeTo(station::spriteOf("cargoBox"), station::kClear, 0.5f);  // the tanker replaces it
  station::fadeTo(station::spriteOf("Tanker"), station::kOpaque, 0.5f);
  station::playEffect("hit4");
  // The 0.4 s delay lets the dummy's 0.1 s fade finish before the rail moves off. With 1.5 s of
  // travel, tankerFitted comes about 1.9 s later, some 4.1 s after the pick.
  station::slide("rail", kRailOut, 1.5f, 0.4f, plat::Ease::Linear, [this] { tankerFitted(); });
}

void Decor::tankerFitted() {
  setTankerButtons(true, station::kOpaque);
  station::playCheerUp();
  // The rail has reached its waiting place again, so the dummy can return to view for the next
  // pick.
  station::fadeTo(station::spriteOf("dummy"), station::kOpaque, 0.1f);
  check3 = true;
}

void Decor::switchGrid() {
  chosen();
  // The number is raised first and then names the grid to show. From 1 it becomes 2, stickers;
  // then 3, tankers, stored as 0 below; the next press makes that 1, windows again.
  const int n = ++switchBtn;
  show(glass.get(), n == 1);
  show(stickers.get(), n == 2);
  show(tankers.get(), n == 3);
  if (n == 3) {
    if (plat::Object* t = tankers.get())
      for (int i = 0; i < t->childCount(); ++i) setButtonEnabled(t->child(i), true);
    station::fadeTo(station::spriteOf("dummy"), station::kOpaque, 0.5f);
  }
  if (n >= 3) switchBtn = 0;
  check4 = true;
}

void Decor::setTankerButtons(bool on, plat::Color look) {
  plat::Object* t = tankers.get();
  if (!t) return;
  for (int i = 0; i < t->childCount(); ++i) {
    // The buttons switch at once, while their look takes 0.7 s to follow.
    setButtonEnabled(t->child(i), on);
    station::fadeTo(station::spriteOf(t->child(i)), look, 0.7f);
  }
}

void Decor::next() {
  plat::loadScene("Final");
}
