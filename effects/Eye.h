#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The pupil of an eye: leans towards the finger, never more than 0.1 units from where it
// rested when the scene started.
class Eye : public plat::Component {
  PLAT_COMPONENT(Eye)
 public:
  plat::Vec3 lensOriginalPlace;

  void start() override;
  void update() override;
};
