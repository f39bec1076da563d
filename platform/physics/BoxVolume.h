#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// A box-shaped volume on its object: the touch area that finger events come through, and,
// in trigger mode, a trigger volume of the physics step. `center` and `size` are in the
// object's space; the box is scaled by the object's world scale and turned with its rotation
// about z. Disabled volumes take no part in ray tests or triggers. A volume added with a zero
// size takes the size of the object's sprite (depth 0.2). Volumes and bodies make themselves
// known to the world's Volumes list when they wake.
class BoxVolume : public Component {
  PLAT_COMPONENT(BoxVolume)
 public:
  Vec3 center;
  Vec3 size;
  bool isTrigger = false;

  void awake() override;
};

// Marks an object as a physics body: a trigger pair needs an enabled Body on the object of
// at least one of its two volumes. Bodies do not move by themselves.
class Body : public Component {
  PLAT_COMPONENT(Body)
 public:
  bool kinematic = true;

  void awake() override;
};

}  // namespace plat
