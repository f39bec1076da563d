/*
 * Queues raw mouse, touch and key events and turns them into one steady state per frame. The
 * source methods only append to the queue; beginFrame clears last frame's one-frame flags, ages
 * the touches, then replays the queue in arrival order through latch. Mouse and touch presses both
 * go through fingerDown and fingerUp, which decide who has the single pointer. The owner, the held
 * flag, the position and the touch list carry over between frames.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace plat {

void Input::pointerDown(Vec2 p) {
  queue_.push_back({Event::Down, 0, p});
}
void Input::pointerMove(Vec2 p) {
  queue_.push_back({Event::Move, 0, p});
}
void Input::pointerUp() {
  queue_.push_back({Event::Up, 0, {}});
}
void Input::touchBegan(int id, Vec2 p) {
  queue_.push_back({Event::TBegan, id, p});
}
void Input::touchMoved(int id, Vec2 p) {
  queue_.push_back({Event::TMoved, id, p});
}
void Input::touchEnded(int id) {
  queue_.push_back({Event::TEnded, id, {}});
}
void Input::touchCancelled(int id) {
  queue_.push_back({Event::TCancelled, id, {}});
}
void Input::cancelFingers() {
  queue_.push_back({Event::Cancel, 0, {}});
}
void Input::backKey() {
  queue_.push_back({Event::Back, 0, {}});
}

Touch* Input::findTouch(int id) {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void Input::fingerDown(Owner who, int id, Vec2 at, bool& holds) {
  const bool again = owns(who, id);  // the same finger down anew: a new press
  if (!again && owner_ != Owner::None) {
    if (holds) return;  // the finger that has the pointer keeps it; this one rests
    wentUp_ = true;     // the resting finger lets the pointer go
  }
  owner_ = who;
  ownerId_ = id;
  held_ = wentDown_ = true;
  position_ = at;
  holds = false;  // the new finger holds nothing yet
}

void Input::fingerUp(Owner who, int id) {
  // The lift of a resting finger stops here, so it can't release the pointer from the finger that
  // has it.
  if (!owns(who, id)) return;
  if (held_) wentUp_ = true;
  held_ = false;
  owner_ = Owner::None;
}

void Input::latch(const Event& e, bool& holds) {
  switch (e.kind) {
    case Event::Down:
      fingerDown(Owner::Mouse, 0, e.pos, holds);
      break;
    case Event::Move:
      if (owner_ == Owner::None || owner_ == Owner::Mouse) position_ = e.pos;
      break;
    case Event::Up:
      fingerUp(Owner::Mouse, 0);
      break;
    case Event::TBegan:
      if (multiTouch || touches_.empty()) touches_.push_back({e.id, TouchPhase::Began, e.pos});
      fingerDown(Owner::Touch, e.id, e.pos, holds);
      break;
    case Event::TMoved:
      if (Touch* t = findTouch(e.id)) {
        t->position = e.pos;
        // A touch that begins and moves within one queue stays Began, so readers still see its
        // start, at the newest position.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      if (owns(Owner::Touch, e.id)) position_ = e.pos;
      break;
    case Event::TEnded:
    case Event::TCancelled:
      if (Touch* t = findTouch(e.id))
        t->phase = e.kind == Event::TEnded ? TouchPhase::Ended : TouchPhase::Cancelled;
      fingerUp(Owner::Touch, e.id);
      break;
    case Event::Cancel:
      for (auto& t : touches_)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Cancelled;
      // Passing the current owner makes the ownership test succeed; with no owner, held_ is
      // already false and no lift is reported.
      fingerUp(owner_, ownerId_);
      break;
    case Event::Back:
      back_ = true;
      break;
  }
}

void Input::beginFrame(bool pointerHolds) {
  wentDown_ = wentUp_ = back_ = false;
  // Touches that ended last frame are gone; the others stand still until they move.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended ||
                                         t.phase == TouchPhase::Cancelled;
                                }),
                 touches_.end());
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  // A local copy, because a finger that takes the pointer during the replay clears it, which lets
  // a later down in the same queue take over in turn.
  bool holds = pointerHolds;
  for (const Event& e : queue_) latch(e, holds);
  queue_.clear();
}

}  // namespace plat
