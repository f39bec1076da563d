#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "stations/common/DragGrip.h"
#include "stations/common/DragNotifications.h"

// The interior station's drag, attached by the controller to the part in turn (tag
// "InteriorParts"). While held it follows the finger at depth 0 above everything but the
// interface with its outline at half opacity; the moment it comes within the open square of
// half side 1.4 around its outline it is placed: the component removes itself with the touch
// area and runs the controller's `showPart`. A part released short of its outline goes back
// where it was picked up and wiggles again. Adding it gives the part a touch area, grown to
// what a child's finger can find.
class interiror_drag : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(interiror_drag)
 public:
  // pos: world position at the latest finger-down; sort_ord: the sprite's sorting order when
  // the component started.
  station::DragGrip grip;

  static constexpr float kReach = 1.4f;

  void awake() override;
  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;

 private:
  // Places `first_object` when it lies within the square around `second_object`; finds both
  // by name.
  void place_sprites(const std::string& first_object, const std::string& second_object);
  bool routed() const { return object().tag == "InteriorParts"; }
};
