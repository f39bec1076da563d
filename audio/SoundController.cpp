/*
 * Finds a scene object by name and starts or stops its audio source; a missing object or source is
 * ignored.
 */
#include "audio/SoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

SoundController* SoundController::inst = nullptr;

PLAT_DEFINE_TYPE(SoundController, (void)t)

SoundController& SoundController::Inst() {
  if (!inst) plat::World::current().create("SoundController")->add<SoundController>();
  // Needs awake to have set inst by the time add returns.
  return *inst;
}

void SoundController::awake() {
  inst = this;
}

void SoundController::onDestroy() {
  if (inst == this) inst = nullptr;
}

void SoundController::SoundPlaying(const std::string& SName) {
  plat::Object* o = plat::find(SName);
  auto* src = o ? o->get<plat::AudioSource>() : nullptr;
  // Leaves a sounding source alone, so repeated calls do not restart it.
  if (src && !src->isPlaying()) src->play();
}

void SoundController::SoundStop(const std::string& SName) {
  plat::Object* o = plat::find(SName);
  auto* src = o ? o->get<plat::AudioSource>() : nullptr;
  if (src && src->isPlaying()) src->stop();
}
