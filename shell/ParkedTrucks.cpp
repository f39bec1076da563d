/*
 * Keeps the parked trucks as a JSON array in one preference string, newest first. Parking reads
 * the whole list back through all(), puts the new truck in front, cuts the tail and writes the
 * whole string again. Nothing is cached between calls, so the stored text is the only state.
 */
#include "shell/ParkedTrucks.h"

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "shell/PrefKeys.h"

namespace parked_trucks {

namespace {

// `out` changes only on success; a missing key, a 3.0 or a 1001 is refused.
bool readInt(const nlohmann::json& e, const char* key, int& out) {
  auto it = e.find(key);
  if (it == e.end() || !it->is_number_integer()) return false;
  const long long v = it->get<long long>();
  if (v < 0 || v > 1000) return false;  // choice numbers are small
  out = static_cast<int>(v);
  return true;
}

}  // namespace

nlohmann::json toJson(const Truck& t) {
  return {{"body", t.bodycolor}, {"window", t.window}, {"sticker", t.sticker},
          {"rim", t.rim},        {"tanker", t.tanker}, {"built", t.built}};
}

bool fromJson(const nlohmann::json& e, Truck& t) {
  if (!e.is_object() || !readInt(e, "body", t.bodycolor) || !readInt(e, "window", t.window) ||
      !readInt(e, "sticker", t.sticker) || !readInt(e, "rim", t.rim) ||
      !readInt(e, "tanker", t.tanker))
    return false;
  // "built" may be missing: the truck then keeps the value it had and still counts as readable.
  if (auto it = e.find("built"); it != e.end() && it->is_number_integer())
    t.built = it->get<long long>();
  return true;
}

std::vector<Truck> all() {
  std::vector<Truck> out;
  const std::string text = plat::prefs().getString(PrefKeys::Garage, "[]");
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    plat::World::current().log.warn("garage: the stored trucks cannot be read; none is shown");
    return out;
  }
  // The cap counts the trucks read so far, so a skipped entry takes up no place.
  for (size_t i = 0; i < list.size() && out.size() < kKept; ++i) {
    const nlohmann::json& e = list[i];
    Truck t;
    if (!fromJson(e, t)) {
      plat::World::current().log.warn("garage: truck " + std::to_string(i + 1) +
                                      " cannot be read; skipped");
      continue;
    }
    out.push_back(t);
  }
  return out;
}

void park(const Truck& t) {
  std::vector<Truck> trucks = all();
  // In front, so that the cut below drops the trucks parked longest ago.
  trucks.insert(trucks.begin(), t);
  if (trucks.size() > static_cast<size_t>(kKept)) trucks.resize(kKept);
  nlohmann::json list = nlohmann::json::array();
  for (const Truck& k : trucks) list.push_back(toJson(k));
  plat::prefs().setString(PrefKeys::Garage, list.dump());
}

}  // namespace parked_trucks
