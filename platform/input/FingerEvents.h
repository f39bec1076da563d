#pragma once
#include "platform/core/World.h"

namespace plat {

// Delivers finger-down, drag and release to the components of the touch area under the
// primary pointer.
class FingerEvents : public Service {
 public:
  void dispatch();
};

}  // namespace plat
