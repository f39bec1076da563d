/*
 * Moves a background sideways by computing its x from the running time each frame, relative to the
 * place start() recorded.
 */
#include "effects/bgScroll.h"

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLAT_DEFINE_TYPE(bgScroll, (void)t)

void bgScroll::start() {
  plat::Vec3 at = object().position();
  startPos = {at.x, at.y};
}

void bgScroll::update() {
  double s = plat::wrap(plat::time().time * scrollSpeed, kWrapWidth);
  object().setPosition({startPos.x + static_cast<float>(s), startPos.y, 0});
}
