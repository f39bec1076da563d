#pragma once
#include "shell/Autoplay.h"

// Plays the paint station like a child who always does the right thing: presses "on", picks
// a colour, sweeps the spray machine to and fro under the truck until the body is painted,
// then presses "next".
class PaintAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override;

 private:
  bool sweep(AutoplayFinger& f);
  float direction_ = 1;
};
