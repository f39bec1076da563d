#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Notification.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Type.h"

namespace plat {
class Camera;
class Sprite;
}  // namespace plat

class SpriteButton;
using ButtonHandlerDelegate = plat::Notification<SpriteButton&>;

// The component behind every button: grows under the finger, switches its sprite image,
// plays its sounds and sends `TouchDown` to `targetObject` when the finger goes down on it and
// `TouchUp` when the finger is lifted over it (with `ObjectNumber` as the argument when not 0).
// Disabling the component switches the press reaction off; the button stays visible.
class SpriteButton : public plat::Component {
  PLAT_COMPONENT(SpriteButton)
 public:
  plat::Handle<plat::Camera> viewCamera;
  int ObjectNumber = 0;
  std::string buttonDownSprite, buttonUpSprite, buttonPressedSprite;
  plat::AudioClip buttonDownSound, buttonUpSound, buttonPressedSound;
  plat::Handle<plat::Object> targetObject;
  std::string TouchDown, TouchUp;
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;

  ButtonHandlerDelegate ButtonPressedEvent, ButtonAutoFireEvent, ButtonDownEvent, ButtonUpEvent;

  // True while a press is being handled.
  bool isHandlingPress() const { return buttonDown; }
  // A button in its press holds the finger that presses it.
  bool holdsFinger() const override { return buttonDown; }
  // The button whose message is being handled now, or nullptr (the grown-ups' gate shakes the
  // button that asked it while it waits).
  static SpriteButton* sending() { return sender; }

  void start() override;
  void update() override;
  void onEnable() override;

 private:
  plat::Routine pressRoutine(int finger);
  // Sets the scale for an animation from a to b begun at real time t0; true when it ended.
  bool scaleStep(plat::Vec3 base, float a, float b, double t0);
  // The finger's screen position, or false once it has been lifted.
  bool fingerPosition(int finger, plat::Vec2& out) const;
  bool startsPressAt(plat::Vec2 screen) const;
  bool overButton(plat::Vec2 screen) const;
  void play(const plat::AudioClip& clip);
  void showImage(int id);
  void send(const std::string& op);

  static SpriteButton* sender;
  plat::Handle<plat::Sprite> sprite;
  int buttonDownSpriteId = -1, buttonUpSpriteId = -1, buttonPressedSpriteId = -1;
  bool buttonDown = false;
  plat::Vec3 restScale;  // the scale before the press under way
};

// Switches the press reaction of the sprite button on `o` (nothing when there is none).
void setButtonEnabled(plat::Object* o, bool on);
// The same for the active object named `name`.
void setButtonEnabled(const std::string& name, bool on);
