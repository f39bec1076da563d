#pragma once
#include "platform/core/TypeBuilder.h"
#include "stations/common/DragGrip.h"

// The example station's part drag: while held the part follows the finger above everything
// and its outline shows at half opacity; the moment it comes within 0.5 of its outline it is
// placed. A release short of the outline puts it back, wiggling again.
class example_drag : public plat::Component {
  PLAT_COMPONENT(example_drag)
 public:
  station::DragGrip grip;

  // Half the side of the square around the outline in which the part counts as placed.
  static constexpr float kReach = 0.5f;

  void awake() override;
  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;
};
