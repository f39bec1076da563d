#pragma once
#include "platform/core/TypeBuilder.h"

// Marks the background-music object. The first one to wake keeps playing for the whole run
// (its object survives scene loads); later copies remove themselves.
class BgSoundController : public plat::Component {
  PLAT_COMPONENT(BgSoundController)
 public:
  // The music, a run-long singleton: the first copy to wake, null before that and again once
  // it is destroyed (at the end of the World).
  static BgSoundController* Instance() { return instance; }
  void awake() override;
  void onDestroy() override;

 private:
  static BgSoundController* instance;
};
