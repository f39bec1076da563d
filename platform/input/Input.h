#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // screen pixels, top-left origin
};

// The input model every source feeds (SDL events, the script runner, tests): the primary
// pointer, touches, the back key and the cursor. Sources queue events between frames; the
// loop latches them at the start of a frame, so a "went down" or "lifted" lasts exactly one
// frame.
//
// The pointer is one finger at a time. The mouse is a finger of its own, every touch another.
// A finger that goes down takes the pointer unless the finger that has it holds something
// (the loop says so at the latch: a button in its press, a drag): the finger that had it is
// then let go (the pointer goes up and down again in that frame) and rests, ignored, until it
// lifts. A finger that holds something keeps the pointer until it lifts, and a finger that
// goes down meanwhile is ignored until it lifts. Only the finger that has the pointer moves
// it; the mouse also moves it while no finger has it (hovering).
class Input : public Service {
 public:
  // --- sources ---
  // The mouse (and whatever plays like one finger: the script's first finger, the autoplay).
  void pointerDown(Vec2 screen);
  void pointerMove(Vec2 screen);
  void pointerUp();
  // A touch screen's fingers, by their id.
  void touchBegan(int id, Vec2 screen);
  void touchMoved(int id, Vec2 screen);
  void touchEnded(int id);
  void touchCancelled(int id);
  // Every finger is let go at once (the window stopped seeing them): the pointer goes up and
  // the touches are cancelled.
  void cancelFingers();
  void backKey();

  // --- this frame's state ---
  bool pointerWentDown() const { return wentDown_; }
  bool pointerHeld() const { return held_; }
  bool pointerWentUp() const { return wentUp_; }
  Vec2 pointerPosition() const { return position_; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool backWentDown() const { return back_; }

  // When off, only the first finger is tracked as a touch (the pointer follows the rule
  // above either way).
  bool multiTouch = true;
  bool cursorVisible = true;

  // --- the loop ---
  // `pointerHolds`: whether the finger that has the pointer holds something now.
  void beginFrame(bool pointerHolds);
  void endFrame() {}

 private:
  struct Event {
    enum Kind { Down, Move, Up, TBegan, TMoved, TEnded, TCancelled, Cancel, Back } kind;
    int id;
    Vec2 pos;
  };
  // Who has the pointer: nobody, the mouse or the touch `ownerId_`.
  enum class Owner { None, Mouse, Touch };
  bool owns(Owner who, int id) const {
    return owner_ == who && (who != Owner::Touch || ownerId_ == id);
  }
  // A finger went down: it takes the pointer unless the one that has it holds something.
  void fingerDown(Owner who, int id, Vec2 at, bool& holds);
  void fingerUp(Owner who, int id);
  Touch* findTouch(int id);
  void latch(const Event& e, bool& holds);

  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  Vec2 position_;
  Owner owner_ = Owner::None;
  int ownerId_ = 0;
  bool held_ = false, wentDown_ = false, wentUp_ = false, back_ = false;
};

// The current World's input model: made on first use, it lives as long as the World.
inline Input& input() {
  return World::current().service<Input>();
}

}  // namespace plat
