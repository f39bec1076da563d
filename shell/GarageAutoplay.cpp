// The garage's demo play: looks at the parked trucks, honks one that shows, then goes home.
#include "platform/core/World.h"
#include "platform/view/Screen.h"
#include "platform/view/ScreenPoint.h"
#include "shell/Garage.h"
#include "shell/base/Autoplay.h"

namespace {

// The first parked truck that shows on the screen, or nullptr.
plat::Object* truckInSight() {
  auto& s = plat::screen();
  for (auto& o : plat::World::current().objects()) {
    plat::Vec2 p;
    if (o->get<ParkedTruck>() && o->activeInHierarchy() && plat::screenPointOf(*o, {}, p) &&
        p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(s.width) &&
        p.y < static_cast<float>(s.height))
      return o.get();
  }
  return nullptr;
}

class GarageAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& f) override {
    if (!looked_) {
      looked_ = true;
      rest(kLook);
      return;
    }
    if (!honked_) {
      honked_ = true;
      if (plat::Object* truck = truckInSight()) {
        f.tap(autoplay::touchPoint(*truck));
        rest(kLook);
        return;
      }
    }
    if (plat::Object* home = autoplay::readyButton("home")) {
      f.tap(autoplay::touchPoint(*home));
      rest(1);
    }
  }

 private:
  static constexpr float kLook = 1.5f;  // seconds spent looking at the trucks
  bool looked_ = false, honked_ = false;
};

}  // namespace

AUTOPLAY_SCENE("Garage", GarageAutoplay)
