/*
 * Plays a station's sounds through two sources, so that effects can overlap while a loop runs on
 * its own. Random sounds are drawn from lists and go out through PlayEffect; cheer-ups first ask
 * VoiceGuide, which keeps voices from talking over each other.
 */
#include "audio/SoundManager.h"

#include "audio/VoiceGuide.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Particles.h"

SoundManager* SoundManager::instance = nullptr;

PLAT_DEFINE_TYPE(SoundManager, t.field("effectSource", &SoundManager::effectSource)
                                   .field("loopSource", &SoundManager::loopSource)
                                   .field("whistle", &SoundManager::whistle)
                                   .field("miss", &SoundManager::miss)
                                   .field("watersound", &SoundManager::watersound)
                                   .field("spark", &SoundManager::spark)
                                   .field("crane", &SoundManager::crane)
                                   .field("arrayOfCheerUps", &SoundManager::arrayOfCheerUps)
                                   .field("arrayRandomSounds", &SoundManager::arrayRandomSounds)
                                   .field("arrayPS", &SoundManager::arrayPS)
                                   .field("LetsPlay", &SoundManager::LetsPlay)
                                   .field("LetsGetCreative", &SoundManager::LetsGetCreative))

void SoundManager::awake() {
  instance = this;
}

void SoundManager::onDestroy() {
  // A newer manager may already have taken over instance, and destroying the older one must leave
  // it in place.
  if (instance == this) instance = nullptr;
}

void SoundManager::PlayEffect(const plat::AudioClip& clip) {
  if (effectSource && clip) effectSource->playOneShot(clip);
}

void SoundManager::PlayLoop(const plat::AudioClip& clip) {
  if (!loopSource) return;
  loopSource->stop();
  // Unlike PlayEffect, an empty clip is not filtered out, so it still ends the previous loop.
  // Repetition depends on the source's own loop setting, which is not set here.
  loopSource->clip = clip;
  loopSource->play();
}

void SoundManager::StopLoop() {
  if (!loopSource) return;
  loopSource->stop();
  loopSource->clip = nullptr;
}

namespace {
// A uniform draw from the list; none from an empty list rather than reading past it.
const plat::AudioClip* draw(const std::vector<plat::AudioClip>& list) {
  if (list.empty()) return nullptr;
  // Relies on an exclusive upper bound: with three clips the index must be 0, 1 or 2. The pointer
  // is valid only while the list is unchanged.
  return &list[plat::random().range(0, static_cast<int>(list.size()))];
}
}  // namespace

void SoundManager::PlayCheerUp() {
  // cheerUp is more than a question: it stops a speaking line and reserves the clip's length, so
  // it is called only once a clip has been drawn.
  if (const plat::AudioClip* clip = draw(arrayOfCheerUps); clip && VoiceGuide::cheerUp(*clip))
    PlayEffect(*clip);
}
void SoundManager::PlayRandomSound() {
  if (const plat::AudioClip* clip = draw(arrayRandomSounds)) PlayEffect(*clip);
}
