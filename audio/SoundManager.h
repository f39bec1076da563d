#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/core/TypeBuilder.h"

namespace plat {
class AudioSource;
class Particles;
}  // namespace plat

// The station's sound service: one-shot effects that may overlap and one loop at a time.
// One per scene; the last one created is the one `instance` reaches.
class SoundManager : public plat::Component {
  PLAT_COMPONENT(SoundManager)
 public:
  static SoundManager* instance;

  plat::Handle<plat::AudioSource> effectSource;
  plat::Handle<plat::AudioSource> loopSource;
  plat::AudioClip whistle, watersound, spark, crane;
  plat::AudioClip miss;  // the soft answer to a try that did not work
  std::vector<plat::AudioClip> arrayOfCheerUps;
  std::vector<plat::AudioClip> arrayRandomSounds;
  std::vector<plat::Handle<plat::Particles>> arrayPS;
  plat::AudioClip LetsPlay, LetsGetCreative;

  // Plays `clip` once on the effect source without interrupting what sounds.
  void PlayEffect(const plat::AudioClip& clip);
  // Makes `clip` the loop and starts it, replacing the loop that played.
  void PlayLoop(const plat::AudioClip& clip);
  // Stops the loop and clears its clip.
  void StopLoop();

  // A cheer-up voice / a placement sound drawn at random from its list (nothing when the list
  // is empty). One voice at a time: a cheer-up stops a guide line that speaks and is not
  // played while another cheer-up sounds (VoiceGuide).
  void PlayCheerUp();
  void PlayRandomSound();

  void awake() override;
  void onDestroy() override;
};
