/*
 * Keeps a component's own flags and passes the work they cause to the world, reached through the
 * owning object. setEnabled and remove also work before there is an object; the routine calls and
 * invoke need one.
 */
#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/Type.h"
#include "platform/core/World.h"

namespace plat {

World& Component::world() const {
  return object_->world();
}

void Component::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (object_) world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && object_ && object_->activeInHierarchy();
}

bool Component::holdsFinger() const {
  return type().takesFingers;
}

void Component::remove() {
  if (removed_) return;
  // From here on isActiveAndEnabled is false, and a second remove does nothing.
  removed_ = true;
  if (object_) world().markDirty();
}

void Component::startRoutine(Routine routine) {
  world().startRoutine(*this, std::move(routine));
}
void Component::stopAllRoutines() {
  world().stopRoutines(*this);
}
void Component::invoke(const std::string& op, float seconds) {
  world().invoke(*this, op, seconds);
}

}  // namespace plat
