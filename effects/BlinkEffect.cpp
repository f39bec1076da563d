/*
 * Each run of the routine hides the sprite, waits, shows it, waits again and then starts its
 * successor, so a single start keeps the blinking going.
 */
#include "effects/BlinkEffect.h"

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

PLAT_DEFINE_TYPE(BlinkEffect, t.field("time", &BlinkEffect::time))

void BlinkEffect::start() {
  startRoutine(blink());
}

plat::Routine BlinkEffect::blink() {
  auto* sprite = object().get<plat::Sprite>();
  // Both colours are white, so any tint the sprite had is replaced.
  if (sprite) sprite->color = {1, 1, 1, 0};
  time = plat::random().range(0.0f, 1.0f);
  co_await plat::waitSeconds(time);
  if (sprite) sprite->color = {1, 1, 1, 1};
  time = plat::random().range(0.0f, 1.0f);
  co_await plat::waitSeconds(time);
  startRoutine(blink());  // a fresh routine; this one ends
}
