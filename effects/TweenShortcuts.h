#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

// One-call shortcuts for animating and restyling any scene object found by name at the moment
// of the call. The tween shortcuts issue one hash-table tween: `EasingEffect` is an ease name
// of that facility ("easeOutBack"), `loopEffect` its loop kind ("none", "loop", "pingPong"),
// and when the tween ends the method `CompleteFunc` is called by name on `Obj`. Axes not given
// keep their value. Each says which space it works in: `Rotations` turns world angles and its
// speed variants local ones; `Moves` moves the local position, its speed and loop variants the
// world position. The setters change the object at once. A name that matches no object does
// nothing.
class TweenShortcuts : public plat::Component {
  PLAT_COMPONENT(TweenShortcuts)
 public:
  void Rotations(const std::string& name, float RotationZ, float time, float delay,
                 const std::string& EasingEffect, const std::string& CompleteFunc,
                 plat::Object* Obj);
  void RotationsSpeed(const std::string& name, float RotationZ, float speed, float delay,
                      const std::string& EasingEffect, const std::string& CompleteFunc,
                      plat::Object* Obj);
  void RotationsLoop(const std::string& name, float RotationZ, float speed, float delay,
                     const std::string& EasingEffect, const std::string& loopEffect,
                     const std::string& CompleteFunc, plat::Object* Obj);
  void Moves(const std::string& name, float PosX, float PosY, float time, float delay,
             const std::string& EasingEffect, const std::string& CompleteFunc, plat::Object* Obj);
  void MovesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay,
                  const std::string& EasingEffect, const std::string& CompleteFunc,
                  plat::Object* Obj);
  void MovesLoop(const std::string& name, float PosX, float PosY, float time, float delay,
                 const std::string& EasingEffect, const std::string& loopEffect,
                 const std::string& CompleteFunc, plat::Object* Obj);
  void Scales(const std::string& name, float PosX, float PosY, float time, float delay,
              const std::string& EasingEffect, const std::string& CompleteFunc, plat::Object* Obj);
  void ScalesSpeed(const std::string& name, float PosX, float PosY, float speed, float delay,
                   const std::string& EasingEffect, const std::string& CompleteFunc,
                   plat::Object* Obj);
  void ScalesLoop(const std::string& name, float PosX, float PosY, float time, float delay,
                  const std::string& EasingEffect, const std::string& loopEffect,
                  const std::string& CompleteFunc, plat::Object* Obj);

  // Local rotation / world Euler angles, in degrees.
  void LocalRotation(const std::string& Name, float XRot, float YRot, float ZRot);
  void EulerAngleRotation(const std::string& Name, float XRot, float YRot, float ZRot);
  // Local position (x, y, 0) and local scale (x, y, 0): both set z to 0.
  void LocalPosition(const std::string& Name, float XPos, float YPos);
  void LocalScale(const std::string& Name, float XScale, float YScale);
  // The image named `ChangeName` from the sprite's own collection.
  void ChangeSprite(const std::string& Name, const std::string& ChangeName);
  // Sprite colour white at opacity 0..1 / colour and opacity all on the 0..255 scale.
  void Clr(const std::string& Name, float Oppacity);
  void ClrIngredients(const std::string& Name, float Clr1, float Clr2, float Clr3, float Oppacity);
  void SortingOrders(const std::string& Name, int OrderLayer);
};
