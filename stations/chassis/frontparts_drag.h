#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "stations/common/DragGrip.h"
#include "stations/common/DragNotifications.h"

// A front part's drag, attached to the front part in turn. While held, the part follows the
// finger at depth 0 with its outline at half opacity; the moment it comes within the open
// square of side 1 around its outline it is placed (without waiting for the release), the
// component removes itself with the touch area and the controller arms the next part. A part
// released short of its outline jumps back and wiggles again. Only parts tagged
// "EngineParts" are shown, placed and put back. Adding it gives the part a touch area.
class frontparts_drag : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(frontparts_drag)
 public:
  // pos: world position at the latest finger-down, where a release returns the part;
  // sort_ord: the sprite's sorting order when the component started.
  station::DragGrip grip;

  // Half the side of the square around the outline in which a part counts as placed.
  static constexpr float kReach = 0.5f;

  void awake() override;
  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;

 private:
  // Places `first_object` when it lies within the square around `second_object`.
  void place_sprites(const std::string& first_object, const std::string& second_object);
  bool routed() const { return object().tag == "EngineParts"; }
};
