/*
 * Keeps one music source sounding across scene loads. The first copy to wake becomes the shared
 * instance and records its source's volume; a later copy passes on its clip and destroys its
 * object, so a scene that names the tune already playing does not restart it. Ducking scales the
 * recorded volume, so repeated calls do not add up.
 */
#include "audio/BgSoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

BgSoundController* BgSoundController::instance = nullptr;

PLAT_DEFINE_TYPE(BgSoundController, (void)t)

namespace {
// The tune that plays, for the dump and scripts: its path, or "" while the music is silent.
const bool registered = [] {
  plat::stateRegistry().add("BgSoundController.tune", []() -> nlohmann::json {
    auto* bg = BgSoundController::Instance();
    auto* music = bg ? bg->object().get<plat::AudioSource>() : nullptr;
    return music && music->clip && music->isPlaying() ? music->clip->path : "";
  });
  return true;
}();
}  // namespace

void BgSoundController::PlayTune(const plat::AudioClip& clip) {
  auto* music = object().get<plat::AudioSource>();
  if (!clip || !music || (music->clip == clip && music->isPlaying())) return;
  music->clip = clip;
  music->play();
}

void BgSoundController::duck(bool on) {
  if (auto* music = object().get<plat::AudioSource>())
    music->setVolume(on ? volume_ * kDucked : volume_);
}

void BgSoundController::awake() {
  if (instance && instance != this) {
    if (auto* tune = object().get<plat::AudioSource>()) instance->PlayTune(tune->clip);
    object().destroy();
    return;
  }
  instance = this;
  if (auto* music = object().get<plat::AudioSource>()) volume_ = music->volume;
  object().keepAcrossScenes();
}

void BgSoundController::onDestroy() {
  // A discarded copy is destroyed too and must not clear the surviving instance.
  if (instance == this) instance = nullptr;
}
