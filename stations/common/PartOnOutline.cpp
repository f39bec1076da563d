/*
 * Shows the outline while a part is held, hides it on release, and swaps in the station's own
 * placing once the part is close enough.
 */
#include "stations/common/PartOnOutline.h"

#include "platform/anim/Tweens.h"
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

bool placeOnOutline(plat::Object* part, plat::Object* outline, plat::Component* drag, float reach,
                    const Placing& placing) {
  // With a reach of 0.5, a part 0.49 away in x and y is placed; 0.5 away in either is not.
  if (!part || !outline || !DragGrip::within(part->position(), outline->position(), reach))
    return false;
  if (drag) finishDrag(*drag);
  plat::Sprite* sprite = spriteOf(part);
  if (sprite) plat::tweens().cancelColor(sprite);
  setColor(sprite, kClear);
  // Runs last, so it finds the part already transparent.
  if (placing) placing(*part, *outline);
  return true;
}

}  // namespace station
