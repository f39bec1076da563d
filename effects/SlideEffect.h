#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Type.h"

// A one-off turn of its object about one axis, started by a caller with slideEffect; the
// component removes itself afterwards (the turn runs on). `isSlideEffectDone` is shared by all
// instances: false from the start of a slide until its turn completes.
class SlideEffect : public plat::Component {
  PLAT_COMPONENT(SlideEffect)
 public:
  SlideEffect() = default;
  SlideEffect(float angle, float time, float speed, std::string axis);

  float angle = 0;
  float time = 0;
  float speed = 0;
  std::string axis = "z";
  static bool isSlideEffectDone;

  // Waits 0.5 s, turns the `axis` angle ("x", "y" or "z") to `angle` with the duration and
  // speed given, then after `time` seconds removes this component.
  void slideEffect(float angle, float time, float speed, const std::string& axis);
  // slideEffect with this component's own angle, time, speed and axis: what a scene binds to
  // start the slide (a message carries no arguments).
  void slide();
  // Completion of the turn (called by name).
  void rotateDone();

 private:
  plat::Routine run(float angle, float time, float speed, std::string axis);
};
