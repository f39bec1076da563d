/*
 * Joins the chassis components to the scene: sprites and their colours, finger dragging, moves,
 * sounds and particle effects. A drag takes grabOffset once at the grip and hands it to
 * followFinger on each later move, with the same depth both times.
 */
#include "stations/chassis/ChassisScene.h"

#include "audio/SoundManager.h"
#include "platform/anim/Tweens.h"
#include "platform/input/Input.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"
#include "stations/chassis/TruckSide.h"

namespace chassis {

plat::Sprite* spriteOf(plat::Object* o) {
  return o ? o->get<plat::Sprite>() : nullptr;
}

plat::Sprite* spriteOf(const std::string& name) {
  return spriteOf(plat::find(name));
}

void setColor(plat::Sprite* s, plat::Color c) {
  if (s) s->color = c;
}

void fadeTo(plat::Sprite* s, plat::Color c, float seconds) {
  if (s) plat::tweens().color(s, c, seconds);
}

TruckSide* controller() {
  plat::Object* o = plat::find("TruckSide");
  return o ? o->get<TruckSide>() : nullptr;
}

plat::Vec3 fingerWorldPoint(float depth) {
  plat::Camera* cam = plat::Camera::main();
  plat::Vec2 screen = plat::input().pointerPosition();
  // Without a main camera the raw screen position stands in for the world point.
  return cam ? cam->screenToWorld(screen, depth) : plat::Vec3{screen.x, screen.y, 0};
}

plat::Vec3 grabOffset(const plat::Object& o, float depth) {
  // With the object at x 5 and the finger at 4 the offset is 1; a finger moved to 6 then puts the
  // object at 7.
  return o.position() - fingerWorldPoint(depth);
}

void followFinger(plat::Object& o, plat::Vec3 offset, float depth) {
  plat::Vec3 p = fingerWorldPoint(depth) + offset;
  o.setPosition({p.x, p.y, 0});
}

void slide(const std::string& name, plat::Vec3 to, float seconds, float delay, plat::Ease ease,
           std::function<void()> then) {
  plat::Object* o = plat::find(name);
  // With no such object `then` never runs either, so nothing chained on the move follows.
  if (!o) return;
  plat::Tween& t = plat::tweens().moveLocal(o, to, seconds).delay(delay).ease(ease);
  if (then) t.onComplete(std::move(then));
}

void playCheerUp() {
  if (SoundManager::instance) SoundManager::instance->PlayCheerUp();
}

void playEffect(const std::string& name) {
  plat::Object* o = plat::find(name);
  if (auto* p = o ? o->get<plat::Particles>() : nullptr) p->play();
}

void playEffectIfIdle(const std::string& name) {
  plat::Object* o = plat::find(name);
  // An effect still playing is left alone, so calling this every frame does not restart it.
  if (auto* p = o ? o->get<plat::Particles>() : nullptr)
    if (!p->isPlaying()) p->play();
}

void stopEffect(const std::string& name) {
  plat::Object* o = plat::find(name);
  if (auto* p = o ? o->get<plat::Particles>() : nullptr)
    if (p->isPlaying()) p->stop();
}

}  // namespace chassis
