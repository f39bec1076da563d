#pragma once
#include "shell/base/Autoplay.h"

// Plays the paint station like a child who always does the right thing: presses "on", picks
// a colour (drawn from the seeded random generator, so each run with --seed N is the same),
// sweeps the spray machine to and fro under the truck until the body is painted,
// then presses "next".
class PaintAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override;
  // The spray machine while it may be dragged: it stays where it is let go.
  std::vector<autoplay::Part> parts() const override;

 private:
  bool sweep(AutoplayFinger& f);
  float direction_ = 1;
  int colour_ = 0;  // the colour this visit paints, drawn at the first choice
};
