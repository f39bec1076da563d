#pragma once
#include <string>

#include "platform/core/Math.h"
#include "stations/common/DragPlayer.h"

namespace plat {
class Object;
}  // namespace plat

// Plays the chassis station like a child who always does the right thing: confirms the
// intro, steers the crane with its buttons and drops each body part on its outline, runs the
// torch along each seam, and, as the drag player of the kit, drags the arm onto each outline
// and the front parts home and presses "next". It looks at the scene every frame and touches
// only the input.
class ChassisAutoplay : public station::DragPlayer {
 public:
  void play(AutoplayFinger& finger) override;
  // The body parts and the front parts.
  std::vector<autoplay::Part> parts() const override;

 protected:
  // The arm while it carries its drag, else the front part in turn.
  plat::Object* offered() const override;
  bool carriesDrag(const plat::Object& o) const override;
  // The arm goes onto the outline of the part it carries.
  plat::Vec3 goalOf(const plat::Object& o) const override;
  bool done() const override;

 private:
  enum class Hold { None, Crane, Torch };

  bool pressOk(AutoplayFinger& f);
  bool steerCrane(AutoplayFinger& f);
  bool weld(AutoplayFinger& f);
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
  plat::Vec3 lastTrolley_, lastHook_;
  float seamDirection_ = 1;
};
