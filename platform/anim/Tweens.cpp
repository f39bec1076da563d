#include "platform/anim/Tweens.h"

namespace plat {

// Placeholder bodies until the tween layer lands.
Tween& Tween::ease(Ease e) {
  return ease_ = e, *this;
}
Tween& Tween::delay(float s) {
  return delay_ = s, *this;
}
Tween& Tween::repeat(int c, LoopKind k) {
  return loops_ = c, loopKind_ = k, *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  return onComplete_ = std::move(fn), *this;
}
void Tween::cancel() {
  finished_ = true;
}

Tween& Tweens::add(Tween::Kind k, Object* o, float d) {
  tweens_.push_back(std::make_unique<Tween>());
  Tween& t = *tweens_.back();
  t.kind_ = k, t.object_ = o, t.duration_ = d;
  return t;
}
Tween& Tweens::move(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::Move, o, d).to3_ = v, *tweens_.back();
}
Tween& Tweens::moveLocal(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::MoveLocal, o, d).to3_ = v, *tweens_.back();
}
Tween& Tweens::rotate(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::Rotate, o, d).to3_ = v, *tweens_.back();
}
Tween& Tweens::rotateLocal(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::RotateLocal, o, d).to3_ = v, *tweens_.back();
}
Tween& Tweens::rotateAdd(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::RotateAdd, o, d).by3_ = v, *tweens_.back();
}
Tween& Tweens::scale(Object* o, Vec3 v, float d) {
  return add(Tween::Kind::Scale, o, d).to3_ = v, *tweens_.back();
}
Tween& Tweens::color(Sprite* s, Color c, float d) {
  Tween& t = add(Tween::Kind::Color, nullptr, d);
  t.sprite_ = s, t.toC_ = c;
  return t;
}
Tween& Tweens::value(Object* o, float a, float b, float d, std::function<void(float)> set) {
  Tween& t = add(Tween::Kind::Value, o, d);
  t.fromF_ = a, t.toF_ = b, t.setter_ = std::move(set);
  return t;
}
void Tweens::pause(Object*) {}
void Tweens::restart(Object*) {}
void Tweens::cancelAll(Object*) {}
int Tweens::countOn(const Object*) const {
  return 0;
}
void Tweens::advance(float) {}
void Tweens::sceneUnloaded() {}
void Tweens::componentRemoved(Component&) {}

}  // namespace plat
