/*
 * Turns plain argument lists into hash-table tweens or direct changes on an object looked up by
 * name. The tween shortcuts differ only in the kind of tween, in timing by duration or speed, in
 * looping and in the space they work in; all of them pass through issue(), which adds the shared
 * keys. The setters skip the tween facility and write to the object or its sprite at once. No call
 * leaves state in this component, so calls may come in any order.
 */
#include "effects/TweenShortcuts.h"

#include "platform/anim/HashTween.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

PLAT_DEFINE_TYPE(TweenShortcuts, (void)t)

namespace {

// Selects the HashTween call that issue() makes.
enum class Kind { Move, Scale, Rotate };

// One hash-table tween on the object `name`: `args` holds the axes it sets and its timing,
// {"time", d} or {"speed", s}; `target` receives `complete` when it ends.
void issue(Kind kind, const std::string& name, plat::TweenArgs args, float delay,
           const std::string& ease, const std::string& loop, bool local,
           const std::string& complete, plat::Object* target) {
  // The lookup happens now, not after `delay`, so the object must already exist when the shortcut
  // is called.
  plat::Object* o = plat::find(name);
  if (!o) return;
  // `args` came by value, so these keys are added to this call's own table beside the axes and
  // timing of the caller.
  args.set("delay", delay).set("easetype", ease).set("looptype", loop).set("islocal", local);
  // The callback travels as a method name and the object to call it on, which need not be the
  // tweened object.
  args.set("oncomplete", complete).set("oncompletetarget", target);
  // A new Kind needs a case here, or its tween is silently not issued.
  switch (kind) {
    case Kind::Move:
      plat::HashTween::moveTo(o, args);
      break;
    case Kind::Scale:
      plat::HashTween::scaleTo(o, args);
      break;
    case Kind::Rotate:
      plat::HashTween::rotateTo(o, args);
      break;
  }
}

// Gives null both for an unknown name and for an object without a Sprite, so the sprite setters
// need a single test.
plat::Sprite* spriteNamed(const std::string& name) {
  plat::Object* o = plat::find(name);
  return o ? o->get<plat::Sprite>() : nullptr;
}

}  // namespace

void TweenShortcuts::Rotations(const std::string& name, float RotationZ, float time, float delay,
                               const std::string& EasingEffect, const std::string& CompleteFunc,
                               plat::Object* Obj) {
  // Only z is given, so the x and y angles stay; `false` selects world angles.
  issue(Kind::Rotate, name, {{"z", RotationZ}, {"time", time}}, delay, EasingEffect, "none", false,
        CompleteFunc, Obj);
}

void TweenShortcuts::RotationsSpeed(const std::string& name, float RotationZ, float speed,
                                    float delay, const std::string& EasingEffect,
                                    const std::string& CompleteFunc, plat::Object* Obj) {
  // With a speed the duration follows from the angle: a 90 degree turn at speed 45 takes about 2
  // s. `true` selects local angles.
  issue(Kind::Rotate, name, {{"z", RotationZ}, {"speed", speed}}, delay, EasingEffect, "none", true,
        CompleteFunc, Obj);
}

void TweenShortcuts::RotationsLoop(const std::string& name, float RotationZ, float speed,
                                   float delay, const std::string& EasingEffect,
                                   const std::string& loopEffect, const std::string& CompleteFunc,
                                   plat::Object* Obj) {
  issue(Kind::Rotate, name, {{"z", RotationZ}, {"speed", speed}}, delay, EasingEffect, loopEffect,
        true, CompleteFunc, Obj);
}

void TweenShortcuts::Moves(const std::string& name, float PosX, float PosY, float time, float delay,
                           const std::string& EasingEffect, const std::string& CompleteFunc,
                           plat::Object* Obj) {
  // Local space: under an unturned, unscaled parent at x = 10, PosX = 2 ends at world x 12.
  issue(Kind::Move, name, {{"x", PosX}, {"y", PosY}, {"time", time}}, delay, EasingEffect, "none",
        true, CompleteFunc, Obj);
}

void TweenShortcuts::MovesSpeed(const std::string& name, float PosX, float PosY, float speed,
                                float delay, const std::string& EasingEffect,
                                const std::string& CompleteFunc, plat::Object* Obj) {
  // World space: PosX = 2 ends at world x 2 wherever the parent stands, so coordinates meant for
  // Moves can't be passed here unchanged.
  issue(Kind::Move, name, {{"x", PosX}, {"y", PosY}, {"speed", speed}}, delay, EasingEffect, "none",
        false, CompleteFunc, Obj);
}

