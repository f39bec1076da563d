/*
 * Works out the scale at which a canvas's reference area fits whole on the screen.
 */
#include "platform/render/Canvas.h"

#include <algorithm>

namespace plat {

PLAT_DEFINE_TYPE(Canvas, t.field("order", &Canvas::order).field("reference", &Canvas::reference))

float Canvas::scaleFor(int screenW, int screenH) const {
  float rw = std::max(reference.x, reference.y), rh = std::min(reference.x, reference.y);
  // Reference 1920x1080 on a 540x960 screen: the sides swap, giving min(540/1080, 960/1920) = 0.5.
  if (screenH > screenW) std::swap(rw, rh);
  if (rw <= 0 || rh <= 0) return 1;
  return std::min(static_cast<float>(screenW) / rw, static_cast<float>(screenH) / rh);
}

}  // namespace plat
