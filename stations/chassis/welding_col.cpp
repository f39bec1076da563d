/*
 * Burns a weld seam away while the torch tip touches it, then passes the turn on. Contact steps
 * lower the opacity of the seam that TruckSide::weldSpot names and keep flare and spark going;
 * leaving the seam stops both. The first contact that finds no opacity left runs finish, which
 * clears up and calls the controller.
 */
#include "stations/chassis/welding_col.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "stations/chassis/TruckSide.h"
#include "stations/chassis/weld_drag.h"
#include "stations/common/Controller.h"
#include "stations/common/DragGrip.h"
#include "stations/common/Effects.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"

PLAT_DEFINE_TYPE(welding_col, t.field("pos", &welding_col::pos))

namespace {
// Starts the spark loop unless it already sounds: a fresh start at every physics step would
// cut the sound off fifty times a second.
void keepSparkLooping() {
  SoundManager* sm = SoundManager::instance;
  if (!sm) return;
  plat::AudioSource* loop = sm->loopSource.get();
  if (loop && loop->isPlaying() && loop->clip == sm->spark) return;
  sm->PlayLoop(sm->spark);
}
}  // namespace

void welding_col::start() {
  pos = object().position();
}

void welding_col::onTriggerStay(plat::BoxVolume& other) {
  plat::log("Trigger " + object().name);
  if (other.object().name != "torch_col" || object().tag != "WeldPoint") return;
  plat::log("crack1*******");
  plat::Sprite* seam = station::spriteOf(station::numbered("weldline", TruckSide::weldSpot));
  if (!seam) return;
  // Starting from 1, the 143rd step leaves 1 - 143 * 0.007 = -0.001 and the 144th finishes the
  // seam, about 2.9 s of contact at fifty steps a second.
  const float a = seam->color.a;
  if (a > 0) {
    seam->color = {1, 1, 1, a - kFadePerStep};
    station::playEffectIfIdle("FlareMobile");
    keepSparkLooping();
    return;
  }
  finish();
}

void welding_col::finish() {
  // weldSpot still names this seam here, because torchDrag raises it only after its 0.5 s delay.
  station::setColor(station::spriteOf(station::numbered("Arrow", TruckSide::weldSpot)),
                    station::kClear);
  station::stopEffect("FlareMobile");
  station::playEffect("hit3");
  station::playCheerUp();
  if (auto* sm = SoundManager::instance) sm->StopLoop();
  object().setPosition(pos);
  remove();
  if (auto* body = object().get<plat::Body>()) body->remove();
  if (auto* volume = object().get<plat::BoxVolume>()) volume->remove();
  // The finger may still be down, so the drag ends here; dragTorch attaches a new one for the next
  // seam.
  if (plat::Object* torch = plat::find("torch")) {
    if (auto* drag = torch->get<weld_drag>()) station::finishDrag(*drag);
  }
  if (TruckSide* ts = station::controller<TruckSide>()) ts->torchDrag();
}

void welding_col::onTriggerExit(plat::BoxVolume&) {
  station::stopEffect("FlareMobile");
  if (auto* sm = SoundManager::instance) sm->StopLoop();
}
