#include "shell/StationBack.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "shell/GameManager.h"

PLAT_DEFINE_TYPE(StationBack, (void)t)

void StationBack::update() {
  if (world().sceneName() == "Main" || !plat::input().backWentDown()) return;
  GameManager::Instance().resetTruckChoices();
  plat::loadScene("Main");
}
