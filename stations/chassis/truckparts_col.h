#pragma once
#include "platform/core/Object.h"
#include "platform/core/Type.h"

// The socket on each outline part5a to part12a: when the robotic arm's trigger volume enters
// the outline's trigger volume, the part in turn fades off the arm, the outline fades in, and
// the controller sends the arm back. Then the socket removes itself, its body and its volume.
class truckparts_col : public plat::Component {
  PLAT_COMPONENT(truckparts_col)
 public:
  void onTriggerEnter(plat::BoxVolume& other) override;
};
