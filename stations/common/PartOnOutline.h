#pragma once
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace station {

struct DragGrip;

// The press and the short release of a part that goes onto its outline (the object named
// like the part with "a" after it), the same in every station.

// The outline shows at half opacity and the part is held: its wiggle pauses and it is drawn
// above everything but the interface.
void holdPart(const DragGrip& grip, plat::Object& part);
// The outline hides again and the part goes home, wiggling; a try that was carried away from
// home gets the gentle answer to a miss.
void releasePart(const DragGrip& grip, plat::Object& part);

// What placing a part does in one station beyond what it does in every station: its sounds
// and particles, how its outline shows, the controller's next step.
using Placing = std::function<void(plat::Object& part, plat::Object& outline)>;

// The placing step of every drag onto an outline, run after each move: when `part` lies
// within the open square of half side `reach` around `outline` (x and y only, borders
// excluded; DragGrip::within), it is placed. The drag component `drag` and the part's touch
// area go at the end of the frame (no later finger event, the release included, reaches
// them); a fade still running on the part is cancelled, so a part placed during its fade-in
// cannot come back as a ghost over its outline; the part vanishes at once where it is; then
// `placing` runs. Returns whether the part was placed; nothing happens when either is missing.
bool placeOnOutline(plat::Object* part, plat::Object* outline, plat::Component* drag, float reach,
                    const Placing& placing);

// The same with both found by name, the drag being the part's component of type Drag.
template <class Drag>
bool placeOnOutline(const std::string& first_object, const std::string& second_object, float reach,
                    const Placing& placing) {
  plat::Object* part = plat::find(first_object);
  return placeOnOutline(part, plat::find(second_object), part ? part->get<Drag>() : nullptr, reach,
                        placing);
}

}  // namespace station
