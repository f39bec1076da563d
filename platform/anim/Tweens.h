#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/World.h"

namespace plat {

class Sprite;

// How a repeating tween goes on after each repetition.
enum class LoopKind {
  Restart,      // from the start value again (the default)
  Incremental,  // from where the last repetition ended
  PingPong,     // back and forth
};

// One running tween, configured after creation by chaining:
//   tweens().moveLocal(o, {20, 0.32f, 1}, 1).delay(0.2f).ease(Ease::InOutElastic)
//       .onComplete([this] { showController(); });
// Without a named ease it uses out-quad. The completion callback runs once, after the last
// repetition, at the tweens' point of the frame; an endless tween never completes. A tween whose
// object was destroyed is dropped silently.
class Tween {
 public:
  enum class Kind { Move, MoveLocal, Rotate, RotateLocal, RotateAdd, Scale, Color, Value };

  Tween& ease(Ease e);
  Tween& delay(float seconds);
  // Repetitions in all: `count` >= 1, or -1 for endless.
  Tween& repeat(int count, LoopKind kind = LoopKind::Restart);
  Tween& onComplete(std::function<void()> fn);
  // Stops the tween at once, without its callback.
  void cancel();

  Kind kind() const { return kind_; }
  Object* target() const { return object_; }
  bool finished() const { return finished_; }

 private:
  friend class Tweens;
  Kind kind_ = Kind::Move;
  Object* object_ = nullptr;
  Sprite* sprite_ = nullptr;
  std::function<void(float)> setter_;  // Value tweens
  Vec3 from3_, to3_, by3_;
  Color fromC_, toC_;
  float fromF_ = 0, toF_ = 0;
  float duration_ = 0, delay_ = 0, elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1, loopsDone_ = 0;
  LoopKind loopKind_ = LoopKind::Restart;
  bool started_ = false, paused_ = false, finished_ = false, forward_ = true;
  std::function<void()> onComplete_;
};

// Object tweens. Advanced once per frame by the loop.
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
  // Cancels every tween of `o` (colour tweens of its sprite included).
  void cancelAll(Object* o);
  // Tweens still running on `o`.
  int countOn(const Object* o) const;

  void advance(float dt);
  void sceneUnloaded() override;
  void componentRemoved(Component& c) override;

 private:
  Tween& add(Tween::Kind k, Object* o, float duration);
  std::vector<std::unique_ptr<Tween>> tweens_;
};

inline Tweens& tweens() {
  return World::current().service<Tweens>();
}

}  // namespace plat
