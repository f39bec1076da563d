/*
 * Turns each frame's pointer state into down, drag and up calls on the components of one pressed
 * volume. A press stores handles to the volume and its receivers, and dispatch settles the running
 * press before it starts a new one. A receiver can end the press from inside its call, so the
 * press is checked again before each further call.
 */
#include "platform/input/FingerEvents.h"

#include "platform/input/Input.h"
#include "platform/input/Raycast.h"
#include "platform/physics/BoxVolume.h"
#include "platform/view/Camera.h"

namespace plat {

BoxVolume* FingerEvents::pressed() const {
  return pressed_.get();
}

bool FingerEvents::pressLives() const {
  return pressed_ && pressed_->isActiveAndEnabled();
}

bool FingerEvents::holding() const {
  if (!pressLives()) return false;
  for (const Handle<Component>& h : receivers_)
    if (Component* c = h.get(); c && c->isActiveAndEnabled() && c->holdsFinger()) return true;
  return false;
}

void FingerEvents::tell(Kind kind) {
  BoxVolume* area = pressed_.get();
  // Index loop and fresh lookups: a receiver may end the press, or take another away.
  for (size_t i = 0; i < receivers_.size() && pressed_.get() == area && pressLives(); ++i) {
    Component* c = receivers_[i].get();
    if (!c || !c->isActiveAndEnabled()) continue;
    switch (kind) {
      case Kind::Down:
        c->onFingerDown();
        break;
      case Kind::Drag:
        c->onFingerDrag();
        break;
      case Kind::Up:
        c->onFingerUp();
        break;
    }
  }
}

void FingerEvents::press() {
  Camera* camera = Camera::main();
  if (!camera) return;
  auto hit = raycast(*camera, input().pointerPosition());
  if (!hit) return;
  pressed_ = hit->volume;
  receivers_.clear();
  for (const auto& c : hit->volume->object().components())
    if (c->isActiveAndEnabled()) receivers_.emplace_back(c.get());
  tell(Kind::Down);
}

void FingerEvents::release() {
  pressed_ = nullptr;
  receivers_.clear();
}

void FingerEvents::dispatch() {
  const Input& in = input();
  if (!pressLives()) release();
  if (pressed_) {
    // A new down ends the old press even though the pointer reads as held, since it may have gone
    // up and down between two frames.
    bool lifted = in.pointerWentUp() || in.pointerWentDown() || !in.pointerHeld();
    tell(lifted ? Kind::Up : Kind::Drag);
    if (lifted) release();
  }
  if (in.pointerWentDown()) {
    press();
    // Went down and already lifted: the up follows now, as waiting for the next dispatch would
    // deliver it a frame late.
    if (pressed_ && !in.pointerHeld()) {
      tell(Kind::Up);
      release();
    }
  }
}

void FingerEvents::sceneUnloaded() {
  release();
}

}  // namespace plat
