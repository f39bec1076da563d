#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "stations/common/DragGrip.h"
#include "stations/common/DragNotifications.h"

// The robotic arm's drag: the object follows the finger at depth 0 and jumps back to where
// the finger picked it up when it is released. Adding it gives the object a touch area.
class Drag : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(Drag)
 public:
  // pos: world position at the latest finger-down; a release returns there.
  station::DragGrip grip;

  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;
};
