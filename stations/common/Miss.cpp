#include "stations/common/Miss.h"

#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"

namespace station {

namespace {
// The shake is the one turn that ends; a wiggle turns for ever.
bool shaking(const plat::Object* o) {
  return plat::tweens().anyOn(o, [](const plat::Tween& t) {
    return t.kind() == plat::Tween::Kind::RotateAdd && !t.endless();
  });
}
}  // namespace

void gentleMiss(plat::Object* o) {
  if (auto* sm = SoundManager::instance) sm->PlayEffect(sm->miss);
  if (!o || shaking(o)) return;
  plat::tweens().pause(o);
  // Two swings of 6 degrees and back: an even count of ping-pong halves ends at the start.
  plat::tweens()
      .rotateAdd(o, {0, 0, 6}, 0.07f)
      .ease(plat::Ease::InOutSine)
      .repeat(4, plat::LoopKind::PingPong)
      .onComplete([shaken = plat::Handle<plat::Object>(o)] {
        if (shaken) plat::tweens().resume(shaken.get());
      });
}

}  // namespace station
