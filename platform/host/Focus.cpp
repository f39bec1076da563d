#include "platform/host/Focus.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Type.h"
#include "platform/input/Input.h"

namespace plat {

namespace {

const bool registered = [] {
  stateRegistry().add("Focus.paused", [] {
    auto* f = World::exists() ? World::current().findService<Focus>() : nullptr;
    return nlohmann::json(f && f->paused());
  });
  return true;
}();

}  // namespace

void Focus::lose() {
  if (paused_) return;
  paused_ = true;
  world().service<AudioDevice>().pauseAll(kFadeOut);
  Input& input = world().service<Input>();
  if (input.pointerHeld()) input.pointerUp();
  for (const Touch& t : input.touches())
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled)
      input.touchCancelled(t.id);
  world().log.write("paused: the game is not looked at");
}

void Focus::regain() {
  if (!paused_) return;
  paused_ = false;
  world().service<AudioDevice>().resumeAll(kFadeIn);
  world().log.write("resumed");
}

}  // namespace plat
