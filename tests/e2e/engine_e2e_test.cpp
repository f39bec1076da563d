// The engine station played end to end by the built game: once through a script of input
// events, once by the autoplay from the title menu through the chassis station. Both must
// fill grid 2, then grid 1, pour the water and hand over to the interior station.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::GameRun;
using testing_support::runGame;

void expectWholeStation(const GameRun& run) {
  EXPECT_TRUE(run.loggedInOrder({"1", "12", "13", "engine parts assembled", "end"}));
  EXPECT_TRUE(run.reached("TruckInterior"));
}

TEST(EngineStation, ScriptedInputBuildsTheEngineAndMovesOn) {
  auto run =
      runGame("engine_station.script", freshDataDir("engine_script"), "--scene Engine --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  expectWholeStation(run);
}

TEST(EngineStation, AutoplayFromTheTitleMenuPlaysChassisAndEngineThrough) {
  // Over two minutes for the chassis station and about one for the engine station.
  auto run = runGame("", freshDataDir("engine_autoplay"), "--autoplay --offline --frames 14000");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.loggedInOrder({"autoplay: TruckSide", "welding done", "autoplay: Engine"}));
  expectWholeStation(run);
}

TEST(EngineStation, TheDueRatingPopupHoldsTheStationUntilItIsAnswered) {
  const std::string dir = freshDataDir("engine_rating");
  std::ofstream(dir + "/prefs.json") << R"({"NrOfSessions": {"int": 5}, "NrOfEvents": {"int": 5},
    "TimeSinceStart": {"float": 100000.0}, "TimeSinceOpen": {"string": "1000000000"},
    "Privacy": {"int": 1}})";
  auto run = runGame("engine_rating.script", dir, "--scene Engine --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  std::ifstream in(dir + "/prefs.json");
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("\"FirstShow\": {\n    \"int\": 1"), std::string::npos) << stored;
}

}  // namespace
