#pragma once
#include "platform/core/Math.h"

namespace plat {

class BoxVolume;
class Object;

// A volume's box in world space: its centre, its half extents along its own axes (already
// scaled by the object's world scale, never negative) and its turn about z.
struct WorldBox {
  Vec3 center;
  Vec3 half;
  float angle = 0;         // degrees about z
  float cos = 1, sin = 0;  // of `angle`, once turn() has run

  // Fills cos and sin from angle.
  void turn();
  // Radius of the circle around the box in the xy plane (needs no turn).
  float radiusXY() const;
  // Half extents of the axis-aligned box around it, in x and y.
  float extentX() const;
  float extentY() const;
  // Whether the line parallel to z through (x, y) passes through the box; faces count.
  bool containsXY(float x, float y) const;
};

// The world box of `volume` when it takes part in ray tests and triggers (component enabled
// and not removed, object active in the hierarchy); false, with `out` untouched, otherwise.
bool activeWorldBox(const BoxVolume& volume, WorldBox& out);
// The same without turn(): centre, half extents and angle only, for callers that reject most
// boxes by their circle first. One walk up the hierarchy.
bool placeWorldBox(const BoxVolume& volume, WorldBox& out);
// The same with the volume's object given (it must be the volume's own).
bool placeWorldBox(const BoxVolume& volume, const Object& object, WorldBox& out);

// Whether two boxes overlap: a separating-axis test in the xy plane and interval overlap in z.
// Touching faces count as overlap, so flat (zero-depth) volumes at the same depth meet.
bool overlaps(const WorldBox& a, const WorldBox& b);

}  // namespace plat
