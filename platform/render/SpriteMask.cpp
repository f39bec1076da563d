#include "platform/render/SpriteMask.h"

namespace plat {

PLAT_DEFINE_TYPE(SpriteMask,
                 t.field("center", &SpriteMask::center).field("size", &SpriteMask::size))

void SpriteMask::worldCorners(Vec3 out[4]) const {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec3 local[4] = {{center.x - hx, center.y - hy, 0},
                         {center.x + hx, center.y - hy, 0},
                         {center.x + hx, center.y + hy, 0},
                         {center.x - hx, center.y + hy, 0}};
  for (int i = 0; i < 4; ++i) out[i] = object().transformPoint(local[i]);
}

}  // namespace plat
