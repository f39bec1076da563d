/*
 * Turns a component's play calls into voices of the World's audio device and keeps them so that
 * they can be ended later. play owns a single voice that the next play replaces, while one-shots
 * collect in a list that is pruned whenever another is added. Whether a voice sounds is judged by
 * its end time on the real-time clock, so the answer needs no sound device.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

namespace {

double now() {
  return World::current().time.realTime;
}

// What sounds now, for the dump: every source's played clip and one-shots.
nlohmann::json soundingNow() {
  nlohmann::json out = nlohmann::json::array();
  if (!World::exists()) return out;
  for (auto& o : World::current().objects()) {
    for (auto& c : o->components()) {
      auto* s = dynamic_cast<const AudioSource*>(c.get());
      if (!s || c->removed()) continue;
      if (s->isPlaying() || s->oneShotsSounding() > 0)
        out.push_back({{"object", o->path()},
                       {"clip", s->isPlaying() && s->clip ? s->clip->path : ""},
                       {"oneShots", s->oneShotsSounding()}});
    }
  }
  return out;
}

const bool registered = [] {
  stateRegistry().add("AudioSource.sounding", soundingNow);
  return true;
}();

}  // namespace

PLAT_DEFINE_TYPE(AudioSource, t.field("clip", &AudioSource::clip)
                                  .within("volume", &AudioSource::volume, limits::kVolume)
                                  .field("loop", &AudioSource::loop)
                                  .field("playOnAwake", &AudioSource::playOnAwake))

void AudioSource::play() {
  AudioDevice& device = audioDevice();
  // The old voice must end before played_ is overwritten, or an endless loop would go on with no
  // handle left to stop it.
  device.halt(played_);
  played_ = device.start(clip, volume, loop);
}

void AudioSource::setVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  audioDevice().setVolume(played_, volume);
}

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
  if (!c) return;
  forgetEndedOneShots();
  // The product is fixed at the start: volume 0.5 with scale 0.5 plays at 0.25, whatever setVolume
  // does later.
  oneShots_.push_back(audioDevice().start(c, volume * volumeScale, false));
}

void AudioSource::stop() {
  AudioDevice& device = audioDevice();
  device.halt(played_);
  // Some of these may have ended already; halt leaves a slot alone if another voice has taken it.
  for (Voice& v : oneShots_) device.halt(v);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return played_.sounding(now());
}

int AudioSource::oneShotsSounding() const {
  double t = now();
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                        [t](const Voice& v) { return v.sounding(t); }));
}

void AudioSource::forgetEndedOneShots() {
  double t = now();
  std::erase_if(oneShots_, [t](const Voice& v) { return !v.sounding(t); });
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onDestroy() {
  stop();
}

}  // namespace plat
