#pragma once
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

// A box-shaped volume on its object: the touch area that finger events come through, and,
// in trigger mode, a trigger volume of the physics step. `center` and `size` are in the
// object's space; the box is scaled by the object's world scale and turned with its rotation
// about z. Disabled volumes take no part in ray tests or triggers. A volume added with a zero
// size takes the size of the object's sprite (depth 0.2).
class BoxVolume : public Component {
  PLAT_COMPONENT(BoxVolume)
 public:
  Vec3 center;
  Vec3 size;
  bool isTrigger = false;

  void awake() override;
};

// Marks an object as a physics body: trigger pairs need one on at least one side.
class Body : public Component {
  PLAT_COMPONENT(Body)
 public:
  bool kinematic = true;
};

}  // namespace plat
