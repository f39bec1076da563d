#pragma once
#include "shell/base/Autoplay.h"

class Decor;

// Plays the decoration station like a child who always does the right thing, each choice
// drawn from the seeded random generator: waits out the loading screen, then looks at what is
// still missing (windows, a sticker, a tanker, rims once the tanker is on, a turn of the page
// switch) and takes it from the page that shows, or turns the page to the one that holds it;
// when nothing is missing it presses "next". It reads the station's state every frame, so it
// finishes from any page and any choices a finger left. It finds buttons by the message they
// send, so the scene may name and place them as it likes.
class DecorAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override;

 private:
  // Presses the ready button sending `op` with `number`; true when it did.
  bool press(AutoplayFinger& f, const char* op, int number = 0);
  // Picks the choice `op` when the page that shows offers it; true when it did.
  bool pick(AutoplayFinger& f, const char* op, int count);
  // Whether the rail is bringing a tanker (its buttons wait for it).
  static bool tankerOnTheWay();

  bool window_ = false;  // this visit has picked windows
};
