#include "stations/common/Miss.h"

#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"

namespace station {

void gentleMiss(plat::Object* o) {
  if (auto* sm = SoundManager::instance) sm->PlayEffect(sm->miss);
  if (!o || plat::tweens().countOn(o) > 0) return;
  // Two swings of 6 degrees and back: an even count of ping-pong halves ends at the start.
  plat::tweens()
      .rotateAdd(o, {0, 0, 6}, 0.07f)
      .ease(plat::Ease::InOutSine)
      .repeat(4, plat::LoopKind::PingPong);
}

}  // namespace station
