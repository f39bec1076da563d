#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "shell/base/Autoplay.h"

// What a child sees of a station's parts, as the monkey judges it once the game has come to
// rest (after the monkey, and again when the autoplay has finished the station):
//  - a part that carries its drag is shown (active, opaque, not masked out), inside the
//    camera's view and at its home, and its outline is not shown as if it were placed;
//  - a part that was offered and no longer carries its drag is on its outline: the outline
//    is shown inside the view, and the part is hidden (placed parts give way to their outline)
//    or sits on it;
//  - no part that shows sits on the shown outline of another part.
// A part that was not offered yet may be anywhere (parked off the screen, hidden): the game
// keeps it out of the way on purpose.
namespace verdicts {

// Where each part stood when the station last offered it untouched: world positions by part
// (the parts of the one scene they belong to).
using Homes = std::map<const plat::Object*, plat::Vec3>;

// How far (world units, x and y) a part may lie from its home or from its outline.
constexpr float kTolerance = 0.1f;

// Brings `homes` up to date for this frame: a part that does not carry its drag, or that
// carries it while no finger is down, is at home wherever the game put it; a part that
// carries its drag while a finger is down keeps the home it had.
void trackHomes(const std::vector<autoplay::Part>& parts, bool fingerDown, Homes& homes);

// "" when every part looks as it should, else the first fault, naming the object.
std::string judge(const std::vector<autoplay::Part>& parts, const Homes& homes);

// The positions and opacities of the parts and their outlines, to tell when they are still.
std::vector<float> snapshot(const std::vector<autoplay::Part>& parts);

}  // namespace verdicts
