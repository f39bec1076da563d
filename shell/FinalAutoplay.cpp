#include "platform/core/World.h"
#include "shell/base/Autoplay.h"

// Plays the showcase: looks at the finished truck for a while, then goes on. The demo builds
// truck after truck: after every other one it goes home to the title menu, after the others
// it starts a new truck at once.
class FinalAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& f) override {
    if (!admired_) {
      admired_ = true;
      rest(kAdmire);
      return;
    }
    const char* way = laps_ % 2 == 0 ? "replay" : "home";
    if (plat::Object* b = autoplay::readyButton(way)) {
      ++laps_;
      f.tap(autoplay::touchPoint(*b));
      rest(1);
    }
  }

 private:
  static constexpr float kAdmire = 3;  // seconds spent looking at the truck
  static int laps_;                    // showcases played through in this run
  bool admired_ = false;
};

int FinalAutoplay::laps_ = 0;

AUTOPLAY_SCENE("Final", FinalAutoplay)
