#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The garage of finished trucks: every truck the showcase presents is parked, newest first,
// the newest fifteen at most, in the stored preferences under "Garage" (a JSON list of the
// five choices and the local time it was built). An entry that cannot be read, or with a
// choice that has no picture, is skipped with a log line; the others stay.
namespace parked_trucks {

struct Truck {
  int bodycolor = 0, window = 0, sticker = 0, rim = 0, tanker = 0;
  long long built = 0;  // local seconds since 1970 (ads/LocalClock.h)
};

inline constexpr int kKept = 15;

// A truck's five choices (and its build time) as stored, and back: false when `e` does not
// hold all five choices as small whole numbers.
nlohmann::json toJson(const Truck& t);
bool fromJson(const nlohmann::json& e, Truck& t);

// The parked trucks, newest first.
std::vector<Truck> all();
// Parks `t` as the newest; the oldest beyond kKept leave.
void park(const Truck& t);

// The stored list when another copy of the game parked trucks in the same data folder since
// this copy read `base`: the trucks this copy parked meanwhile (in `ours`, not in `base`) join
// `theirs`, newest built first, the newest kKept kept. A list that cannot be read keeps ours.
std::string merged(const std::string& base, const std::string& ours, const std::string& theirs);

}  // namespace parked_trucks
