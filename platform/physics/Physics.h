#pragma once
#include "platform/core/World.h"

namespace plat {

// Trigger contacts between box volumes, run at the fixed step.
class Physics : public Service {
 public:
  void fixedStep();
};

inline Physics& physics() {
  return World::current().service<Physics>();
}

}  // namespace plat
