/*
 * Registers the mask's rectangle and gives its corners in world space, from which the renderer
 * builds clip areas.
 */
#include "platform/render/SpriteMask.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

PLAT_DEFINE_TYPE(SpriteMask, t.within("center", &SpriteMask::center, limits::kPosition)
                                 .within("size", &SpriteMask::size, limits::kSize))

void SpriteMask::worldCorners(Vec3 out[4]) const {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec3 local[4] = {{center.x - hx, center.y - hy, 0},
                         {center.x + hx, center.y - hy, 0},
                         {center.x + hx, center.y + hy, 0},
                         {center.x - hx, center.y + hy, 0}};
  // The corners are transformed one by one, so a turned object gives a turned rectangle here;
  // boxing it is left to the caller.
  for (int i = 0; i < 4; ++i) out[i] = object().transformPoint(local[i]);
}

}  // namespace plat
