/*
 * Sprite helpers that accept null: lookups pass nullptr on and the setters skip it, so calls nest
 * without checks.
 */
#include "stations/common/Sprites.h"

#include "platform/anim/Tweens.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace station {

plat::Sprite* spriteOf(plat::Object* o) {
  return o ? o->get<plat::Sprite>() : nullptr;
}

plat::Sprite* spriteOf(const std::string& name) {
  return spriteOf(plat::find(name));
}

void setColor(plat::Sprite* s, plat::Color c) {
  if (s) s->color = c;
}

// Does not itself cancel an earlier colour tween; glowOff does that before calling.
void fadeTo(plat::Sprite* s, plat::Color c, float seconds) {
  if (s) plat::tweens().color(s, c, seconds);
}

}  // namespace station
