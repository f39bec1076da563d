// An object's world transform: composed through the parents at each lookup, with each object's
// turn kept while its angle stays; and kept whole for passes over many objects, such as the
// draw list's. The local fields are public and written in many places, so nothing is told of a
// write: what is kept is compared with the current local values, by their bits (-0 and NaN
// count as the changes they are for the arithmetic), and worked out again where they differ.
#include "platform/core/Object.h"
#include "platform/core/Prefetch.h"
#include "platform/core/SameBits.h"
#include "platform/core/World.h"

namespace plat {

const TurnZ& Object::turn() const {
  if (!sameBits<1>(&turnAngle_, &localRotation.z)) {
    turnAngle_ = localRotation.z;
    turn_ = turnZ(turnAngle_);
    turnBack_ = turnZ(-turnAngle_);
  }
  return turn_;
}

const TurnZ& Object::turnBack() const {
  turn();
  return turnBack_;
}

Vec3 Object::transformPoint(Vec3 p) const {
  for (const Object* o = this; o; o = o->parent_) {
    const TurnZ& t = o->turn();
    p = rotateZ(mul(p, o->localScale), t.cos, t.sin) + o->localPosition;
  }
  return p;
}

Vec3 Object::inverseTransformPoint(Vec3 w) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(w) : w;
  const TurnZ& t = turnBack();
  return div(rotateZ(p - localPosition, t.cos, t.sin), localScale);
}

Vec3 Object::position() const {
  return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

Vec3 Object::rotation() const {
  return parent_ ? parent_->rotation() + localRotation : localRotation;
}

Vec3 Object::lossyScale() const {
  return parent_ ? mul(parent_->lossyScale(), localScale) : localScale;
}

WorldTransform Object::worldTransform() const {
  return {position(), rotation(), lossyScale()};
}

// In a pass, each object's kept transform is brought up to date once, its parents' first; then
// the parent's kept transform gives the turn and scale (a sum and a product, as rotation() and
// lossyScale() make them) and only the position is composed through the parents again.
WorldTransform Object::worldTransform(std::uint64_t pass) const {
  if (!parent_) return {localPosition, localRotation, localScale};
  keepCurrent(pass);
  return kept_;
}

void Object::prefetchTransform() const {
  prefetch(&turnAngle_);
  prefetch(&kept_);
}

void Object::keepCurrent(std::uint64_t pass) const {
  if (pass_ == pass) return;
  pass_ = pass;
  std::uint64_t parentVersion = 0;
  if (parent_) {
    parent_->keepCurrent(pass);
    parentVersion = parent_->version_;
  }
  const Locals now{localPosition, localRotation, localScale};
  if (version_ != 0 && parentVersion == parentVersion_ && sameBits<9>(&now, &keptFrom_)) return;
  keptFrom_ = now;
  parentVersion_ = parentVersion;
  version_ = world_.nextTransformVersion();
  if (parent_) {
    kept_.rotation = parent_->kept_.rotation + now.rotation;
    kept_.scale = mul(parent_->kept_.scale, now.scale);
    kept_.position = parent_->transformPoint(now.position);
  } else {
    kept_ = {now.position, now.rotation, now.scale};
  }
}

void Object::setRotation(Vec3 worldEuler) {
  localRotation = parent_ ? worldEuler - parent_->rotation() : worldEuler;
}

void Object::setPosition(Vec3 w) {
  localPosition = parent_ ? parent_->inverseTransformPoint(w) : w;
}

void Object::translate(Vec3 d) {
  setPosition(position() + rotateZ(d, rotation().z));
}

}  // namespace plat
