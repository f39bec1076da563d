/*
 * Checks when the rating prompt may show and how its settings and stored times are read, with no
 * scene or popup involved. The decision tests put counters into in-memory preferences and pass the
 * play time and the current time to mayDisplay, so a result never depends on the real clock. The
 * settings tests cover the shipped file, a missing one and malformed JSON, which must give a
 * message that names the field. The last test covers the text form in which a time is stored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "ads/LocalClock.h"
#include "ads/RatingSettings.h"
#include "platform/core/Prefs.h"

namespace {

// A fixed present, so an age in hours is exact: 24 hours ago is kNow - 86400.
constexpr long long kNow = 1'800'000'000;

RatingSettings rules() {
  // The values are on/limit pairs for runs, events, minutes of play and hours since opening. First
  // show needs all four; a postponed prompt needs five runs only.
  RatingSettings s;
  s.firstShow = {true, 3, true, 2, true, 10, true, 24};
  s.postpone = {true, 5, false, 0, false, 0, false, 0};
  return s;
}

struct Case {
  const char* name;
  int firstShow;  // -1: absent
  int sessions, events;
  float storedSeconds;
  double playedSeconds;
  long long openedHoursAgo;  // -1: "TimeSinceOpen" unreadable
  bool shown;
};

class DisplayDecision : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayDecision, FollowsTheRulesOfTheCurrentStage) {
  const Case& c = GetParam();
  plat::Prefs p;
  p.openInMemory();
  // With the key left unset, the first-show rules are expected to apply, just as for a stored 0.
  if (c.firstShow >= 0) p.setInt("FirstShow", c.firstShow);
  p.setInt("NrOfSessions", c.sessions);
  p.setInt("NrOfEvents", c.events);
  p.setFloat("TimeSinceStart", c.storedSeconds);
  p.setString("TimeSinceOpen",
              c.openedHoursAgo < 0 ? "yesterday" : std::to_string(kNow - c.openedHoursAgo * 3600));
  EXPECT_EQ(mayDisplay(rules(), p, c.playedSeconds, kNow), c.shown);
}

// The limits are inclusive. Stored and current play time are added: 500 + 100 s is exactly the 10
// minutes required, while 500 + 99 s falls one second short.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayDecision,
    ::testing::Values(Case{"AllFirstShowRulesMet", -1, 3, 2, 500, 100, 24, true},
                      Case{"TooFewRuns", -1, 2, 2, 500, 100, 24, false},
                      Case{"TooFewEvents", 0, 3, 1, 500, 100, 24, false},
                      Case{"PlayTimeCountsThisRun", 0, 3, 2, 500, 99, 24, false},
                      Case{"TooSoon", 0, 3, 2, 600, 0, 23, false},
                      Case{"UnreadableOpenTimeIsNotMet", 0, 3, 2, 600, 0, -1, false},
                      Case{"PostponedUsesItsOwnRules", 1, 5, 0, 0, 0, 0, true},
                      Case{"PostponedNeedsFiveRuns", 1, 4, 9, 9999, 0, 99, false},
                      Case{"DoneNeverShows", 2, 99, 99, 99999, 0, 999, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RatingRules, SwitchedOffConditionsCountAsMet) {
  RatingSettings s;  // every condition off
  // Nothing is stored, not even an opening time, so a condition that is off must pass without
  // needing its value.
  plat::Prefs p;
  p.openInMemory();
  EXPECT_TRUE(mayDisplay(s, p, 0, kNow));
}

TEST(RatingSettingsFile, ShippedSettingsLoad) {
  std::string err;
  auto s = loadRatingSettings(TRUKKO_SOURCE_DIR "/assets/settings/rating.json", err);
  ASSERT_TRUE(s) << err;
  EXPECT_FALSE(s->storeId.empty());
  EXPECT_GE(s->minStars, 1);
  EXPECT_FALSE(loadRatingSettings("/nonexistent/rating.json", err));
}

struct BadSettings {
  const char* name;
  const char* json;
  const char* mustMention;
};

class RatingSettingsErrors : public ::testing::TestWithParam<BadSettings> {};

TEST_P(RatingSettingsErrors, NameTheFieldAndKeepTheGameGoing) {
  std::string err;
  auto j = nlohmann::json::parse(GetParam().json);
  // Bad input has to come back as an empty result plus a message, not as an exception. Only a
  // fragment of the message is compared.
  EXPECT_FALSE(readRatingSettings(j, "rating.json", err));
  EXPECT_NE(err.find(GetParam().mustMention), std::string::npos) << err;
}

// Builds the JSON by joining adjacent string literals, so the argument must itself be a literal.
// Everything but firstShow is valid, which leaves that block as the cause of the error.
#define RULES(first) \
  R"({"canvasTemplate": "C", "popupTemplate": "P", "postpone": {}, "firstShow": )" first "}"

// The large integers would look valid if cut to 32 bits: 4294967301 is 2^32 + 5 and would become
// 5, and 4294967297 would become 1. 1e39 is above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingSettingsErrors,
    ::testing::Values(
        BadSettings{"RunsBeyondAnInt", RULES(R"({"runs": {"on": true, "min": 1e300}})"),
                    "rating.json, \"firstShow\": runs.min: expected an integer"},
        BadSettings{"RunsWrap", RULES(R"({"runs": {"on": true, "min": 4294967301}})"),
                    "runs.min: out of range: 4294967301"},
        BadSettings{"HoursBeyondAFloat", RULES(R"({"realTime": {"on": true, "hours": 1e39}})"),
                    "realTime.hours: out of range"},
        BadSettings{"NegativeMinutes", RULES(R"({"gameTime": {"on": true, "minutes": -5}})"),
                    "gameTime.minutes: expected a number >= 0"},
        BadSettings{"MinStarsWrap",
                    R"({"canvasTemplate": "C", "popupTemplate": "P", "postpone": {},
                        "firstShow": {}, "minStars": 4294967297})",
                    "\"minStars\": out of range"},
        BadSettings{"NotAnObject", "[1]", "rating.json: expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalClock, StoredTextRoundTripsAndJunkIsAbsent) {
  long long now = localNow();
  EXPECT_EQ(parseLocalTime(std::to_string(now)), now);
  EXPECT_EQ(parseLocalTime("-5"), -5);
  // The whole text must be a number: trailing or leading letters reject it, as does a value too
  // large for 64 bits.
  for (const char* junk : {"", "12x", "x12", "99999999999999999999999"})
    EXPECT_FALSE(parseLocalTime(junk)) << junk;
}

}  // namespace
