#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/TypeBuilder.h"

// Marks the background-music object, which also carries the music's audio source. The first
// one to wake keeps playing for the whole run (its object survives scene loads). A scene asks
// for its tune by holding a copy whose audio source names the tune: the copy hands its clip
// to `PlayTune` of the first one and removes itself.
class BgSoundController : public plat::Component {
  PLAT_COMPONENT(BgSoundController)
 public:
  // The music, a run-long singleton: the first copy to wake, null before that and again once
  // it is destroyed (at the end of the World).
  static BgSoundController* Instance() { return instance; }
  // Makes `clip` the music: nothing changes when it already plays; otherwise the music source
  // switches to it and starts it from the beginning. No clip (or no source) changes nothing.
  void PlayTune(const plat::AudioClip& clip);
  // Lowers the music while a voice speaks, so a child hears the words, and raises it again.
  void duck(bool on);
  static constexpr float kDucked = 0.5f;  // -6 dB
  void awake() override;
  void onDestroy() override;

 private:
  static BgSoundController* instance;
  float volume_ = 1;  // the music's own volume, as the scene set it
};
