#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Sends `message` to `target` once, on the first frame its object shows at a scale above
// zero: a scene binds a step to something growing in (the engine station's rate-us gate to
// its next button) without the code calling that step itself.
class SendWhenShown : public plat::Component {
  PLAT_COMPONENT(SendWhenShown)
 public:
  plat::Handle<plat::Object> target;
  std::string message;
  bool sent = false;

  void update() override;
};
