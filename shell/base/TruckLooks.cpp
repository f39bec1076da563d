/*
 * Builds numbered image paths, such as "6 Paint/truck3" from kBody and 3, and puts them on sprites
 * found by name.
 */
#include "shell/base/TruckLooks.h"

#include "platform/core/World.h"
#include "platform/render/Images.h"
#include "platform/render/Sprite.h"

namespace truck_looks {

std::string imagePath(const char* prefix, int number) {
  return prefix + std::to_string(number);
}

bool exists(const char* prefix, int number) {
  return plat::World::current().service<plat::Images>().exists(imagePath(prefix, number));
}

void dress(const std::string& name, const char* prefix, int number) {
  plat::Object* o = plat::find(name);
  auto* s = o ? o->get<plat::Sprite>() : nullptr;
  // A missing object or sprite is skipped silently.
  if (!s) return;
  s->image = imagePath(prefix, number);
  // White leaves the image's own colours untinted.
  s->color = {1, 1, 1, 1};
}

}  // namespace truck_looks
