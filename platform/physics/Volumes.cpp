/*
 * Keeps the lists of volumes and bodies: add() appends on waking, componentRemoved() drops.
 */
#include "platform/physics/Volumes.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/BoxVolume.h"

namespace plat {

void Volumes::add(BoxVolume& v) {
  // Ids start at 1 and are not reused after a removal, so the list stays sorted by id and Physics
  // can order pairs by age.
  volumes_.push_back({&v, &v.object(), ++nextId_});
}

void Volumes::add(Body& b) {
  bodies_.push_back(&b);
}

void Volumes::componentRemoved(Component& c) {
  if (auto* v = dynamic_cast<BoxVolume*>(&c)) {
    auto it = std::find_if(volumes_.begin(), volumes_.end(),
                           [v](const Entry& e) { return e.volume == v; });
    if (it != volumes_.end()) volumes_.erase(it);
  } else if (auto* b = dynamic_cast<Body*>(&c)) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
  }
}

}  // namespace plat
