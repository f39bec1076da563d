#pragma once
#include "platform/audio/AudioClip.h"

namespace plat {

// Plays clips on its object. `play` plays `clip` (looping if `loop`), replacing what this
// source played; `playOneShot` overlaps without cutting anything; `stop` ends both.
class AudioSource : public Component {
  PLAT_COMPONENT(AudioSource)
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;

  void play();
  void playOneShot(const AudioClip& c, float volumeScale = 1);
  void stop();
  // True while `play`'s clip sounds (for its length on the silent backend, or endlessly when
  // looping).
  bool isPlaying() const;

  void awake() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  int channel_ = -1;
  double endsAt_ = -1;  // real time when the played clip ends; -1 idle
};

}  // namespace plat
