#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Pool.h"
#include "platform/core/World.h"

namespace plat {

class Sprite;

// How a repeating tween goes on after each repetition.
enum class LoopKind : unsigned char {
  Restart,      // from the start value again (the default)
  Incremental,  // from where the last repetition ended
  PingPong,     // back and forth
};

// One running tween, configured after creation by chaining:
//   tweens().moveLocal(o, {20, 0.32f, 1}, 1).delay(0.2f).ease(Ease::InOutElastic)
//       .onComplete([this] { showController(); });
// Without a named ease it uses out-quad. Start values are taken when the tween starts, after its
// delay. The completion callback runs once, after the last repetition, at the tweens' point of
// the frame; an endless tween never completes. A tween whose object was destroyed (or whose
// sprite was removed) is dropped silently, without its callback. The reference returned on
// creation is for configuring the tween; it is not valid after the tween has finished.
class Tween {
  PLAT_POOLED

 public:
  enum class Kind : unsigned char {
    Move,
    MoveLocal,
    Rotate,
    RotateLocal,
    RotateAdd,
    Scale,
    Color,
    Value
  };

  Tween& ease(Ease e);
  Tween& delay(float seconds);
  // Repetitions in all: `count` >= 1, or -1 for endless.
  Tween& repeat(int count, LoopKind kind = LoopKind::Restart);
  Tween& onComplete(std::function<void()> fn);
  // Stops the tween at once, without its callback.
  void cancel();

  Kind kind() const { return kind_; }
  // The object it moves, turns or scales; for colour tweens the sprite's object.
  Object* target() const { return object_.get(); }
  bool finished() const { return finished_; }
  float duration() const { return duration_; }
  // Repeats for ever (it never completes).
  bool endless() const { return loops_ < 0; }

 private:
  friend class Tweens;
  friend class HashTween;
  // Up to four channels: a vector in x, y, z, a colour in r, g, b, a, a value in the first.
  struct Values {
    float v[4] = {0, 0, 0, 0};
  };
  Tween& aim(Vec3 target);
  bool movesObject() const;
  bool isRotation() const { return kind_ == Kind::Rotate || kind_ == Kind::RotateLocal; }
  Vec3 readVec() const;  // what a move, turn or scale tween works on
  Values read() const;
  void write(const Values& v);
  void place(Vec3 v);  // moves, turns or scales the object
  // Writes the value at eased progress `e` (0 to 1) between the current repetition's ends.
  void show(float e);
  void begin();
  void enterRepetition(int n);
  // Shows the value at `progress` (0 to 1, in time) through the current repetition.
  void showAt(double progress);
  // Advances by dt; true when the tween completed in this step.
  bool step(float dt);
  void finishAt(int lastRepetition);
  void drop();

  // What a repetition or the start reads, and what the completion does: kept apart, so that
  // the Tween itself is what every frame reads and nothing else (two cache lines).
  struct Setup {
    PLAT_POOLED

    Values target_;         // as asked: target, angle to add, colour, or the value tween's end
    Values origin_, step_;  // start of the first repetition and its change
    float valueFrom_ = 0;   // Value tweens: the start as asked
    float delay_ = 0;
    float speed_ = 0;  // hash-table tweens: sets the duration from the distance at the start
    std::function<void(float)> setter_;  // Value tweens
    Handle<Object> messageTarget_;       // receives `message_` by name on completion
    std::string message_;
    std::function<void()> onComplete_;
  };

  Handle<Object> object_;
  Handle<Sprite> sprite_;
  double elapsed_ = 0, delayLeft_ = 0;  // double: endless tweens run for hours
  Values from_, to_;                    // ends of the current repetition
  float duration_ = 0;
  int loops_ = 1, loopsDone_ = 0;
  Kind kind_ = Kind::Move;
  Ease ease_ = Ease::OutQuad;
  LoopKind loopKind_ = LoopKind::Restart;
  bool started_ = false, paused_ = false, finished_ = false;
  // Hash-table settings (HashTween.h): target axes given (bits x, y, z) and that facility's
  // angle rule.
  unsigned char axes_ = 7;
  bool angleRule_ = false;
  std::unique_ptr<Setup> setup_ = std::make_unique<Setup>();
};

// Object tweens. Advanced once per frame by the loop, in creation order; tweens created while
// the tweens advance (in a completion callback, say) advance from the next frame on.
class Tweens : public Service {
 public:
  // World position / local position to `target`.
  Tween& move(Object* o, Vec3 target, float duration);
  Tween& moveLocal(Object* o, Vec3 target, float duration);
  // World / local Euler rotation to `target`, each axis the shortest way.
  Tween& rotate(Object* o, Vec3 target, float duration);
  Tween& rotateLocal(Object* o, Vec3 target, float duration);
  // Adds `angle` degrees about the object's own axes over the duration.
  Tween& rotateAdd(Object* o, Vec3 angle, float duration);
  Tween& scale(Object* o, Vec3 target, float duration);
  // Sprite colour (with opacity) to `target`.
  Tween& color(Sprite* s, Color target, float duration);
  // Any value from `from` to `to`, handed to `set` each frame (a camera's zoom, say); it
  // belongs to `owner` for pausing and dropping.
  Tween& value(Object* owner, float from, float to, float duration, std::function<void(float)> set);

  // Pauses / restarts every tween that moves, turns or scales `o` (colour and value tweens are
  // not touched). Restart goes back to each tween's start value and runs its delay again.
  void pause(Object* o);
  void restart(Object* o);
  // Goes on with the paused tweens that move, turn or scale `o`, from where they stood.
  void resume(Object* o);
  // Cancels every tween of `o` (colour tweens of its sprite included).
  void cancelAll(Object* o);
  // Cancels the colour tweens of `s` only.
  void cancelColor(const Sprite* s);
  // Tweens still running on `o`.
  int countOn(const Object* o) const;
  // Whether a tween still running on `o` (paused or not) passes `test`.
  bool anyOn(const Object* o, const std::function<bool(const Tween&)>& test) const;
  // Tweens still running in all.
  int count() const;

  void advance(float dt);
  void sceneUnloaded() override;
  void componentRemoved(Component& c) override;
  void objectsRemoving() override;

 private:
  friend class HashTween;
  Tween& add(Tween::Kind k, Object* o, float duration);
  // Drops tweens whose objects are destroyed or whose sprites are removed.
  void sweepDestroyed();
  void compact();
  std::vector<std::unique_ptr<Tween>> tweens_;
  bool advancing_ = false;
};

// The current World's tweens: made on first use, they live as long as the World.
inline Tweens& tweens() {
  return World::current().service<Tweens>();
}

}  // namespace plat
