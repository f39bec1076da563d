// The title menu's demo play: confirm the grown-ups' notice if it is up, close the privacy
// information if someone opened it, then press play.
#include "platform/core/World.h"
#include "shell/base/Autoplay.h"

namespace {

class MainPlayer : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override {
    if (!started_) {
      started_ = true;
      rest(1.0f);  // look at the menu first
      return;
    }
    for (const char* name : {"privacyOk", "privacyInfoOk", "Play"}) {
      if (plat::Object* b = autoplay::readyButton(name)) {
        finger.tap(autoplay::touchPoint(*b));
        rest(1.5f);
        return;
      }
    }
  }

 private:
  bool started_ = false;
};

}  // namespace

AUTOPLAY_SCENE("Main", MainPlayer)
