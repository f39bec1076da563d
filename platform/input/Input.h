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
// pointer (left mouse button or first finger), touches, the back key and the cursor.
// Sources queue events between frames; the loop latches them at the start of a frame, so a
// "went down" or "lifted" lasts exactly one frame.
class Input : public Service {
 public:
  // --- sources ---
  void pointerDown(Vec2 screen);
  void pointerMove(Vec2 screen);
  void pointerUp();
  void touchBegan(int id, Vec2 screen);
  void touchMoved(int id, Vec2 screen);
  void touchEnded(int id);
  void touchCancelled(int id);
  void backKey();

  // --- this frame's state ---
  bool pointerWentDown() const { return wentDown_; }
  bool pointerHeld() const { return held_; }
  bool pointerWentUp() const { return wentUp_; }
  Vec2 pointerPosition() const { return position_; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool backWentDown() const { return back_; }

  // When off, only the first finger is tracked as a touch.
  bool multiTouch = true;
  bool cursorVisible = true;

  // --- the loop ---
  void beginFrame();
  void endFrame() {}

 private:
  struct Event {
    enum Kind { Down, Move, Up, TBegan, TMoved, TEnded, TCancelled, Back } kind;
    int id;
    Vec2 pos;
  };
  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  Vec2 position_;
  bool held_ = false, wentDown_ = false, wentUp_ = false, back_ = false;
};

// The current World's input model: made on first use, it lives as long as the World.
inline Input& input() {
  return World::current().service<Input>();
}

}  // namespace plat
