#pragma once
#include "platform/anim/TweenArgs.h"
#include "platform/anim/Tweens.h"

namespace plat {

// Tweens configured by named settings, for effects that issue one tween and let it run:
//   HashTween::moveTo(objs, {{"y", objs->position().y + 5}, {"time", 0.5f},
//                            {"easetype", "easeOutElastic"}, {"oncomplete", "nextBtnfalse"},
//                            {"oncompletetarget", &object()}});
// They are object tweens (Tweens.h): advanced at the same point of the frame, paused and
// restarted with the other tweens that move, turn or scale their object, dropped with it.
//
// Settings (names in any case):
//   x, y, z           target of one axis; axes not given keep the value they have meanwhile
//   position / scale / rotation   the whole target of moveTo / scaleTo / rotateTo
//   time              duration in seconds; default 1
//   speed             units per second (degrees per second for rotateTo); when given it wins
//                     over time: duration = distance between start and target / speed, taken
//                     when the tween starts
//   delay             seconds before the tween starts (start values are read then); default 0
//   easetype          an ease name as easeFromName reads it ("easeOutElastic", "linear",
//                     "spring", ...); default "easeOutExpo"; an unknown name is logged
//   looptype          "none" (default); "loop" (or "restart"): back to the start after each
//                     pass; "pingPong": there and back; both loop without end
//   islocal           moveTo / rotateTo in local position / rotation; default false (world);
//                     scaleTo always works on the local scale
//   oncomplete        operation called by name (Object::sendMessage) when the tween ends;
//                     looping tweens never end
//   oncompletetarget  the object that receives it; default the tweened object
//
// rotateTo reads each start angle given a target in [0, 360) and applies the angle rule: a
// target more than half a turn below the start is raised by one full turn, one more than half
// a turn above is lowered by one (once, however far away it is). When it ends, the angles it
// turned are wrapped into (-180, 180].
class HashTween {
 public:
  static constexpr float kDefaultTime = 1;
  static constexpr Ease kDefaultEase = Ease::OutExpo;

  static Tween& moveTo(Object* o, const TweenArgs& args);
  static Tween& scaleTo(Object* o, const TweenArgs& args);
  static Tween& rotateTo(Object* o, const TweenArgs& args);

 private:
  static Tween& make(Tween::Kind kind, const char* whole, Object* o, const TweenArgs& args);
};

}  // namespace plat
