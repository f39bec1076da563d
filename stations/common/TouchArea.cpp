/*
 * Sizes touch boxes so that they cover what is seen and are never too small for a finger. Both
 * entry points build a box from sprite bounds, then raise each side to a tenth of the view, which
 * is a world length and so must be divided by the object's scale. fitTouchArea works in local
 * space throughout, while coverSprites gathers world bounds and converts them.
 */
#include "stations/common/TouchArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"

namespace station {

namespace {
// A world minimum of 1 at scale 0.5 needs 2 local units. The sign of a mirrored scale is dropped,
// and a zero scale keeps the local size instead of dividing by it.
float least(float local, float worldMin, float scale) {
  const float s = std::abs(scale);
  return s > 0 ? std::max(local, worldMin / s) : local;
}

float tenthOfView() {
  const plat::Camera* cam = plat::Camera::main();
  // The camera's size is half the visible height: 5 shows 10 units and gives 1. Without a camera
  // the 0 lets least keep the size it was given.
  return cam ? cam->size * 2 / 10 : 0;
}

void addSprite(const plat::Object& o, plat::Bounds& box, bool& any) {
  const auto* s = o.get<plat::Sprite>();
  if (!s) return;
  const plat::Bounds b = s->worldBounds();
  // The first sprite's bounds are taken as they are; merging them with the empty starting box
  // could pull in points no sprite covers.
  box = any ? plat::Bounds{{std::min(box.min.x, b.min.x), std::min(box.min.y, b.min.y), 0},
                           {std::max(box.max.x, b.max.x), std::max(box.max.y, b.max.y), 0}}
            : b;
  any = true;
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
  const float tenth = tenthOfView();
  const plat::Vec3 scale = o.lossyScale();
  // The corners were worked out from the old centre and size, so these may be overwritten now. A
  // sprite from -1 to 1 and an area from -0.5 to 1.5 give centre 0.25 and width 2.5.
  area->center = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, area->center.z};
  area->size = {least(hi.x - lo.x, tenth, scale.x), least(hi.y - lo.y, tenth, scale.y),
                std::max(area->size.z, 0.2f)};
}

void coverSprites(plat::BoxVolume& area, std::initializer_list<const plat::Object*> covered) {
  plat::Bounds box;
  bool any = false;
  for (const plat::Object* o : covered)
    if (o) addSprite(*o, box, any);
  if (!any) return;
  const plat::Object& owner = area.object();
  const plat::Vec3 at = owner.position(), scale = owner.lossyScale();
  const auto local = [](float world, float origin, float s) {
    return s != 0 ? (world - origin) / s : 0;
  };
  const float x0 = local(box.min.x, at.x, scale.x), x1 = local(box.max.x, at.x, scale.x);
  const float y0 = local(box.min.y, at.y, scale.y), y1 = local(box.max.y, at.y, scale.y);
  const float tenth = tenthOfView();
  // A negative scale swaps the two ends, hence the absolute widths. World 2 to 4 with origin 1 and
  // scale -2 gives -0.5 and -1.5: centre -1, width 1.
  area.center = {(x0 + x1) / 2, (y0 + y1) / 2, area.center.z};
  area.size = {least(std::abs(x1 - x0), tenth, scale.x), least(std::abs(y1 - y0), tenth, scale.y),
               area.size.z};
}

}  // namespace station
