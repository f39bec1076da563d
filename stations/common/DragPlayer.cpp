/*
 * Plays a drag station with one finger, deciding one thing per call of play. While the finger is
 * down it glides the held object towards its goal until the drag is gone; while it is up it tries
 * a prompt's answer, a pick-up and the next button, in that order. The held object is kept by name
 * and looked up again on each call, so one that has vanished ends the drag just as a placed one
 * does.
 */
#include "stations/common/DragPlayer.h"

#include "platform/core/World.h"
#include "stations/common/Names.h"

namespace station {

plat::Vec3 DragPlayer::goalOf(const plat::Object& o) const {
  plat::Object* outline = plat::find(outlineOf(o.name));
  return outline ? outline->position() : o.position();
}

void DragPlayer::numberedParts(std::vector<autoplay::Part>& out, const char* prefix, int count,
                               int offered) const {
  std::vector<Known>& known = known_[prefix];
  known.resize(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    Known& k = known[static_cast<std::size_t>(n - 1)];
    // Part and outline are looked up together, and only while the part's handle is empty; one not
    // in the scene yet is tried again on the next call.
    if (!k.part) {
      k.part = plat::find(numbered(prefix, n));
      k.outline = plat::find(outlineOf(numbered(prefix, n)));
    }
    plat::Object* o = k.part.get();
    if (!o) continue;
    const bool dragged = carriesDrag(*o);
    out.push_back({o, k.outline.get(), dragged || n <= offered, dragged});
  }
}

void DragPlayer::play(AutoplayFinger& f) {
  if (f.isDown()) {
    plat::Object* o = held_.empty() ? nullptr : plat::find(held_);
    if (!o || !carriesDrag(*o)) {  // placed: lift the finger
      f.up();
      held_.clear();
      rest(0.3f);
      return;
    }
    // Still where it was picked up a while after the press: the press did not take it (a
    // cover was over it, say), so lift and try again.
    if (o->position() == pickedFrom_ && plat::time().time - pickedAt_ > kTakeHold) {
      f.up();
      held_.clear();
      rest(0.5f);
      return;
    }
    // The goal is meant for the object but the glide for the finger, so the finger's distance from
    // the object is added. Gripped 0.5 right of its position with a goal at x 3, the finger heads
    // for 3.5.
    f.glide(goalOf(*o) + (f.at() - o->position()), kDragSpeed);
    return;
  }
  answerGrownUps(f) || pickUp(f) || pressNext(f);
}

bool DragPlayer::answerGrownUps(AutoplayFinger& f) {
  for (const char* name : {"notNow", "later", "btnNo"})
    if (plat::Object* b = autoplay::readyButton(name)) {
      f.tap(autoplay::touchPoint(*b));
      rest(1);
      return true;
    }
  return false;
}

bool DragPlayer::pickUp(AutoplayFinger& f) {
  plat::Object* o = offered();
  if (!o) return false;
  f.down(autoplay::touchPoint(*o));
  held_ = o->name;
  pickedFrom_ = o->position();
  pickedAt_ = plat::time().time;
  return true;
}

bool DragPlayer::pressNext(AutoplayFinger& f) {
  plat::Object* next = autoplay::readyButton("next");
  if (!next || next->localScale.x < 0.99f || !done()) return false;
  f.tap(autoplay::touchPoint(*next));
  rest(1);
  return true;
}

}  // namespace station
