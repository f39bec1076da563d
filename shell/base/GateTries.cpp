#include "shell/base/GateTries.h"

#include "platform/anim/Tweens.h"

void GateTries::failed(double now) {
  while (!failures.empty() && failures.front() <= now - kWindow) failures.pop_front();
  failures.push_back(now);
  nextTry = now + kPause;
  if (static_cast<int>(failures.size()) >= kFailuresToShut) shutUntil = nextTry = now + kShut;
}

void GateTries::shake(plat::Object& button, double now) {
  if (shaking.get() == &button && now < shakeEnds) return;
  shaking = &button;
  shakeEnds = now + kShakeSeconds;
  // Two swings of 8 degrees and back: an even count of ping-pong halves ends at the start.
  plat::tweens()
      .rotateAdd(&button, {0, 0, 8}, kShakeSeconds / 4)
      .ease(plat::Ease::InOutSine)
      .repeat(4, plat::LoopKind::PingPong);
}
