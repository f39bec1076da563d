#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace plat {
class Prefs;
}

// When the rating popup may be displayed: four conditions, each with a switch; a switched-off
// condition counts as met.
struct DisplayRules {
  bool runsOn = false;
  int minRuns = 0;  // "NrOfSessions" >= minRuns
  bool eventsOn = false;
  int minEvents = 0;  // "NrOfEvents" >= minEvents
  bool gameTimeOn = false;
  int minutes = 0;  // "TimeSinceStart" + this run's seconds >= minutes * 60
  bool realTimeOn = false;
  float hours = 0;  // hours since "TimeSinceOpen" >= hours
};

// The rating prompt's game data, read from assets/settings/rating.json.
struct RatingSettings {
  DisplayRules firstShow;
  DisplayRules postpone;
  std::string storeId;
  std::string canvasTemplate;
  std::string popupTemplate;
  std::string mainText, sendText, notNowText, neverText;
  std::string yesText, noText, laterText;
  int minStars = 4;
};

// Reads the settings file; nullopt with the reason in `error` when it is missing or bad.
std::optional<RatingSettings> loadRatingSettings(const std::string& path, std::string& error);
// The same from the parsed file `path`.
std::optional<RatingSettings> readRatingSettings(const nlohmann::json& j, const std::string& path,
                                                 std::string& error);

// Whether the popup may be displayed now: "FirstShow" 2 or more never; 0 or absent applies the
// first-show rules, 1 the postpone rules; all four conditions must be met.
// `playedSeconds` is this run's play time; `now` the current local date-time (LocalClock.h).
bool mayDisplay(const RatingSettings& s, const plat::Prefs& prefs, double playedSeconds,
                long long now);
