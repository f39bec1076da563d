#pragma once
#include <functional>

namespace plat {

class World;

// Runs `step` (one whole frame, see Loop.h) until the world asks to quit. Built for the
// browser, it runs `step` on the page's animation frames, copies the data folder into the
// page's lasting storage after every write of the stored preferences, tells the page when its
// first scene is built, its first frame and each scene that starts (Module.trukkoStarted(),
// Module.trukkoFirstFrame(), Module.trukkoScene), takes the
// page's back key and its hold while the device is upright, and never returns: the page keeps
// running after main, whose stack (and every caller's) is left behind, so `step` must refer to
// nothing that lives there.
void runUntilQuit(World& world, std::function<void()> step);

}  // namespace plat
