#pragma once
#include <functional>
#include <string>

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"

namespace plat {
class Object;
}  // namespace plat

// The moves every station makes with its scene objects.
namespace station {

// A local-move tween of the active object `name` to `to`, when it exists; `then` runs when
// the tween completes.
void slide(const std::string& name, plat::Vec3 to, float seconds, float delay, plat::Ease ease,
           std::function<void()> then = {});
// The sign of the one part that may be used now: an endless linear turn that adds `degrees`
// about the object's own z in 0.2 s, each repetition restarting from the starting rotation.
void wiggle(plat::Object* o, float degrees = 5);

}  // namespace station
