#pragma once
#include "shell/Autoplay.h"

// Plays the decoration station like a child who always does the right thing, each choice
// drawn from the seeded random generator: waits out the loading screen, picks windows, turns
// to the stickers and picks one, turns to the tankers and picks one, waits for the rail to
// bring it, picks rims, and presses "next". It finds buttons by the message they send, so the
// scene may name and place them as it likes.
class DecorAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override;

 private:
  enum class Step { Window, ToStickers, Sticker, ToTankers, Tanker, Rims, Next };
  // Presses the ready button sending `op` with `number`; true when it did.
  bool press(AutoplayFinger& f, const char* op, int number = 0);

  Step step_ = Step::Window;
};
