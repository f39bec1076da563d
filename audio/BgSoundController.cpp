#include "audio/BgSoundController.h"

#include "platform/core/Object.h"

BgSoundController* BgSoundController::instance = nullptr;

PLAT_DEFINE_TYPE(BgSoundController, (void)t)

void BgSoundController::awake() {
  if (instance && instance != this) {
    object().destroy();
    return;
  }
  instance = this;
  object().keepAcrossScenes();
}

void BgSoundController::onDestroy() {
  if (instance == this) instance = nullptr;
}
