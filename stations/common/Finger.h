#pragma once
#include "platform/core/Math.h"

namespace plat {
class Object;
}  // namespace plat

// Where the finger is in the world, for the drags.
namespace station {

// The finger's world point: the pointer's screen position through the main camera at the
// given depth (the drag components pass the z of their never-assigned screenPoint: 0).
plat::Vec3 fingerWorldPoint(float depth);
// The offset that keeps the grip point under the finger: object position minus finger point.
plat::Vec3 grabOffset(const plat::Object& o, float depth);
// Puts the object under the finger (plus `offset`) at depth 0, as every drag does.
void followFinger(plat::Object& o, plat::Vec3 offset, float depth);

}  // namespace station
