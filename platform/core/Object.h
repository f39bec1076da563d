#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Pool.h"

namespace plat {

class Component;
class World;

// An object's world transform: what position(), rotation() and lossyScale() give.
struct WorldTransform {
  Vec3 position, rotation, scale{1, 1, 1};
};

// A scene object: a name, a tag, an active flag, a place in the hierarchy, a transform and
// components. Objects are owned by their World; pointers stay valid until the end of the frame
// in which the object is destroyed. Keep a Handle<Object> (Handle.h) across frames.
class Object : public Tracked {
  PLAT_POOLED

 private:
  // What a frame reads of nearly every object (the flags, the parent, the transform) comes
  // first, so that a step or a tween touches one cache line of it.
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  Object* parent_ = nullptr;

 public:
  // Local transform: position, Euler rotation in degrees, scale.
  Vec3 localPosition;
  Vec3 localRotation;
  Vec3 localScale{1, 1, 1};

 private:
  // The object's place among its siblings (in what would be padding), for the World's name
  // index, which orders what it finds as a walk would (see also place_).
  std::uint32_t siblingPlace_ = 0;

 public:
  Object(World& world, std::string name, unsigned long serial);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Fixed at creation: the World keeps its objects indexed by name.
  const std::string name;
  std::string tag;

  World& world() const { return world_; }
  // Creation order; ties in drawing are broken by it (scene order).
  unsigned long serial() const { return serial_; }

  // Active flag of this object alone, and whether it and all its parents are active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Shows or hides the object; components are told through onEnable/onDisable.
  void setActive(bool active);

  // Hierarchy. `setParent` keeps the world position, rotation and scale unless told otherwise;
  // nullptr makes the object a root.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* child(int index) const;  // nullptr when out of range
  int childCount() const { return static_cast<int>(children_.size()); }
  void setParent(Object* parent, bool keepWorld = true);
  // Names from the root joined by "/".
  std::string path() const;
  // Nearest descendant (depth first) with this name, or nullptr.
  Object* findChild(const std::string& name) const;

  // World transform through the parents. Rotation composes about z (the game is flat); the
  // x and y angles are carried along as sums. Scale is the product of the local scales.
  WorldTransform worldTransform() const;
  // The same within a pass over many objects (the draw list's each frame), numbered by
  // World::nextTransformPass. Each object keeps its last world transform with the local values
  // it was worked out from and its parent's version of that moment; in a pass it compares them
  // once, its parents first, and works the transform out again, with a new version, only when
  // one differs. The local fields may so be written anywhere between passes, never during one:
  // the answers are, bit for bit, the direct composition's.
  WorldTransform worldTransform(std::uint64_t pass) const;
  // Asks the processor for what worldTransform(pass) reads beyond the object's first bytes.
  void prefetchTransform() const;
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 rotation() const;
  void setRotation(Vec3 worldEuler);
  Vec3 lossyScale() const;
  // Moves along the object's own axes (its world rotation, not its scale).
  void translate(Vec3 delta);
  // Object space <-> world space for points.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Components. `add` runs the created step at once and enables the component; start follows
  // before its first per-frame step.
  template <class T>
  T* add() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  Component* attach(std::unique_ptr<Component> c);
  // Typed lookups; skip components already marked for removal.
  template <class T>
  T* get() const;
  template <class T>
  T* getInChildren(bool includeInactive = false) const;
  template <class T>
  T* getInParent() const;
  template <class T>
  std::vector<T*> getAll() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation `op` on every component of this object that has one. Unknown
  // operations are logged once per object and name and ignored. Returns whether any
  // component took it.
  bool sendMessage(const std::string& op);
  bool sendMessage(const std::string& op, int arg);

  // Marks the object (and its descendants) for destruction at the end of the frame.
  void destroy();
  bool destroyed() const { return destroyed_; }
  // Survives scene loads (only roots can; a child is moved to the root first).
  void keepAcrossScenes();
  bool persistent() const { return persistent_; }

 private:
  friend class World;
  void propagateActive(bool wasActive);
  void removeComponentNow(Component* c);
  bool dispatch(const std::string& op, bool withArg, int arg);

  World& world_;
  unsigned long serial_;
  // The object's place among the World's objects, and the places handed to its children so
  // far. Places only grow, as objects and children are only ever appended and removals keep
  // the order of the rest; they are numbered again from 1 before they would run out.
  std::uint32_t place_ = 0;
  std::uint32_t childPlaces_ = 0;
  void renumberChildren();
  void keepCurrent(std::uint64_t pass) const;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  // Kept last, apart from what every frame reads of every object: the cosine and sine of the
  // local turn about z (and of the turn back: the same but for the sine's sign, except where the
  // angle is NaN), worked out again when the angle changes.
  const TurnZ& turn() const;
  const TurnZ& turnBack() const;
  mutable float turnAngle_ = 0;
  mutable TurnZ turn_{1, 0}, turnBack_{1, -0.0f};

  // The world transform kept for passes (ObjectTransform.cpp): its version (0: never worked
  // out; the World hands out each other number once), the parent's version when it was worked
  // out (0: a root), the pass that last compared it (0: none), and the local values it was
  // worked out from.
  struct Locals {
    Vec3 position, rotation, scale;
  };
  mutable std::uint64_t version_ = 0, parentVersion_ = 0, pass_ = 0;
  mutable Locals keptFrom_;
  mutable WorldTransform kept_;
};

}  // namespace plat

#include "platform/core/Component.h"

namespace plat {

template <class T>
T* Object::get() const {
  for (auto& c : components_)
    if (!c->removed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = get<T>()) return t;
  for (auto* ch : children_)
    if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* Object::getInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->get<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->removed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

}  // namespace plat
