/*
 * Describes the fields of both components to the type system, and on waking enters each one in the
 * world's Volumes list, which the physics step reads.
 */
#include "platform/physics/BoxVolume.h"

#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/Volumes.h"
#include "platform/render/Sprite.h"

namespace plat {

PLAT_DEFINE_TYPE(BoxVolume, t.within("center", &BoxVolume::center, limits::kPosition)
                                .within("size", &BoxVolume::size, limits::kSize)
                                .field("isTrigger", &BoxVolume::isTrigger))
PLAT_DEFINE_TYPE(Body, t.field("kinematic", &Body::kinematic))

namespace {
// A box volume is the touch area of components that require one.
const bool touchAreaInstalled = [] {
  registry().setTouchAreaType(BoxVolume::typeInfo());
  return true;
}();
}  // namespace

void BoxVolume::awake() {
  // Taken at waking only, so later changes to the sprite's size are not followed; without a sprite
  // the size stays zero and the volume is listed all the same.
  if (size == Vec3{}) {
    if (auto* s = object().get<Sprite>()) size = {s->size.x, s->size.y, 0.2f};
  }
  world().service<Volumes>().add(*this);
}

void Body::awake() {
  world().service<Volumes>().add(*this);
}

}  // namespace plat
