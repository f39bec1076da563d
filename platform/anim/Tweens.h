#pragma once
#include "platform/core/World.h"

namespace plat {

// Object tweens and hash-table tweens; advanced once per frame by the loop.
class Tweens : public Service {
 public:
  void advance(float dt);
};

inline Tweens& tweens() { return World::current().service<Tweens>(); }

}  // namespace plat
