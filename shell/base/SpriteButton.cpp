/*
 * Turns a finger on a sprite into a button press. update() looks for a touch or pointer going down
 * on the button's volume and starts pressRoutine(), which follows that one finger over the frames
 * until it is lifted and drives the scale, images, sounds, messages and events on the way.
 * buttonDown stays set while the routine runs and keeps update() from starting another. Without a
 * camera and a volume, which start() looks for or adds, no press is recognised.
 */
#include "shell/base/SpriteButton.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/Raycast.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"

PLAT_DEFINE_TYPE(SpriteButton, t.field("viewCamera", &SpriteButton::viewCamera)
                                   .field("ObjectNumber", &SpriteButton::ObjectNumber)
                                   .field("buttonDownSprite", &SpriteButton::buttonDownSprite)
                                   .names("image")
                                   .field("buttonUpSprite", &SpriteButton::buttonUpSprite)
                                   .names("image")
                                   .field("buttonPressedSprite", &SpriteButton::buttonPressedSprite)
                                   .names("image")
                                   .field("buttonDownSound", &SpriteButton::buttonDownSound)
                                   .field("buttonUpSound", &SpriteButton::buttonUpSound)
                                   .field("buttonPressedSound", &SpriteButton::buttonPressedSound)
                                   .field("targetObject", &SpriteButton::targetObject)
                                   .field("TouchDown", &SpriteButton::TouchDown)
                                   .field("TouchUp", &SpriteButton::TouchUp)
                                   .field("targetScale", &SpriteButton::targetScale)
                                   .field("scaleTime", &SpriteButton::scaleTime)
                                   .field("pressedWaitTime", &SpriteButton::pressedWaitTime)
                                   .sends("TouchDown", "targetObject")
                                   .sends("TouchUp", "targetObject"))

SpriteButton* SpriteButton::sender = nullptr;

namespace {
constexpr float kPressRange = 100000000.0f;
}

void SpriteButton::start() {
  if (!viewCamera) viewCamera = object().getInParent<plat::Camera>();
  if (!viewCamera) viewCamera = plat::Camera::main();
  sprite = object().get<plat::Sprite>();
  if (sprite) {
    // -1 stands for no image named; showImage() then leaves the picture as it is.
    auto id = [&](const std::string& n) { return n.empty() ? -1 : sprite->imageId(n); };
    buttonDownSpriteId = id(buttonDownSprite);
    buttonUpSpriteId = id(buttonUpSprite);
    buttonPressedSpriteId = id(buttonPressedSprite);
  }
  if (!object().get<plat::BoxVolume>()) {
    auto* area = object().add<plat::BoxVolume>();
    area->size.z = 0.2f;
  }
  if ((buttonDownSound || buttonUpSound || buttonPressedSound) &&
      !object().get<plat::AudioSource>())
    object().add<plat::AudioSource>()->playOnAwake = false;
}

void SpriteButton::onEnable() {
  // A press cut short (its object hidden under the finger) left the button grown: it comes
  // back at the scale it had before that press, so presses never add up.
  if (buttonDown) object().localScale = restScale;
  // Without this, a press that never reached its end would make update() return early for good.
  buttonDown = false;
}

// Looks only at this button's own volume, so a finger already pressing keeps the button even where
// another volume covers it.
bool SpriteButton::overButton(plat::Vec2 screen) const {
  auto* area = object().get<plat::BoxVolume>();
  return viewCamera && area && plat::raycastVolume(*viewCamera, screen, *area).has_value();
}

// With our volume hit at distance 10, the second ray stops at 9.99, so it ends before this button
// but finds a volume at 9.5, and the press is refused.
bool SpriteButton::startsPressAt(plat::Vec2 screen) const {
  auto* area = object().get<plat::BoxVolume>();
  if (!viewCamera || !area) return false;
  auto d = plat::raycastVolume(*viewCamera, screen, *area);
  if (!d || *d > kPressRange) return false;
  // Another volume in front of ours takes the press.
  return !plat::raycast(*viewCamera, screen, *d - 0.01f).has_value();
}

void SpriteButton::update() {
  if (buttonDown) return;
  auto& in = plat::input();
  if (in.multiTouch) {
    for (auto& t : in.touches())
      if (t.phase == plat::TouchPhase::Began && startsPressAt(t.position)) {
        startRoutine(pressRoutine(t.id));
        return;
      }
  }
  // Finger -1 means the pointer, which fingerPosition() reads apart from the touches.
  if (in.pointerWentDown() && startsPressAt(in.pointerPosition())) startRoutine(pressRoutine(-1));
}

