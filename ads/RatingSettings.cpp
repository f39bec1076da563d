/*
 * Turns parsed rating settings into a RatingSettings and tests stored counters against the result.
 * Reading stops at the first problem it reports and gives nullopt with a reason; optional entries
 * that are absent keep the struct's defaults. mayDisplay then picks one of the two rule sets from
 * the stored "FirstShow" value, and a single switched-on condition that is not met refuses the
 * popup.
 */
#include "ads/RatingSettings.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "ads/LocalClock.h"
#include "platform/core/Prefs.h"
#include "platform/core/TypeBuilder.h"
#include "platform/data/SceneLoader.h"
#include "shell/base/PrefKeys.h"

namespace {

std::string readRules(const nlohmann::json& j, DisplayRules& r) {
  if (!j.is_object()) return "expected an object";
  // Reads one condition into its switch and threshold. An absent condition is no error: its switch
  // stays off, so it counts as met. A present one needs both entries, even when "on" is false.
  auto cond = [&](const char* key, const char* valueKey, bool& on, auto& value) -> std::string {
    if (!j.contains(key)) return "";
    const auto& c = j[key];
    if (!c.is_object() || !c.contains("on") || !c["on"].is_boolean() || !c.contains(valueKey) ||
        !c[valueKey].is_number())
      return std::string(key) + ": expected {\"on\": true|false, \"" + valueKey + "\": number}";
    on = c["on"].get<bool>();
    std::string e;
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
      e = plat::readInt(value, c[valueKey]);
    else
      e = plat::readFloat(value, c[valueKey]);
    // Zero is accepted and negatives are refused; a read error takes precedence because the value
    // is then not meaningful.
    if (e.empty() && value < 0) e = "expected a number >= 0";
    return e.empty() ? "" : std::string(key) + "." + valueKey + ": " + e;
  };
  // The list is built before the loop starts, so all four conditions are read even if the first
  // fails; the earliest error in this order is returned.
  for (auto e :
       {cond("runs", "min", r.runsOn, r.minRuns), cond("events", "min", r.eventsOn, r.minEvents),
        cond("gameTime", "minutes", r.gameTimeOn, r.minutes),
        cond("realTime", "hours", r.realTimeOn, r.hours)})
    if (!e.empty()) return e;
  return "";
}

}  // namespace

std::optional<RatingSettings> loadRatingSettings(const std::string& path, std::string& error) {
  nlohmann::json j;
  if (error = plat::readDataFile(path, j); !error.empty()) return std::nullopt;
  return readRatingSettings(j, path, error);
}

std::optional<RatingSettings> readRatingSettings(const nlohmann::json& j, const std::string& path,
                                                 std::string& error) {
  if (!j.is_object()) return error = path + ": expected an object", std::nullopt;
  RatingSettings s;
  // Both rule sets are required, though each may be an empty object, which switches no condition
  // on.
  for (auto [key, rules] : {std::pair{"firstShow", &s.firstShow}, {"postpone", &s.postpone}}) {
    if (!j.contains(key)) return error = path + ": missing \"" + key + "\"", std::nullopt;
    if (auto e = readRules(j[key], *rules); !e.empty())
      return error = path + ", \"" + key + "\": " + e, std::nullopt;
  }
  struct Text {
    const char* key;
    std::string* dst;
  } texts[] = {{"storeId", &s.storeId},
               {"canvasTemplate", &s.canvasTemplate},
               {"popupTemplate", &s.popupTemplate},
               {"mainText", &s.mainText},
               {"sendText", &s.sendText},
               {"notNowText", &s.notNowText},
               {"neverText", &s.neverText},
               {"yesText", &s.yesText},
               {"noText", &s.noText},
               {"laterText", &s.laterText}};
  for (auto& t : texts) {
    if (!j.contains(t.key)) continue;
    if (!j[t.key].is_string())
      return error = path + ", \"" + t.key + "\": expected a text", std::nullopt;
    *t.dst = j[t.key].get<std::string>();
  }
  // Checked after the texts are read, so an absent template name and an empty one are refused
  // alike.
  if (s.canvasTemplate.empty() || s.popupTemplate.empty())
    return error = path + ": \"canvasTemplate\" and \"popupTemplate\" are needed", std::nullopt;
  if (j.contains("minStars")) {
    if (!j["minStars"].is_number_integer())
      return error = path + ", \"minStars\": expected a whole number", std::nullopt;
    if (auto e = plat::readInt(s.minStars, j["minStars"]); !e.empty())
      return error = path + ", \"minStars\": " + e, std::nullopt;
  }
  return s;
}

bool mayDisplay(const RatingSettings& s, const plat::Prefs& prefs, double playedSeconds,
                long long now) {
  int firstShow = prefs.getInt(PrefKeys::FirstShow);
  if (firstShow >= FirstShowValue::Done) return false;
  // Only the exact postponed value selects the postpone rules; other values below Done use the
  // first-show rules.
  const DisplayRules& r = firstShow == FirstShowValue::Postponed ? s.postpone : s.firstShow;
  if (r.runsOn && prefs.getInt(PrefKeys::NrOfSessions) < r.minRuns) return false;
  if (r.eventsOn && prefs.getInt(PrefKeys::NrOfEvents) < r.minEvents) return false;
  // Stored seconds and this run's seconds are added: with minutes = 5, 200 stored and 100 played
  // reach the 300 needed.
  if (r.gameTimeOn && prefs.getFloat(PrefKeys::TimeSinceStart) + playedSeconds < r.minutes * 60.0)
    return false;
  if (r.realTimeOn) {
    // The difference is in seconds and is divided as a floating-point number, so 1800 seconds
    // count as 0.5 hours rather than 0.
    auto since = parseLocalTime(prefs.getString(PrefKeys::TimeSinceOpen));
    // An absent or unreadable moment has not been counted from yet: the rule is not met.
    if (!since || (now - *since) / 3600.0 < r.hours) return false;
  }
  return true;
}
