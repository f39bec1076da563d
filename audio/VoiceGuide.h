#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/TypeBuilder.h"

namespace plat {
class AudioSource;
}  // namespace plat

// Says what to do to a child who cannot read. Each station phase names its guide line, which
// is said at once and again whenever the child has done nothing (no finger down) for
// kIdleSeconds, at most kRepeats times in a row; a touch starts the count afresh. One voice
// at a time: a guide line waits for the voice that speaks to end, a cheer-up stops a line
// that speaks, and a cheer-up over another cheer-up is not played. Sits with its
// own audio source on the surviving object "VoiceGuide", made once for the run by startGame,
// so a line said as a scene ends ("Let's build a truck!") goes on into the next. While a voice
// speaks (a line or a cheer-up) the music is lowered.
class VoiceGuide : public plat::Component {
  PLAT_COMPONENT(VoiceGuide)
 public:
  // The one on the surviving object, or null before startGame made it.
  static VoiceGuide* instance;
  static constexpr float kIdleSeconds = 10;
  static constexpr int kRepeats = 3;

  // Makes `line` (a sound path, voice_lines) the current scene's guide line and says it, unless
  // it is the line already guiding (then only the idle count starts afresh). "" says nothing
  // more until the next line.
  static void guide(const std::string& line);
  // Says `line` once: at once over a guide line (it stops), after a cheer-up. Said as a scene
  // ends, it goes on into the next one.
  static void say(const std::string& line);
  // A cheer-up of `clip` is to sound; false when one still sounds (then it is not played).
  // A guide line that speaks stops.
  static bool cheerUp(const plat::AudioClip& clip);

  void awake() override;
  void update() override;
  void onDestroy() override;

  // What is said now ("" when silent) and the line that guides.
  const std::string& saying() const { return saying_; }
  const std::string& line() const { return line_; }

 private:
  bool voiceSounds() const;
  bool cheerUpSounds() const;
  // Says `path` now if no voice sounds, else after it (the latest wins).
  void speak(const std::string& path);
  // Says `path` now; a line of `scene` stops when the scene ends ("" goes on into the next).
  // By value: it may be the pending line it clears.
  void start(std::string path, std::string scene);
  plat::AudioSource* source();

  std::string line_, lineScene_;  // the guide line and the scene it guides
  std::string saying_, sayingScene_;
  std::string pending_, pendingScene_;  // a line waiting for a voice to end, and its scene
  double cheerUpEnds_ = 0;              // real time the cheer-up ends
  float idle_ = 0;
  int repeats_ = 0;
  bool ducking_ = false;  // the music is lowered under a voice
};
