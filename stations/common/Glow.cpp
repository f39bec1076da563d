/*
 * Pulses or fades the glow sprite of an owner; both calls cancel the running colour tween first,
 * so neither fights the other over the opacity.
 */
#include "stations/common/Glow.h"

#include "platform/anim/Tweens.h"
#include "platform/render/Sprite.h"
#include "stations/common/Sprites.h"

namespace station {

namespace {
plat::Sprite* glowOf(const std::string& owner) {
  return spriteOf(owner + "_glow");
}
}  // namespace

void glowOn(const std::string& owner) {
  plat::Sprite* s = glowOf(owner);
  if (!s) return;
  plat::tweens().cancelColor(s);
  // The ping-pong starts from this colour, so the opacity swings between 0.35 and 1.
  s->color = {1, 1, 1, kGlowLow};
  plat::tweens()
      .color(s, kOpaque, kGlowHalfPeriod)
      .ease(plat::Ease::InOutSine)
      .repeat(-1, plat::LoopKind::PingPong);
}

void glowOff(const std::string& owner) {
  plat::Sprite* s = glowOf(owner);
  if (!s) return;
  plat::tweens().cancelColor(s);
  fadeTo(s, kClear, kGlowFade);
}

}  // namespace station
