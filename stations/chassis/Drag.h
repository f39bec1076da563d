#pragma once
#include "platform/core/TypeBuilder.h"
#include "stations/chassis/DragNotifications.h"

// The robotic arm's drag: the object follows the finger at depth 0 and jumps back to where
// the finger picked it up when it is released. Adding it gives the object a touch area.
class Drag : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(Drag)
 public:
  plat::Vec3 pos;  // world position at the latest finger-down; a release returns there

  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;

 private:
  plat::Vec3 screenPoint;  // only its depth (0) is used
  plat::Vec3 offset;       // object position minus the finger's world point at finger-down
};
