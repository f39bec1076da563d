#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Moves its object every frame by (speed.x * direction.x, speed.y * direction.y, 0) units per
// second along the object's own axes, without end: with the defaults it drifts left at 3 units
// per second (right when it is turned by 180 degrees).
class ScrollScript : public plat::Component {
  PLAT_COMPONENT(ScrollScript)
 public:
  plat::Vec2 speed{3, 0};       // units per second, per axis
  plat::Vec2 direction{-1, 0};  // sign or weight per axis

  void update() override;
};
