#pragma once
#include <string>

#include "shell/Autoplay.h"

// Plays the engine station like a child who always does the right thing: drags each offered
// part onto its outline and the bottle into its drop zone, lets a grown-up's answer close the
// rating popup and the rate-us box ("not now", "no"), and presses "next". It looks at the
// scene every frame and touches only the input.
class EngineAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override;

 private:
  // Taps the first ready button among the grown-ups' answers; true when it did.
  bool answerGrownUps(AutoplayFinger& f);
  bool dragOffered(AutoplayFinger& f);
  bool pressNext(AutoplayFinger& f);

  std::string held_;  // the object the finger carries, "" for none
};
