#pragma once
#include <functional>
#include <string>

#include "platform/anim/Ease.h"

#include "platform/core/World.h"

namespace plat {
class Sprite;
}  // namespace plat
class TruckSide;

// Small lookups the chassis station's components share. Objects are found by name at the
// moment of use; a missing object or sprite gives nullptr and the caller skips that step.
namespace chassis {

// "part" and 3 give "part3".
inline std::string numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}
// The sprite of `o`, or of the active object named `name`.
plat::Sprite* spriteOf(plat::Object* o);
plat::Sprite* spriteOf(const std::string& name);
// Sets the colour of a sprite at once, when there is one.
void setColor(plat::Sprite* s, plat::Color c);
// A colour tween on a sprite, when there is one (no ease named: out-quad).
void fadeTo(plat::Sprite* s, plat::Color c, float seconds);
// The station's controller on the object "TruckSide".
TruckSide* controller();
// The finger's world point: the pointer's screen position through the main camera at the
// given depth (the drag components pass the z of their never-assigned screenPoint: 0).
plat::Vec3 fingerWorldPoint(float depth);
// The offset that keeps the grip point under the finger: object position minus finger point.
plat::Vec3 grabOffset(const plat::Object& o, float depth);
// Puts the object under the finger (plus `offset`) at depth 0, as every drag does.
void followFinger(plat::Object& o, plat::Vec3 offset, float depth);
// A local-move tween of the active object `name` to `to`, when it exists; `then` runs when
// the tween completes.
void slide(const std::string& name, plat::Vec3 to, float seconds, float delay, plat::Ease ease,
           std::function<void()> then = {});
// A random cheer-up voice through the scene's sound service.
void playCheerUp();
// Plays the particle effect of the object `name` / stops it if it is playing.
void playEffect(const std::string& name);
// Plays it only when it is neither emitting nor showing living particles.
void playEffectIfIdle(const std::string& name);
void stopEffect(const std::string& name);

constexpr plat::Color kOpaque{1, 1, 1, 1};
constexpr plat::Color kHalf{1, 1, 1, 0.5f};
constexpr plat::Color kClear{1, 1, 1, 0};

}  // namespace chassis
