#pragma once
#include "platform/core/TypeBuilder.h"
#include "stations/chassis/DragNotifications.h"

// The welding torch's drag, attached for each seam: while the finger holds the torch it
// follows the finger at depth 0, the seam's hint arrow shows, the flare plays and the spark
// sound loops. A release puts the torch back where it was when this component started.
// Adding it gives the torch a touch area.
class weld_drag : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(weld_drag)
 public:
  plat::Vec3 pos;    // the torch's world position when the component started
  int sort_ord = 0;  // the torch sprite's sorting order then

  void awake() override;
  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;

 private:
  plat::Vec3 screenPoint;  // only its depth (0) is used
  plat::Vec3 offset;       // torch position minus the finger's world point at finger-down
};
