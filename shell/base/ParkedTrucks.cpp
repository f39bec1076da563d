/*
 * Keeps the garage list as JSON text in the preferences and turns it into trucks for display.
 * park() puts a new entry in front and writes the text back, all() reads it and leaves out what
 * cannot be shown without changing the store, and merged() joins two lists that grew apart from a
 * common one. park() hands the preferences mergeStored, which passes the stored texts on to
 * merged().
 */
#include "shell/base/ParkedTrucks.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "shell/base/PrefKeys.h"
#include "shell/base/TruckLooks.h"

namespace parked_trucks {

namespace {

bool readInt(const nlohmann::json& e, const char* key, int& out) {
  auto it = e.find(key);
  if (it == e.end() || !it->is_number_integer()) return false;
  // Checked while still a long long: 4294967297 cut down to an int could pass as 1. On failure out
  // keeps its old value.
  const long long v = it->get<long long>();
  if (v < 0 || v > 1000) return false;  // choice numbers are small
  out = static_cast<int>(v);
  return true;
}

// Whether every choice of `t` has its picture: a truck without one would park as tyres alone.
bool drawable(const Truck& t) {
  using namespace truck_looks;
  return exists(kBody, t.bodycolor) && exists(kWindow, t.window) && exists(kSticker, t.sticker) &&
         exists(kRims, t.rim) && exists(kTanker, t.tanker);
}

// Gives 0 for an entry without a whole-number time, so it sorts behind the dated ones instead of
// stopping the merge.
long long builtOf(const nlohmann::json& e) {
  auto it = e.is_object() ? e.find("built") : e.end();
  return it != e.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

// The two copies' lists meet in the preferences' write (platform/core/Prefs.h).
plat::Prefs::Value mergeStored(const plat::Prefs::Value* base, const plat::Prefs::Value& ours,
                               const plat::Prefs::Value& theirs) {
  const auto* b = base ? std::get_if<std::string>(base) : nullptr;
  const auto* o = std::get_if<std::string>(&ours);
  const auto* t = std::get_if<std::string>(&theirs);
  if (!o || !t) return ours;
  return merged(b ? *b : "[]", *o, *t);
}

}  // namespace

nlohmann::json toJson(const Truck& t) {
  return {{"body", t.bodycolor}, {"window", t.window}, {"sticker", t.sticker},
          {"rim", t.rim},        {"tanker", t.tanker}, {"built", t.built}};
}

// On false, t may be partly filled and must be dropped; a missing build time is no failure and
// leaves built as it was.
bool fromJson(const nlohmann::json& e, Truck& t) {
  if (!e.is_object() || !readInt(e, "body", t.bodycolor) || !readInt(e, "window", t.window) ||
      !readInt(e, "sticker", t.sticker) || !readInt(e, "rim", t.rim) ||
      !readInt(e, "tanker", t.tanker))
    return false;
  if (auto it = e.find("built"); it != e.end() && it->is_number_integer())
    t.built = it->get<long long>();
  return true;
}

std::string merged(const std::string& base, const std::string& ours, const std::string& theirs) {
  // With exceptions off, bad text parses to a discarded value, which fails the array checks below.
  nlohmann::json was = nlohmann::json::parse(base, nullptr, false);
  nlohmann::json mine = nlohmann::json::parse(ours, nullptr, false);
  nlohmann::json other = nlohmann::json::parse(theirs, nullptr, false);
  if (!mine.is_array() || !other.is_array()) return ours;
  // What this copy parked: its list less the trucks it had read (each one once).
  std::vector<nlohmann::json> parked(mine.begin(), mine.end());
  // With base [A], ours [B, A] and theirs [C, A], only B is left after this; adding theirs gives
  // B, C, A, which the sort then puts in order of build time.
  if (was.is_array())
    for (const nlohmann::json& e : was)
      if (auto it = std::find(parked.begin(), parked.end(), e); it != parked.end())
        parked.erase(it);
  parked.insert(parked.end(), other.begin(), other.end());
  // Stable, so among equal build times this copy's trucks stay ahead of the other's.
  std::stable_sort(parked.begin(), parked.end(),
                   [](const auto& a, const auto& b) { return builtOf(a) > builtOf(b); });
  if (parked.size() > static_cast<size_t>(kKept)) parked.resize(kKept);
  return nlohmann::json(parked).dump();
}

std::vector<Truck> all() {
  std::vector<Truck> out;
  const std::string text = plat::prefs().getString(PrefKeys::Garage, "[]");
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    plat::World::current().log.warn("garage: the stored trucks cannot be read; none is shown");
    return out;
  }
  // The limit counts trucks kept, not entries read, so a skipped entry does not use up a place.
  for (size_t i = 0; i < list.size() && out.size() < kKept; ++i) {
    const nlohmann::json& e = list[i];
    Truck t;
    if (!fromJson(e, t)) {
      plat::World::current().log.warn("garage: truck " + std::to_string(i + 1) +
                                      " cannot be read; skipped");
      continue;
    }
    if (!drawable(t)) {
      plat::World::current().log.warn("garage: truck " + std::to_string(i + 1) +
                                      " has a choice without a picture; skipped");
      continue;
    }
    out.push_back(t);
  }
  return out;
}

void park(const Truck& t) {
  // The stored entries stay as they were, even those the garage cannot show now: parking
  // only puts the new truck in front (an unreadable list starts afresh).
  nlohmann::json stored =
      nlohmann::json::parse(plat::prefs().getString(PrefKeys::Garage, "[]"), nullptr, false);
  // The new truck counts toward kKept: with fifteen stored, the first fourteen follow it and the
  // last falls off.
  nlohmann::json list = nlohmann::json::array({toJson(t)});
  if (stored.is_array())
    for (const nlohmann::json& e : stored)
      if (list.size() < static_cast<size_t>(kKept)) list.push_back(e);
  // Set before the text, so the merge is in place when the new value is stored.
  plat::prefs().setMerge(PrefKeys::Garage, mergeStored);
  plat::prefs().setString(PrefKeys::Garage, list.dump());
}

}  // namespace parked_trucks
