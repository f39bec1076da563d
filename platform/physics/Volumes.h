#pragma once
#include <vector>

#include "platform/core/World.h"

namespace plat {

class BoxVolume;
class Body;

// Every box volume and body of the world that has woken and is not yet deleted, in the order
// they woke (which keeps ray ties and trigger events in a fixed order). Ray tests and the
// physics step read these lists instead of walking every object's components. Entries are
// dropped when World::endFrame deletes the component.
class Volumes : public Service {
 public:
  struct Entry {
    BoxVolume* volume;
    const Object* object;  // the volume's object, at hand without a trip through the volume
    unsigned long id;      // increases with every volume added
  };
  const std::vector<Entry>& all() const { return volumes_; }
  const std::vector<Body*>& bodies() const { return bodies_; }

  // Called by the components when they wake.
  void add(BoxVolume& volume);
  void add(Body& body);

  void componentRemoved(Component& c) override;

 private:
  std::vector<Entry> volumes_;
  std::vector<Body*> bodies_;
  unsigned long nextId_ = 0;
};

}  // namespace plat
