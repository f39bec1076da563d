/*
 * Answers a touch with a scale tween, a sound and a message, using game time to keep hops from
 * overlapping.
 */
#include "effects/TapHop.h"

#include "platform/anim/Tweens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {
constexpr float kHopSeconds = 0.35f;
}  // namespace

PLAT_DEFINE_TYPE(TapHop, t.requiresTouchArea()
                             .field("target", &TapHop::target)
                             .field("message", &TapHop::message)
                             .field("hop", &TapHop::hop))

void TapHop::start() {
  rest_ = object().localScale;
}

void TapHop::onFingerDown() {
  const double now = plat::time().time;
  if (hop != 1 && now >= hopEnds_) {
    hopEnds_ = now + kHopSeconds;
    // Starts from the rest scale, so hops never build on a leftover size.
    object().localScale = rest_;
    // Two passes of 0.175 s, out and back, fill the 0.35 s.
    plat::tweens()
        .scale(&object(), {rest_.x * hop, rest_.y * hop, rest_.z}, kHopSeconds / 2)
        .ease(plat::Ease::OutQuad)
        .repeat(2, plat::LoopKind::PingPong);
  }
  // Outside the hop check, so touches during a hop still play and send.
  if (auto* sound = object().get<plat::AudioSource>()) sound->play();
  if (target && !message.empty()) target->sendMessage(message);
}
