#pragma once
#include "platform/core/World.h"

namespace plat {

// Whether anyone looks at the game. When the window loses its focus or is minimised, the game
// pauses: frames run no game code and no clock advances, so tweens, routines, delayed calls
// and physics stand still, and every sound fades out and is held where it is. The finger that was
// down is lifted (it is gone when the player comes back). Back in focus, everything goes on from
// where it stood and the sound fades back in.
class Focus : public Service {
 public:
  // Seconds the sound takes to fade back in after a pause.
  static constexpr float kFadeIn = 1.0f;
  // Seconds the sound takes to fade out as the game pauses (cut at once, it would click).
  static constexpr float kFadeOut = 0.05f;

  // The window lost the focus (or was minimised); nothing when already lost.
  void lose();
  // The window is looked at again; nothing when not lost.
  void regain();
  // The game is asked to wait from outside the window (the browser page, while the device is
  // held upright), focused or not: paused until the hold ends and the window has the focus.
  void hold(bool on);
  bool paused() const { return paused_; }

 private:
  void follow();  // pauses or resumes to match lost_ and held_

  bool lost_ = false, held_ = false;
  bool paused_ = false;
};

}  // namespace plat