void TweenShortcuts::MovesLoop(const std::string& name, float PosX, float PosY, float time,
                               float delay, const std::string& EasingEffect,
                               const std::string& loopEffect, const std::string& CompleteFunc,
                               plat::Object* Obj) {
  // World space as in MovesSpeed, but `time` fixes how long one pass takes, whatever the distance.
  issue(Kind::Move, name, {{"x", PosX}, {"y", PosY}, {"time", time}}, delay, EasingEffect,
        loopEffect, false, CompleteFunc, Obj);
}

void TweenShortcuts::Scales(const std::string& name, float PosX, float PosY, float time,
                            float delay, const std::string& EasingEffect,
                            const std::string& CompleteFunc, plat::Object* Obj) {
  // PosX and PosY are target scales here, not positions. They are absolute: 2 means scale 2, not
  // twice the present one.
  issue(Kind::Scale, name, {{"x", PosX}, {"y", PosY}, {"time", time}}, delay, EasingEffect, "none",
        true, CompleteFunc, Obj);
}

void TweenShortcuts::ScalesSpeed(const std::string& name, float PosX, float PosY, float speed,
                                 float delay, const std::string& EasingEffect,
                                 const std::string& CompleteFunc, plat::Object* Obj) {
  // Growing x alone from 1 to 1.5 at speed 0.5 takes about 1 s.
  issue(Kind::Scale, name, {{"x", PosX}, {"y", PosY}, {"speed", speed}}, delay, EasingEffect,
        "none", true, CompleteFunc, Obj);
}

void TweenShortcuts::ScalesLoop(const std::string& name, float PosX, float PosY, float time,
                                float delay, const std::string& EasingEffect,
                                const std::string& loopEffect, const std::string& CompleteFunc,
                                plat::Object* Obj) {
  // With "pingPong" the scale swings between the one it starts from and (PosX, PosY).
  issue(Kind::Scale, name, {{"x", PosX}, {"y", PosY}, {"time", time}}, delay, EasingEffect,
        loopEffect, true, CompleteFunc, Obj);
}

void TweenShortcuts::LocalRotation(const std::string& Name, float XRot, float YRot, float ZRot) {
  // Replaces all three angles, where the rotation tweens set z alone.
  if (plat::Object* o = plat::find(Name)) o->localRotation = {XRot, YRot, ZRot};
}

void TweenShortcuts::EulerAngleRotation(const std::string& Name, float XRot, float YRot,
                                        float ZRot) {
  // Under a parent turned 30 degrees about z, a ZRot of 90 leaves the object at 90 in the world;
  // LocalRotation would leave it at 120.
  if (plat::Object* o = plat::find(Name)) o->setRotation({XRot, YRot, ZRot});
}

void TweenShortcuts::LocalPosition(const std::string& Name, float XPos, float YPos) {
  // An object placed at another local depth is brought to its parent's depth by this call.
  if (plat::Object* o = plat::find(Name)) o->localPosition = {XPos, YPos, 0};
}

void TweenShortcuts::LocalScale(const std::string& Name, float XScale, float YScale) {
  if (plat::Object* o = plat::find(Name)) o->localScale = {XScale, YScale, 0};
}

void TweenShortcuts::ChangeSprite(const std::string& Name, const std::string& ChangeName) {
  // The sprite that receives the id also looks it up, because the name refers to its own
  // collection.
  if (plat::Sprite* s = spriteNamed(Name)) s->setImageById(s->imageId(ChangeName));
}

void TweenShortcuts::Clr(const std::string& Name, float Oppacity) {
  // Overwrites the whole colour, so a tint set earlier by ClrIngredients is lost.
  if (plat::Sprite* s = spriteNamed(Name)) s->color = {1, 1, 1, Oppacity};
}

void TweenShortcuts::ClrIngredients(const std::string& Name, float Clr1, float Clr2, float Clr3,
                                    float Oppacity) {
  // The division is in floats: 128 becomes about 0.5. Opacity is scaled too, so a 1 that means
  // opaque in Clr is almost invisible here.
  if (plat::Sprite* s = spriteNamed(Name))
    s->color = {Clr1 / 255, Clr2 / 255, Clr3 / 255, Oppacity / 255};
}

void TweenShortcuts::SortingOrders(const std::string& Name, int OrderLayer) {
  if (plat::Sprite* s = spriteNamed(Name)) s->order = OrderLayer;
}
