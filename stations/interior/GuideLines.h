#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Indicator marks of the interior station: each moves its own object in a straight line to a
// fixed world point (its kTarget) in 1 s, linear, and jumps back to run again, for as long as
// it lives. The target's z is 0. The guide art is drawn towards these targets.

class line1indicating : public plat::Component {
  PLAT_COMPONENT(line1indicating)
 public:
  static constexpr plat::Vec3 kTarget{1.89f, -0.6f, 0};
  void start() override;
};

class line2indicating : public plat::Component {
  PLAT_COMPONENT(line2indicating)
 public:
  static constexpr plat::Vec3 kTarget{1.07f, -0.7f, 0};
  void start() override;
};

// Runs across to x kTargetX at its own height when the scene starts.
class line3indicating : public plat::Component {
  PLAT_COMPONENT(line3indicating)
 public:
  static constexpr float kTargetX = 1.16f;
  void start() override;
};
