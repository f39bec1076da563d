#include "stations/common/TouchArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"

namespace station {

namespace {
float least(float local, float worldMin, float scale) {
  const float s = std::abs(scale);
  return s > 0 ? std::max(local, worldMin / s) : local;
}
}  // namespace

void fitTouchArea(plat::Object& o) {
  auto* area = o.get<plat::BoxVolume>();
  auto* sprite = o.get<plat::Sprite>();
  if (!area || !sprite) return;
  const plat::Bounds pic = sprite->localRect();
  const plat::Vec3 half = area->size * 0.5f;
  plat::Vec3 lo{std::min(pic.min.x, area->center.x - half.x),
                std::min(pic.min.y, area->center.y - half.y), 0};
  plat::Vec3 hi{std::max(pic.max.x, area->center.x + half.x),
                std::max(pic.max.y, area->center.y + half.y), 0};
  const plat::Camera* cam = plat::Camera::main();
  const float tenth = cam ? cam->size * 2 / 10 : 0;
  const plat::Vec3 scale = o.lossyScale();
  area->center = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, area->center.z};
  area->size = {least(hi.x - lo.x, tenth, scale.x), least(hi.y - lo.y, tenth, scale.y),
                std::max(area->size.z, 0.2f)};
}

}  // namespace station
