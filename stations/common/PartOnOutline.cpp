#include "stations/common/PartOnOutline.h"

#include "platform/core/Object.h"
#include "stations/common/DragGrip.h"
#include "stations/common/Miss.h"
#include "stations/common/Names.h"
#include "stations/common/Sprites.h"

namespace station {

void holdPart(const DragGrip& grip, plat::Object& part) {
  setColor(spriteOf(outlineOf(part.name)), kHalf);
  grip.hold(part);
}

void releasePart(const DragGrip& grip, plat::Object& part) {
  setColor(spriteOf(outlineOf(part.name)), kClear);
  if (grip.letGo(part)) gentleMiss(&part);
}

}  // namespace station
