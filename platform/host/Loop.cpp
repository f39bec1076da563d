#include "platform/host/Loop.h"

#include "platform/anim/Tweens.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/host/Focus.h"
#include "platform/input/FingerEvents.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace plat {

void runFrame(World& world, float dt, float realDt) {
  if (world.service<Focus>().paused()) {
    world.service<AudioDevice>().advance(realDt);  // the sound fades out, then holds
    return;
  }
  world.beginFrame(dt, realDt);
  Input& input = world.service<Input>();
  FingerEvents& fingers = world.service<FingerEvents>();
  // Whether the pointer's finger holds something decides whether a new finger may take it.
  input.beginFrame(fingers.holding());
  fingers.dispatch();
  world.startAndUpdate();
  world.runRoutines();
  world.service<Tweens>().advance(dt);
  Physics& physics = world.service<Physics>();
  world.runFixedSteps([&] { physics.fixedStep(); });
  world.endFrame();
  input.endFrame();
  world.service<AudioDevice>().advance(realDt);
  world.prefs.retryFailedSave(world.time.realTime);
}

}  // namespace plat
