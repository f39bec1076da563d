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

void FingerEvents::tell(Kind kind) {
  BoxVolume* area = pressed_.get();
  // Index loop and fresh lookups: a receiver may add components, or end the press.
  for (size_t i = 0; pressed_.get() == area && pressLives(); ++i) {
    Object& o = area->object();
    if (i >= o.components().size()) return;
    Component* c = o.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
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
  tell(Kind::Down);
}

void FingerEvents::dispatch() {
  const Input& in = input();
  if (!pressLives()) pressed_ = nullptr;
  if (pressed_) {
    bool lifted = in.pointerWentUp() || in.pointerWentDown() || !in.pointerHeld();
    tell(lifted ? Kind::Up : Kind::Drag);
    if (lifted) pressed_ = nullptr;
  }
  if (in.pointerWentDown()) {
    press();
    if (pressed_ && !in.pointerHeld()) {
      tell(Kind::Up);
      pressed_ = nullptr;
    }
  }
}

void FingerEvents::sceneUnloaded() {
  pressed_ = nullptr;
}

}  // namespace plat
