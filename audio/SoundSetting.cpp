/*
 * Writes the preference first, then derives the master volume by reading it back, so both entry
 * points share one rule.
 */
#include "audio/SoundSetting.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "shell/base/PrefKeys.h"

bool soundOn() {
  return plat::prefs().getInt(PrefKeys::SoundOn, 1) != 0;
}

void setSoundOn(bool on) {
  plat::prefs().setInt(PrefKeys::SoundOn, on ? 1 : 0);
  applySoundSetting();
}

void applySoundSetting() {
  plat::audioDevice().setMasterVolume(soundOn() ? 1.0f : 0.0f);
}
