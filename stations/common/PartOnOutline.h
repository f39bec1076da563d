#pragma once

namespace plat {
class Object;
}  // namespace plat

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

}  // namespace station