bool SpriteButton::fingerPosition(int finger, plat::Vec2& out) const {
  auto& in = plat::input();
  if (finger == -1) {
    if (!in.pointerHeld()) return false;
    out = in.pointerPosition();
    return true;
  }
  for (auto& t : in.touches())
    if (t.id == finger) {
      if (t.phase == plat::TouchPhase::Ended || t.phase == plat::TouchPhase::Cancelled)
        return false;
      out = t.position;
      return true;
    }
  return false;
}

// Linear in real time and worked out from base, so steps do not add up: from 1 to 1.1 in 0.05 s,
// the factor after 0.025 s is 1.05. The last step sets b exactly, and a scaleTime of 0 ends at
// once, before the division.
bool SpriteButton::scaleStep(plat::Vec3 base, float a, float b, double t0) {
  double t = plat::time().realTime - t0;
  if (t >= scaleTime) {
    object().localScale = base * b;
    return true;
  }
  object().localScale = base * (a + (b - a) * static_cast<float>(t / scaleTime));
  return false;
}

void SpriteButton::play(const plat::AudioClip& clip) {
  if (!clip) return;
  if (auto* src = object().get<plat::AudioSource>()) src->playOneShot(clip);
}

void SpriteButton::showImage(int id) {
  if (sprite && id != -1) sprite->setImageById(id);
}

void SpriteButton::send(const std::string& op) {
  if (!targetObject || op.empty()) return;
  // The previous sender is put back afterwards, so a handler that sets off another button's
  // message still sees the right one when that returns.
  SpriteButton* outer = std::exchange(sender, this);
  if (ObjectNumber != 0)
    targetObject->sendMessage(op, ObjectNumber);
  else
    targetObject->sendMessage(op);
  sender = outer;
}

plat::Routine SpriteButton::pressRoutine(int finger) {
  buttonDown = true;
  bool pressed = true;
  // Saved in the component too, so onEnable() can undo a press that is cut short.
  const plat::Vec3 base = restScale = object().localScale;
  if (targetScale != 1) {
    double t0 = plat::time().realTime;
    while (!scaleStep(base, 1, targetScale, t0)) co_await plat::nextFrame();
  }
  play(buttonDownSound);
  showImage(buttonDownSpriteId);
  send(TouchDown);
  ButtonDownEvent.raise(*this);

  plat::Vec2 pos;
  // A tap shorter than the growing animation finds the finger gone here at once; pressed is still
  // true, so it counts as a full press.
  while (fingerPosition(finger, pos)) {
    bool over = overButton(pos);
    // Sliding off and back repeats the scaling, images, sounds and events but sends no message:
    // TouchDown goes out once per press, and TouchUp only on a lift over the button.
    if (pressed && !over) {
      if (targetScale != 1) {
        double t0 = plat::time().realTime;
        while (!scaleStep(base, targetScale, 1, t0)) co_await plat::nextFrame();
      }
      play(buttonUpSound);
      showImage(buttonUpSpriteId);
      ButtonUpEvent.raise(*this);
      pressed = false;
    } else if (!pressed && over) {
      if (targetScale != 1) {
        double t0 = plat::time().realTime;
        while (!scaleStep(base, 1, targetScale, t0)) co_await plat::nextFrame();
      }
      play(buttonDownSound);
      showImage(buttonDownSpriteId);
      ButtonDownEvent.raise(*this);
      pressed = true;
    }
    if (pressed) ButtonAutoFireEvent.raise(*this);
    co_await plat::nextFrame();
  }

  if (pressed) {
    if (targetScale != 1) {
      double t0 = plat::time().realTime;
      while (!scaleStep(base, targetScale, 1, t0)) co_await plat::nextFrame();
    }
    play(buttonPressedSound);
    showImage(buttonPressedSpriteId);
    send(TouchUp);
    ButtonUpEvent.raise(*this);
    ButtonPressedEvent.raise(*this);
    // The handlers above may have hidden the button; then there is no pause and the image is reset
    // at once.
    if (object().activeInHierarchy()) {
      // buttonDown stays set through this wait, so new presses are ignored for 0.3 s by default.
      co_await plat::waitRealSeconds(pressedWaitTime);
      showImage(buttonUpSpriteId);
    } else {
      showImage(buttonUpSpriteId);
    }
  }
  buttonDown = false;
}

void setButtonEnabled(plat::Object* o, bool on) {
  // A null object or one without a SpriteButton is passed over, so callers need not check.
  if (auto* b = o ? o->get<SpriteButton>() : nullptr) b->setEnabled(on);
}

void setButtonEnabled(const std::string& name, bool on) {
  setButtonEnabled(plat::find(name), on);
}
