/*
 * Registers the sprite's fields with the type system, switches its picture by id within its
 * collection, and works out the area it covers, first in its object's space and from that in the
 * world.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

PLAT_DEFINE_TYPE(Sprite, t.field("image", &Sprite::image)
                             .names("image")
                             .field("images", &Sprite::images)
                             .names("image")
                             .field("color", &Sprite::color)
                             .within("size", &Sprite::size, limits::kSize)
                             .within("order", &Sprite::order, limits::kOrder)
                             .field("flipX", &Sprite::flipX)
                             .field("flipY", &Sprite::flipY)
                             .oneOf("maskInteraction", &Sprite::maskInteraction, {0, 1, 2})
                             .field("pivot", &Sprite::pivot)
                             .field("material", &Sprite::material))

int Sprite::imageId(const std::string& name) const {
  // If a name is listed twice, the first one's id is returned.
  auto it = std::find(images.begin(), images.end(), name);
  return it == images.end() ? -1 : static_cast<int>(it - images.begin());
}

void Sprite::setImageById(int id) {
  // Ids outside the collection, such as the -1 of a failed imageId(), leave the image alone.
  if (id >= 0 && id < static_cast<int>(images.size())) image = images[id];
}

Bounds Sprite::localRect() const {
  // With pivot.x = 0 and a width of 2 the rectangle runs from 0 to 2; flipped, the pivot counts as
  // 1 and it runs from -2 to 0.
  float px = flipX ? 1 - pivot.x : pivot.x, py = flipY ? 1 - pivot.y : pivot.y;
  return {{-px * size.x, -py * size.y, 0}, {(1 - px) * size.x, (1 - py) * size.y, 0}};
}

Bounds Sprite::worldBounds() const {
  const Object& o = object();
  Bounds r = localRect();
  // All four corners are needed: once the object is turned, any of them may be the outermost.
  Vec3 corners[4] = {r.min, {r.max.x, r.min.y, 0}, r.max, {r.min.x, r.max.y, 0}};
  Vec3 first = o.transformPoint(corners[0]);
  Bounds b{first, first};
  for (auto& c : corners) {
    Vec3 w = o.transformPoint(c);
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y), first.z};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y), first.z};
  }
  float z = o.position().z;
  b.min.z = b.max.z = z;
  return b;
}

}  // namespace plat
