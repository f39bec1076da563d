#pragma once
#include <string>

#include "platform/core/Math.h"

namespace plat {
class Object;
class Sprite;
}  // namespace plat

// Sprite lookups and colour changes. Objects are found by name at the moment of use; a
// missing object or sprite gives nullptr and the caller skips that step.
namespace station {

// The sprite of `o`, or of the active object named `name`.
plat::Sprite* spriteOf(plat::Object* o);
plat::Sprite* spriteOf(const std::string& name);
// Sets the colour of a sprite at once, when there is one.
void setColor(plat::Sprite* s, plat::Color c);
// A colour tween on a sprite, when there is one (no ease named: out-quad).
void fadeTo(plat::Sprite* s, plat::Color c, float seconds);

constexpr plat::Color kOpaque{1, 1, 1, 1};
constexpr plat::Color kHalf{1, 1, 1, 0.5f};
constexpr plat::Color kClear{1, 1, 1, 0};

}  // namespace station
