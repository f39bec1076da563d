#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Indicator marks of the interior station: each moves its own object in a straight line to a
// fixed world point in 1 s, linear, and jumps back to run again, for as long as it lives.
// The target's z is 0.

// Runs to (1.89, -0.6, 0).
class line1indicating : public plat::Component {
  PLAT_COMPONENT(line1indicating)
 public:
  void start() override;
};

// Runs to (1.07, -0.7, 0).
class line2indicating : public plat::Component {
  PLAT_COMPONENT(line2indicating)
 public:
  void start() override;
};

// Runs across to x 1.16 at its own height when the scene starts.
class line3indicating : public plat::Component {
  PLAT_COMPONENT(line3indicating)
 public:
  void start() override;
};
