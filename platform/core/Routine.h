#pragma once
#include <exception>
#include <utility>
#include "platform/core/Coroutine.h"

namespace plat {

// What a suspended routine waits for.
struct RoutineWait {
  enum Kind { None, Frame, GameSeconds, RealSeconds } kind = None;
  double until = 0;  // clock value (game or real) at which it resumes
  long frame = 0;    // for Frame: resume on a frame after this one
};

// A timed routine: a coroutine returning Routine that co_awaits nextFrame(),
// waitSeconds(s) or waitRealSeconds(s). Started with Component::startRoutine, it runs at once
// up to its first wait and is then resumed by the main loop at the routines' point of the
// frame. It ends silently when its component is removed or its object deactivated.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) reset(), handle_ = std::exchange(o.handle_, {});
    return *this;
  }
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitable that records a wait in the routine's promise and suspends.
struct RoutineAwait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Suspends until the next frame.
RoutineAwait nextFrame();
// Suspends for `seconds` of game time.
RoutineAwait waitSeconds(double seconds);
// Suspends for `seconds` of real time.
RoutineAwait waitRealSeconds(double seconds);

}  // namespace plat
