#pragma once
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Type.h"

// Blinks the object's sprite off and on at random intervals of up to one second, for as long
// as the object lives.
class BlinkEffect : public plat::Component {
  PLAT_COMPONENT(BlinkEffect)
 public:
  float time = 0;  // length of the current wait, in seconds

  void start() override;

 private:
  plat::Routine blink();
};
