#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// A rectangular mask area on its object, never drawn itself. Sprites whose maskInteraction is
// VisibleInsideMask show only inside the union of the enabled masks of their layer (the world,
// or their canvas); VisibleOutsideMask shows them only outside it. The rectangle is `size`
// world units around `center` (object space), moved, scaled and turned with the object; a
// turned mask clips to its screen-aligned bounding box.
class SpriteMask final : public Component {
  PLAT_COMPONENT(SpriteMask)
 public:
  Vec2 center{0, 0};
  Vec2 size{1, 1};

  // The mask's four corners in world space, counter-clockwise from bottom-left.
  void worldCorners(Vec3 out[4]) const;
};

}  // namespace plat
