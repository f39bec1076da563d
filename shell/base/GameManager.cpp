/*
 * Creates the one game state on first access and publishes its six counters by name in the state
 * registry.
 */
#include "shell/base/GameManager.h"

#include <nlohmann/json.hpp>
#include "platform/core/Type.h"

GameManager& GameManager::Instance() {
  static GameManager* instance = [] {
    auto* gm = new GameManager();  // lives for the whole run
    auto& state = plat::stateRegistry();
    // The getters read through `gm` at each call, so they give current values; the pointer stays
    // valid because the instance is never deleted.
    state.add("GameManager.truck_bodycolor", [gm] { return gm->truck_bodycolor; });
    state.add("GameManager.truck_window", [gm] { return gm->truck_window; });
    state.add("GameManager.truck_sticker", [gm] { return gm->truck_sticker; });
    state.add("GameManager.truck_rim", [gm] { return gm->truck_rim; });
    state.add("GameManager.truck_tanker", [gm] { return gm->truck_tanker; });
    state.add("GameManager.currentaddnumber", [gm] { return gm->currentaddnumber; });
    return gm;
  }();
  return *instance;
}

// currentaddnumber is left alone, as it counts over the whole run.
void GameManager::resetTruckChoices() {
  truck_bodycolor = truck_window = truck_sticker = truck_rim = truck_tanker = 0;
}
