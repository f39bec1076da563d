#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Type.h"

// Starts or stops the audio source of a scene object given by name; a ready service for
// scene bindings.
class SoundController : public plat::Component {
  PLAT_COMPONENT(SoundController)
 public:
  // The shared service, creating a bare object for it when none exists.
  static SoundController& Inst();
  // Starts the source of the object named `SName` unless it is already playing.
  void SoundPlaying(const std::string& SName);
  // Stops the source of the object named `SName` if it is playing.
  void SoundStop(const std::string& SName);

  void awake() override;
  void onDestroy() override;

 private:
  static SoundController* inst;
};
