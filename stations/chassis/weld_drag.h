#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "stations/common/DragGrip.h"
#include "stations/common/DragNotifications.h"

// The welding torch's drag, attached for each seam: while the finger holds the torch it
// follows the finger at depth 0, the seam's hint arrow shows, the flare plays and the spark
// sound loops. A release puts the torch back where it was when this component started.
// Adding it gives the torch a touch area.
class weld_drag : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(weld_drag)
 public:
  // pos and sort_ord: the torch's world position and sprite order when the component
  // started.
  station::DragGrip grip;

  void awake() override;
  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;
};
