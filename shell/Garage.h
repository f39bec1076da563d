#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The garage of finished trucks, on the scene object "Garage": parks every truck the
// showcase presented in the bays "spot1".."spot15" (three pages of five, paged by the
// carousel `Sel`), each dressed from its choices like the showcase does; an empty garage shows
// "emptyHint". A touch on a truck honks and turns its wheels; "home" goes back to the title.
// The lift's down arrow ("NextBtn") shows only while a level below the one shown holds a truck.
class Garage : public plat::Component {
  PLAT_COMPONENT(Garage)
 public:
  plat::Handle<plat::Object> emptyHint;  // shown when no truck is parked
  int baysPerLevel = 1;                  // bays a level of the car park holds (the scene's)

  void start() override;
  void update() override;

 private:
  void home();

  int parked = 0;                        // trucks parked, in the bays from spot1 on
  plat::Handle<plat::Object> downArrow;  // "NextBtn", kept while it is hidden
};

// On each parked truck ("truck<k>"): a touch honks and spins its wheels once.
class ParkedTruck : public plat::Component {
  PLAT_COMPONENT(ParkedTruck)
 public:
  void onFingerDown() override;
  // A honk is over at the touch: the finger holds nothing, and a new finger may play.
  bool holdsFinger() const override { return false; }
};
