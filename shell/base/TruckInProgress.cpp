/*
 * Keeps one unfinished truck in the preferences as JSON text: the five choices as parked_trucks
 * writes them, plus the station's name. Each store replaces the record, resume reads it back into
 * GameManager, and end deletes it. A successful resume leaves the record in place, so resuming
 * again before the next store gives the same station.
 */
#include "shell/base/TruckInProgress.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "shell/base/GameManager.h"
#include "shell/base/ParkedTrucks.h"
#include "shell/base/PrefKeys.h"

namespace truck_in_progress {

namespace {

bool isStation(const std::string& name) {
  // Compares whole names, case included: "Paint" passes, "paint" does not.
  return std::find(std::begin(kStations), std::end(kStations), name) != std::end(kStations);
}

// A new truck, after a stored one that could not be continued.
std::string startAfresh(const std::string& why) {
  plat::World::current().log.warn("truck in progress: " + why + "; a new truck begins");
  plat::prefs().deleteKey(PrefKeys::TruckInProgress);
  GameManager::Instance().resetTruckChoices();
  return kStations[0];
}

}  // namespace

void store(const std::string& station) {
  const GameManager& gm = GameManager::Instance();
  nlohmann::json e = parked_trucks::toJson(
      {gm.truck_bodycolor, gm.truck_window, gm.truck_sticker, gm.truck_rim, gm.truck_tanker});
  e.erase("built");
  e["station"] = station;
  plat::prefs().setString(PrefKeys::TruckInProgress, e.dump());
}

std::string resume() {
  plat::Prefs& prefs = plat::prefs();
  GameManager& gm = GameManager::Instance();
  if (!prefs.hasKey(PrefKeys::TruckInProgress)) {
    gm.resetTruckChoices();
    return kStations[0];
  }
  // The false turns parse exceptions off: broken text comes back as a discarded value, which is
  // tested below.
  const nlohmann::json e =
      nlohmann::json::parse(prefs.getString(PrefKeys::TruckInProgress), nullptr, false);
  parked_trucks::Truck t;
  if (e.is_discarded() || !parked_trucks::fromJson(e, t))
    return startAfresh("the stored truck cannot be read");
  const auto station = e.find("station");
  // The type is tested before get, which would throw on a value that is not a string.
  if (station == e.end() || !station->is_string() || !isStation(station->get<std::string>()))
    return startAfresh("the stored truck names no station");
  // GameManager is written only after both checks have passed, so a refused record leaves none of
  // its choices behind.
  gm.truck_bodycolor = t.bodycolor;
  gm.truck_window = t.window;
  gm.truck_sticker = t.sticker;
  gm.truck_rim = t.rim;
  gm.truck_tanker = t.tanker;
  const std::string name = station->get<std::string>();
  plat::World::current().log.write("truck in progress: continued at " + name);
  return name;
}

void end() {
  plat::prefs().deleteKey(PrefKeys::TruckInProgress);
}

}  // namespace truck_in_progress
