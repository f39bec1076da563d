/*
 * Turns a back key press outside "Main" into a return there, zeroing the truck choices first,
 * unless the grown-ups' gate claims the key.
 */
#include "shell/StationBack.h"

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "shell/base/GameManager.h"
#include "shell/base/GrownUpsGate.h"

PLAT_DEFINE_TYPE(StationBack, (void)t)

void StationBack::update() {
  if (world().sceneName() == "Main" || !plat::input().backWentDown()) return;
  if (GrownUpsGate::holdsBackKey()) return;  // the back key closes the gate instead
  GameManager::Instance().resetTruckChoices();
  plat::loadScene("Main");
}
