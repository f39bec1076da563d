#include "platform/input/Input.h"

#include <algorithm>

namespace plat {

void Input::pointerDown(Vec2 p) {
  queue_.push_back({Event::Down, -1, p});
}
void Input::pointerMove(Vec2 p) {
  queue_.push_back({Event::Move, -1, p});
}
void Input::pointerUp() {
  queue_.push_back({Event::Up, -1, {}});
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
void Input::backKey() {
  queue_.push_back({Event::Back, 0, {}});
}

void Input::beginFrame() {
  wentDown_ = wentUp_ = back_ = false;
  // Touches that ended last frame are gone; the others stand still until they move.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended ||
                                         t.phase == TouchPhase::Cancelled;
                                }),
                 touches_.end());
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  auto findTouch = [&](int id) -> Touch* {
    for (auto& t : touches_)
      if (t.id == id) return &t;
    return nullptr;
  };
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Down:
        held_ = wentDown_ = true;
        position_ = e.pos;
        break;
      case Event::Move:
        position_ = e.pos;
        break;
      case Event::Up:
        if (held_) wentUp_ = true;
        held_ = false;
        break;
      case Event::TBegan:
        if (!multiTouch && !touches_.empty()) break;
        touches_.push_back({e.id, TouchPhase::Began, e.pos});
        break;
      case Event::TMoved:
        if (Touch* t = findTouch(e.id)) {
          t->position = e.pos;
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case Event::TEnded:
        if (Touch* t = findTouch(e.id)) t->phase = TouchPhase::Ended;
        break;
      case Event::TCancelled:
        if (Touch* t = findTouch(e.id)) t->phase = TouchPhase::Cancelled;
        break;
      case Event::Back:
        back_ = true;
        break;
    }
  }
  queue_.clear();
}

}  // namespace plat
