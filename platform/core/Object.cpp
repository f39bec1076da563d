/*
 * Keeps the scene tree consistent: parent links, child lists, active flags and the components an
 * object owns. Children are plain pointers, while components are held by unique_ptr. A change to
 * the tree or a flag is made here first and then reported to the World, which so sees the new
 * state. Destruction only marks the subtree; removeComponentNow() is what frees a component.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Type.h"
#include "platform/core/World.h"

namespace plat {

Object::Object(World& world, std::string n, unsigned long serial)
    : name(std::move(n)), world_(world), serial_(serial) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::setActive(bool active) {
  if (active == active_) return;
  // Taken before the flag changes, so that the World can tell whether the effective state changed:
  // under an inactive parent it is false before and after.
  bool was = activeInHierarchy();
  active_ = active;
  world_.hierarchyChanged();
  world_.objectActiveChanged(*this, was);
}

Object* Object::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

void Object::setParent(Object* p, bool keepWorld) {
  if (p == parent_) return;
  for (Object* a = p; a; a = a->parent_)
    if (a == this) return;  // never under our own descendant
  // Read while the old parent still applies; once the link changes, these calls would answer for
  // the new one.
  Vec3 pos = position(), rot = rotation(), scl = lossyScale();
  bool was = activeInHierarchy();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  if (p) {
    // This object is not in the list yet: three existing children become 1, 2 and 3, and the
    // newcomer takes 4.
    if (p->childPlaces_ == UINT32_MAX) p->renumberChildren();
    p->children_.push_back(this);
    siblingPlace_ = ++p->childPlaces_;
    persistent_ = false;
  }
  world_.hierarchyChanged();
  if (keepWorld) {
    setPosition(pos);
    setRotation(rot);
    // A world scale of 2 under a parent scaled by 4 gives 0.5; an axis where the parent's scale is
    // 0 gets 0.
    localScale = p ? div(scl, p->lossyScale()) : scl;
  }
  if (was != activeInHierarchy()) world_.objectActiveChanged(*this, was);
}

// Places start again from 1 in sibling order, which they follow.
void Object::renumberChildren() {
  childPlaces_ = 0;
  for (Object* c : children_) c->siblingPlace_ = ++childPlaces_;
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

// Each child is tested before its own descendants, and its whole subtree before the next sibling;
// this object's own name is not tested.
Object* Object::findChild(const std::string& n) const {
  for (auto* c : children_) {
    if (c->name == n) return c;
    if (auto* d = c->findChild(n)) return d;
  }
  return nullptr;
}

Component* Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  // The component is already owned and linked by now, so the World can reach its object.
  world_.attached(*raw);
  return raw;
}

bool Object::sendMessage(const std::string& op) {
  return dispatch(op, false, 0);
}

bool Object::sendMessage(const std::string& op, int arg) {
  return dispatch(op, true, arg);
}

// Calls `op` on every component that has it: the int form with `arg` when there is one (or the
// plain form when only that exists), otherwise the plain form (or the int form with 0).
bool Object::dispatch(const std::string& op, bool withArg, int arg) {
  bool taken = false;
  // Index loop: a receiver may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->removed()) continue;
    auto& ops = c->type().operations;
    auto it = ops.find(op);
    if (it == ops.end()) continue;
    taken = true;
    const OperationInfo& o = it->second;
    if (withArg ? static_cast<bool>(o.callInt) : !o.call)
      o.callInt(*c, withArg ? arg : 0);
    else
      o.call(*c);
  }
  if (!taken) world_.unknownOperation(*this, op);
  return taken;
}

void Object::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  for (auto& c : components_) c->remove();
  for (auto* ch : children_) ch->destroy();
  world_.hierarchyChanged();
  world_.markDirty();
}

void Object::keepAcrossScenes() {
  if (parent_) setParent(nullptr);
  persistent_ = true;
  world_.hierarchyChanged();
}

void Object::removeComponentNow(Component* c) {
  components_.erase(
      std::remove_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; }),
      components_.end());
}

}  // namespace plat
