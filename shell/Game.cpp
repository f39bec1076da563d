#include "shell/Game.h"

#include "platform/core/World.h"
#include "shell/GameManager.h"

void startGame(plat::World& world, const std::string& firstScene) {
  GameManager::Instance();
  if (firstScene == "Main") return;  // the title scene holds its own copies
  for (const char* service : {"MobAdsNetwork", "BgSound"}) world.instantiate(service);
}
