#pragma once
#include "platform/core/Math.h"

namespace plat {

class Object;

// Where a point of the object's layer shows on the screen, in pixels: `offset` is added to the
// object's position in the layer's units (world units through the main camera, or reference
// pixels on a canvas). False when there is no main camera for a world object.
bool screenPointOf(const Object& o, Vec2 offset, Vec2& out);

}  // namespace plat
