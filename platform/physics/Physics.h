#pragma once
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/WorldBox.h"

namespace plat {

class BoxVolume;

// Trigger contacts between box volumes, run by the loop at every fixed step
// (Time::fixedDeltaTime, 0.02 s of game time).
//
// A pair is two volumes on different objects, both taking part (component enabled, not
// removed, object active in the hierarchy), at least one of them in trigger mode, and an
// enabled Body on at least one of the two objects. Overlap is that of the two oriented boxes
// (turned about z); touching faces count as overlap. Each step reports, to the enabled
// components of both objects, each receiving the other's volume:
// - onTriggerEnter on the first step of overlap; onTriggerStay does not come on that step;
// - onTriggerStay on every following step of overlap (n steps of overlap: 1 enter, n-1 stays);
// - onTriggerExit on the first step without overlap or without a pair (a volume disabled, its
//   object hidden, trigger mode or the body gone), and at the end of the frame in which one
//   of the two volumes is removed, before it is deleted (unless a step saw it first).
// Events of one step come in a fixed order: pairs by the age of their volumes, oldest first;
// within a pair the older volume's object hears first.
class Physics : public Service {
 public:
  void fixedStep();
  // Whether the two volumes were an overlapping pair at the last step.
  bool inContact(const BoxVolume& a, const BoxVolume& b) const;
  // How many pairs overlapped at the last step.
  size_t contactCount() const { return previous_.size(); }

  void componentRemoved(Component& c) override;

 private:
  struct Pair {
    unsigned long idA, idB;  // idA < idB
    BoxVolume *a, *b;
    bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
  };
  struct Item {
    BoxVolume* volume;
    const Object* object;
    unsigned long id;
    WorldBox box;
    bool trigger;
  };
  void gather();
  void findPairs();
  bool hasBody(const Object* o) const;

  std::vector<Item> items_;
  std::vector<float> minX_, maxX_, minY_, maxY_;    // the items' axis-aligned boxes
  std::vector<std::pair<float, unsigned>> byLeft_;  // items by their boxes' left edge
  std::vector<const Object*> bodyObjects_;          // sorted
  std::vector<Pair> current_, previous_;            // sorted
};

// The current World's trigger contacts: made on first use, they live as long as the World.
inline Physics& physics() {
  return World::current().service<Physics>();
}

}  // namespace plat
