#pragma once

namespace plat {

class World;

// Runs one frame of the game. The order of a frame is written here and nowhere else:
// events (queued by the host) -> input model -> finger events on touch areas -> components'
// start and per-frame steps -> routines and delayed calls -> tweens and their callbacks ->
// fixed physics steps with trigger events -> removals and scene loads. The host draws after.
void runFrame(World& world, float dt, float realDt);

}  // namespace plat
