/*
 * Both components hold no logic of their own: frame updates and finger lifts go straight to their
 * world's AdNetwork service.
 */
#include "platform/ads/AdSurface.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

PLAT_DEFINE_TYPE(AdPump, (void)t)
PLAT_DEFINE_TYPE(AdTouch, t.field("part", &AdTouch::part))

void AdPump::update() {
  world().service<AdNetwork>().step();
}

void AdTouch::onFingerUp() {
  world().service<AdNetwork>().screen().touched(static_cast<Part>(part));
}

}  // namespace plat
