#pragma once
#include "platform/core/World.h"

namespace plat {

class BoxVolume;

// Delivers finger-down, drag and release to the components of the touch area under the
// primary pointer. The loop calls dispatch once a frame, right after the input model has
// latched the frame's events and before the components' per-frame step.
//
// - The frame the pointer goes down, a ray from the main camera picks the nearest enabled
//   volume under it (trigger volumes included, see Raycast.h). It becomes the pressed touch
//   area, even when nothing on its object listens (it still covers what lies behind), and
//   the components of its object receive onFingerDown.
// - Every later frame while the pointer is held they receive onFingerDrag, wherever the
//   finger is, on the area or off it.
// - The frame the pointer is lifted they receive onFingerUp, and no drag in that frame. A tap
//   that goes down and up between two frames gets its down and its release in one frame; a
//   new down while a press is held releases the old press first.
// Receivers are the components of the pressed object that are enabled and not removed at
// the moment of each event, started or not. The press ends silently, with no release, as
// soon as the pressed area is disabled, removed or its object hidden (even between two
// receivers of one event), and when the scene is replaced.
class FingerEvents : public Service {
 public:
  void dispatch();
  // The pressed touch area, or nullptr.
  BoxVolume* pressed() const;

  void sceneUnloaded() override;

 private:
  enum class Kind { Down, Drag, Up };
  void press();
  void tell(Kind kind);
  bool pressLives() const;

  Handle<BoxVolume> pressed_;
};

}  // namespace plat
