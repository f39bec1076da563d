#pragma once
#include <string>

#include "platform/core/Math.h"
#include "shell/Autoplay.h"

namespace plat {
class Object;
}  // namespace plat

// Plays the chassis station like a child who always does the right thing: confirms the
// intro, steers the crane with its buttons and drops each body part on its outline, drags the
// arm onto each outline, runs the torch along each seam, drags the front parts home and
// presses "next". It looks at the scene every frame and touches only the input.
class ChassisAutoplay : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override;

 private:
  enum class Hold { None, Crane, Arm, Torch, FrontPart };

  bool pressOk(AutoplayFinger& f);
  bool steerCrane(AutoplayFinger& f);
  bool dragArm(AutoplayFinger& f);
  bool weld(AutoplayFinger& f);
  bool dragFrontPart(AutoplayFinger& f);
  bool pressNext(AutoplayFinger& f);
  // Whether what the finger holds can still be moved (its drag component is still there).
  bool holdLives() const;
  // Whether the crane button being held should be let go now.
  bool craneArrived() const;
  // Holds a crane button down.
  void holdButton(AutoplayFinger& f, const char* name);
  // The trolley and hook did not move since the last frame.
  bool craneAtRest();

  Hold hold_ = Hold::None;
  std::string craneButton_;
  long heldAt_ = 0;  // the frame the crane button was pressed
  std::string heldPart_;
  plat::Vec3 lastTrolley_, lastHook_;
  float seamDirection_ = 1;
};
