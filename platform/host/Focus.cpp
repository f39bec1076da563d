/*
 * Combines two separate reasons to wait, a lost focus and a hold from outside, into one paused
 * state, on whose changes follow() stops or resumes sound and input.
 */
#include "platform/host/Focus.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Type.h"
#include "platform/input/Input.h"

namespace plat {

namespace {

// Runs at static initialisation, before a world need exist, so the service is looked up at each
// dump and its absence reads as false.
const bool registered = [] {
  stateRegistry().add("Focus.paused", [] {
    auto* f = World::exists() ? World::current().findService<Focus>() : nullptr;
    return nlohmann::json(f && f->paused());
  });
  return true;
}();

}  // namespace

void Focus::lose() {
  lost_ = true;
  follow();
}

void Focus::regain() {
  lost_ = false;
  follow();
}

void Focus::hold(bool on) {
  held_ = on;
  follow();
}

void Focus::follow() {
  bool pause = lost_ || held_;
  // When the focus returns during a hold, the combination is still true and nothing is resumed.
  if (pause == paused_) return;
  paused_ = pause;
  if (!pause) {
    world().service<AudioDevice>().resumeAll(kFadeIn);
    world().log.write("resumed");
    return;
  }
  world().service<AudioDevice>().pauseAll(kFadeOut);
  world().service<Input>().cancelFingers();
  world().log.write("paused: the game is not looked at");
}

}  // namespace plat
