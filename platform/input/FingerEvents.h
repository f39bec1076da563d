#pragma once
#include <vector>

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
// Receivers are the components of the pressed object that were enabled and not removed when
// the press began, and only while they still are: a component added or enabled during a
// press hears nothing of it (a finger already down when a drag arrives is ignored until it
// lifts, so no drag ever sees a release without its press). The press ends silently, with no
// release, as soon as the pressed area is disabled, removed or its object hidden (even
// between two receivers of one event), and when the scene is replaced.
class FingerEvents : public Service {
 public:
  void dispatch();
  // The pressed touch area, or nullptr.
  BoxVolume* pressed() const;
  // Whether the pointer's finger holds something: the press lives and one of its receivers
  // holds the finger (Component::holdsFinger). The loop tells the input model (Input.h).
  bool holding() const;

  void sceneUnloaded() override;

 private:
  enum class Kind { Down, Drag, Up };
  void press();
  void tell(Kind kind);
  bool pressLives() const;
  void release();

  Handle<BoxVolume> pressed_;
  std::vector<Handle<Component>> receivers_;
};

}  // namespace plat
