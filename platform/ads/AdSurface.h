#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// The components of the ad network's screen objects.

// On the root object "ads": runs the ad network's step each frame.
class AdPump : public Component {
  PLAT_COMPONENT(AdPump)
 public:
  void update() override;
};

// On a drawn ad (with its touch area): reports a finger lifted on it to the ad network.
class AdTouch : public Component {
  PLAT_COMPONENT(AdTouch)
 public:
  enum Part { Body = 0, Close = 1 };
  int part = Body;  // a Part value
  void onFingerUp() override;
};

}  // namespace plat
