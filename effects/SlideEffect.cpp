/*
 * Runs a delayed turn as a routine: it lowers a shared flag, waits, hands the rotation to a tween
 * and later removes the component. The tween reports its end by calling rotateDone by name on the
 * same object, which raises the flag again.
 */
#include "effects/SlideEffect.h"

#include "platform/anim/HashTween.h"
#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

bool SlideEffect::isSlideEffectDone = true;

PLAT_DEFINE_TYPE(SlideEffect, t.field("angle", &SlideEffect::angle)
                                  .field("time", &SlideEffect::time)
                                  .field("speed", &SlideEffect::speed)
                                  .field("axis", &SlideEffect::axis)
                                  .op("slide", &SlideEffect::slide)
                                  .op("rotateDone", &SlideEffect::rotateDone)
                                  .state("isSlideEffectDone", &SlideEffect::isSlideEffectDone))

SlideEffect::SlideEffect(float a, float t, float s, std::string ax)
    : angle(a), time(t), speed(s), axis(std::move(ax)) {}

void SlideEffect::slideEffect(float a, float t, float s, const std::string& ax) {
  startRoutine(run(a, t, s, ax));
}

void SlideEffect::slide() {
  slideEffect(angle, time, speed, axis);
}

void SlideEffect::rotateDone() {
  isSlideEffectDone = true;
}

// The axis is taken by value because the routine outlives the caller's string across its waits.
plat::Routine SlideEffect::run(float a, float t, float s, std::string ax) {
  isSlideEffectDone = false;
  co_await plat::waitSeconds(0.5);
  plat::HashTween::rotateTo(&object(), {{ax, a},
                                        {"time", t},
                                        {"speed", s},
                                        {"oncomplete", "rotateDone"},
                                        {"oncompletetarget", &object()}});
  // Counted from the start of the turn: with t = 2 the component goes about 2.5 s after the slide
  // began.
  co_await plat::waitSeconds(t);
  remove();
}
