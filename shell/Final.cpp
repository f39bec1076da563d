/*
 * Turns the choices held by GameManager into the finished truck on screen and records it. start
 * dresses the parts, sets the wheels rolling, ends the truck in progress and parks the result,
 * then brings in buttons, sounds and banner. The choices have to last through all of start; home
 * and replay reset them just before they load the next scene.
 */
#include "shell/Final.h"

#include <string>

#include "ads/LocalClock.h"
#include "ads/MobAdsNetwork.h"
#include "audio/SoundController.h"
#include "effects/TweenShortcuts.h"
#include "platform/anim/Tweens.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "shell/base/GameManager.h"
#include "shell/base/ParkedTrucks.h"
#include "shell/base/SceneCamera.h"
#include "shell/base/TruckInProgress.h"
#include "shell/base/TruckLooks.h"

PLAT_DEFINE_TYPE(Final, t.op("home", &Final::home).op("replay", &Final::replay))

namespace {
// The scene's shortcuts grow a button in to 0.8 after `delay` seconds.
void popIn(TweenShortcuts& shortcuts, const char* name, float delay) {
  shortcuts.Scales(name, 0.8f, 0.8f, 0.7f, delay, "easeOutElastic", "", nullptr);
}
}  // namespace

void Final::start() {
  scene_camera::setAspect();
  const GameManager& gm = GameManager::Instance();
  truck_looks::dress("colortruck", truck_looks::kBody, gm.truck_bodycolor);
  truck_looks::dress("Tanker", truck_looks::kTanker, gm.truck_tanker);
  // The cargo box built at the chassis station stays on unless a tanker body took its place.
  truck_looks::dress("cargoBox", truck_looks::kCargoBox, gm.truck_bodycolor);
  if (plat::Object* box = plat::find("cargoBox"))
    box->setActive(!truck_looks::exists(truck_looks::kTanker, gm.truck_tanker));
  for (int i = 1; i <= 3; ++i)
    truck_looks::dress("Rim" + std::to_string(i), truck_looks::kRims, gm.truck_rim);
  truck_looks::dress("Sticker", truck_looks::kSticker, gm.truck_sticker);
  truck_looks::dress("Glass", truck_looks::kWindow, gm.truck_window);
  // Each incremental repeat goes on from where the last one ended, and linear easing keeps the
  // speed even, so the wheels roll without a jerk: 1080 degrees in 2 seconds is 1.5 turns a
  // second. A wheel missing from the scene is skipped.
  for (int n = 13; n <= 15; ++n)
    if (plat::Object* wheel = plat::find("part" + std::to_string(n) + "a"))
      plat::tweens()
          .rotateAdd(wheel, {0, 0, -1080}, 2)
          .ease(plat::Ease::Linear)
          .repeat(-1, plat::LoopKind::Incremental);
  truck_in_progress::end();
  // The braces fill the parked truck by position: body, window, sticker, rim, tanker, then the
  // local time.
  parked_trucks::park({gm.truck_bodycolor, gm.truck_window, gm.truck_sticker, gm.truck_rim,
                       gm.truck_tanker, localNow()});
  // Shortcuts already on the object are reused, and added only when there are none.
  auto* shortcuts = object().get<TweenShortcuts>();
  if (!shortcuts) shortcuts = object().add<TweenShortcuts>();
  popIn(*shortcuts, "home", 0.1f);
  popIn(*shortcuts, "replay", 0.3f);
  // the fanfare and the cheers greet the finished truck
  SoundController::Inst().SoundPlaying("fanfare");
  SoundController::Inst().SoundPlaying("cheer");
  // Without an ad service the showcase simply runs with no banner.
  if (auto* ads = MobAdsNetwork::instance) ads->showBanner();
}

void Final::home() {
  GameManager::Instance().resetTruckChoices();
  plat::loadScene("Main");
}

void Final::replay() {
  GameManager::Instance().resetTruckChoices();
  plat::loadScene("TruckSide");
}
