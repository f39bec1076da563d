#pragma once
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "stations/common/DragGrip.h"
#include "stations/common/DragNotifications.h"

// The engine station's drag, attached by the controller to the one object that may be moved:
// a grid-1 part (tag "EngineParts"), a grid-2 part (tag "TruckParts") or the water "bottle".
// While held it follows the finger at depth 0 above everything but the interface. A part is
// placed the moment it comes within the open square around its outline (half side 1 for grid
// 1, 0.5 for grid 2), the bottle the moment it is inside its drop zone: the component then
// removes itself with the touch area and calls the controller back. A release short of the
// goal puts the object back where it was picked up, wiggling again. Adding it gives the
// object a touch area, grown to what a child's finger can find.
class engine_drag : public plat::Component, public DragNotifications {
  PLAT_COMPONENT(engine_drag)
 public:
  // pos: world position at the latest finger-down; sort_ord: the sprite's sorting order when
  // the component started.
  station::DragGrip grip;

  // Half sides of the placing squares, and the bottle's open drop zone in world x and y.
  static constexpr float kGrid1Reach = 1.0f;
  static constexpr float kGrid2Reach = 0.5f;
  static constexpr float kZoneLeft = 0.23f, kZoneRight = 2.82f;
  static constexpr float kZoneBottom = -2.28f, kZoneTop = 0.13f;
  // Where the placed bottle is set (its local position).
  static constexpr plat::Vec3 kBottleSet{2.83f, -0.13f, 0};

  void awake() override;
  void onFingerDown() override;
  void onFingerDrag() override;
  void onFingerUp() override;

 private:
  // Grid 1 (reach 1, the outline joins "all", then dragObjects) and grid 2 (reach 0.5, then
  // dragEngObjects): place `first_object` when it lies within the square around
  // `second_object`.
  void place_sprites(const std::string& first_object, const std::string& second_object);
  void place_sprites2(const std::string& first_object, const std::string& second_object);
  // What both share; `then` gets the target once the part is placed.
  void place(const std::string& first_object, const std::string& second_object, float reach,
             const std::function<void(plat::Object& target)>& then);
  void placeBottle();

  bool isPart() const;
  bool isBottle() const { return object().name == "bottle"; }
};
