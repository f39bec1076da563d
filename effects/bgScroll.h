#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Slides its object along the world x axis at `scrollSpeed` and wraps it around every 19.2
// units: at running time t it stands at startPos.x + wrap(t * scrollSpeed, 19.2), at
// startPos.y and depth 0. The place depends on the running time alone, so it never drifts.
class bgScroll : public plat::Component {
  PLAT_COMPONENT(bgScroll)
 public:
  static constexpr float kWrapWidth = 19.2f;  // world units

  float scrollSpeed = -2;  // units per second along world x; fixed, not a scene setting
  plat::Vec2 startPos;     // the object's world x and y when it started

  void start() override;
  void update() override;
};
