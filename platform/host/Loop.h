#pragma once

namespace plat {

class World;

// Runs one frame of the game. The order of a frame is written here and nowhere else:
// events (queued by the host) -> input model -> finger events on touch areas -> components'
// start and per-frame steps -> routines and delayed calls -> tweens and their callbacks ->
// fixed physics steps with trigger events -> removals and scene loads -> the sound's fade.
// The host draws after. While the game is paused (Focus.h) a frame runs nothing at all: no
// clock advances and the input waits for the first frame after the pause.
void runFrame(World& world, float dt, float realDt);

}  // namespace plat
