/*
 * Keeps at most one named sprite glowing: show stops the old glow before it starts an endless
 * colour ping-pong on the new sprite.
 */
#include "stations/common/Hint.h"

#include "platform/anim/Tweens.h"
#include "platform/render/Sprite.h"
#include "stations/common/Sprites.h"

namespace station {

namespace {
constexpr plat::Color kGlow{1, 0.82f, 0.35f, 1};

void stopGlow(const std::string& name) {
  plat::Sprite* s = spriteOf(name);
  if (!s) return;
  plat::tweens().cancelColor(s);
  // A cancelled tween leaves its tint half way, so white is restored here, with the alpha kept.
  s->color = {1, 1, 1, s->color.a};
}
}  // namespace

void Hint::show(const std::string& name) {
  if (name == current_) return;
  stopGlow(current_);
  current_ = name;
  if (plat::Sprite* s = spriteOf(name))
    plat::tweens()
        .color(s, {kGlow.r, kGlow.g, kGlow.b, s->color.a}, kHalfPeriod)
        .ease(plat::Ease::InOutSine)
        .repeat(-1, plat::LoopKind::PingPong);
}

}  // namespace station
