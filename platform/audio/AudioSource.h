#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace plat {

// Plays clips on its object. `play` plays `clip` (looping if `loop`), replacing what this
// source played; `playOneShot` overlaps without cutting anything, its own earlier one-shots
// included; `stop` ends both. Disabling or destroying the source stops it; with
// `playOnAwake` it plays `clip` each time it is enabled. Timing follows the real-time clock.
class AudioSource : public Component {
  PLAT_COMPONENT(AudioSource)
 public:
  AudioClip clip;
  float volume = 1;  // 0..1, taken when a sound starts
  bool loop = false;
  bool playOnAwake = false;

  void play();
  // Sets `volume` and glides the clip `play` started to it (its one-shots keep theirs).
  void setVolume(float v);
  void playOneShot(const AudioClip& c, float volumeScale = 1);
  void stop();
  // True while `play`'s clip sounds: for the clip's length, or endlessly when looping.
  // One-shots do not count.
  bool isPlaying() const;
  // One-shots of this source still sounding.
  int oneShotsSounding() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void forgetEndedOneShots();
  Voice played_;
  std::vector<Voice> oneShots_;
};

}  // namespace plat
