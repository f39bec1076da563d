/*
 * Holds the mechanics that the drag components share. A grab must come before follow, which reuses
 * its offset, and keepOrder and keepHome must run before the object is raised and moved, since
 * lower and goHome restore what they stored. A press through hold also pauses the object's tweens,
 * and letGo restarts them.
 */
#include "stations/common/DragGrip.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "stations/common/Finger.h"

namespace station {

namespace {
void shiftOrders(plat::Object& o, int by) {
  if (auto* s = o.get<plat::Sprite>()) s->order += by;
  for (int i = 0; i < o.childCount(); ++i) shiftOrders(*o.child(i), by);
}
}  // namespace

void DragGrip::keepOrder(const plat::Object& o) {
  if (auto* s = o.get<plat::Sprite>()) sort_ord = s->order;
}

void DragGrip::keepHome(const plat::Object& o) {
  pos = o.position();
}

void DragGrip::grab(const plat::Object& o) {
  offset = grabOffset(o, screenPoint.z);
}

void DragGrip::follow(plat::Object& o) const {
  followFinger(o, offset, screenPoint.z);
}

// A part at order 5 with a child at 6 shifts by 55 to 60 and 61; a second raise shifts by 0.
void DragGrip::raise(plat::Object& o) const {
  if (auto* s = o.get<plat::Sprite>()) shiftOrders(o, kHeldOrder - s->order);
}

void DragGrip::lower(plat::Object& o) const {
  if (auto* s = o.get<plat::Sprite>()) shiftOrders(o, sort_ord - s->order);
}

void DragGrip::goHome(plat::Object& o) const {
  o.setPosition(pos);
}

void DragGrip::hold(plat::Object& o) const {
  plat::tweens().pause(&o);
  raise(o);
}

bool DragGrip::letGo(plat::Object& o) const {
  // Measured before goHome, which would make it zero. An offset of (0.2, 0.2) gives 0.08, below
  // 0.09, so a touch; (0.3, 0.1) gives 0.10, a miss.
  const plat::Vec3 d = o.position() - pos;
  plat::tweens().restart(&o);
  lower(o);
  goHome(o);
  return d.x * d.x + d.y * d.y > kMissDistance * kMissDistance;
}

void DragGrip::showCursor() {
  plat::input().cursorVisible = true;
}

bool DragGrip::within(plat::Vec3 a, plat::Vec3 b, float reach) {
  return a.x > b.x - reach && a.y > b.y - reach && a.x < b.x + reach && a.y < b.y + reach;
}

void finishDrag(plat::Component& drag) {
  if (auto* area = drag.object().get<plat::BoxVolume>()) area->remove();
  drag.remove();
}

}  // namespace station
