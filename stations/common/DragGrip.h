#pragma once
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace station {

// What every drag component does the same way, held as a value by each of them: the grab
// offset taken at finger-down, following the finger at depth 0, the held look (drawn above
// everything but the interface, children included) and the way home. The component decides
// when its home and its order are taken; its type table shows these fields under its own
// names.
struct DragGrip {
  // The sorting order of whatever a child holds: above every part, below the interface.
  static constexpr int kHeldOrder = 60;
  // How far from home a let-go part must be to count as a try that missed.
  static constexpr float kMissDistance = 0.3f;

  plat::Vec3 screenPoint;  // never assigned; only its depth (0) is used
  plat::Vec3 offset;       // object position minus the finger's world point at finger-down
  plat::Vec3 pos;          // home: a release short of the goal puts the object back here
  int sort_ord = 0;        // the sprite's sorting order before it was held

  // Takes the sprite's current order as the one to restore (when it is not held).
  void keepOrder(const plat::Object& o);
  // Takes the object's world position as its home.
  void keepHome(const plat::Object& o);
  // Takes the grab offset under the finger.
  void grab(const plat::Object& o);
  // Moves the object under the finger, keeping the grab offset.
  void follow(plat::Object& o) const;
  // Draws the object at the held order and its descendants as far above as they were; lower
  // undoes exactly that shift.
  void raise(plat::Object& o) const;
  void lower(plat::Object& o) const;
  // Puts the object back home.
  void goHome(plat::Object& o) const;
  // The press on a part: its moves, turns and scales (the wiggle) pause, and it is raised.
  void hold(plat::Object& o) const;
  // The release short of the goal: lowered, back home, its paused tweens start again.
  // Returns whether it had been carried away from home (a try that missed, not a touch).
  bool letGo(plat::Object& o) const;
  // Shows the pointer again, as every release does.
  static void showCursor();
  // Whether `a` lies inside the open square of half side `reach` around `b` (x and y only).
  static bool within(plat::Vec3 a, plat::Vec3 b, float reach);
};

// Shows the grip of drag component C in its type table under the names every drag component
// uses: screenPoint, offset, pos and (unless told otherwise) sort_ord.
template <class C>
plat::TypeBuilder<C>& gripFields(plat::TypeBuilder<C>& t, DragGrip C::*grip,
                                 bool withSortOrder = true) {
  t.field("screenPoint", grip, &DragGrip::screenPoint)
      .field("offset", grip, &DragGrip::offset)
      .field("pos", grip, &DragGrip::pos);
  if (withSortOrder) t.field("sort_ord", grip, &DragGrip::sort_ord);
  return t;
}

// Ends a drag for good: removes the drag component and its object's touch area at the end of
// the frame, so no later finger event (the release included) reaches it.
void finishDrag(plat::Component& drag);

}  // namespace station
