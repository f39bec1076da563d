// The chassis station played end to end by the built game: once through a script of input
// events, once by the autoplay from the title menu. Both must build the whole truck side in
// the station's order and hand over to the engine station.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::GameRun;
using testing_support::runGame;

// The station's progress lines in the order they must come: three crane drops, the main
// body, the arm's parts 5 to 12, the welding and the front parts.
const std::vector<std::string> kProgress = {"in the bound",
                                            "in the bound",
                                            "in the bound",
                                            "main body fixed",
                                            "5",
                                            "6",
                                            "7",
                                            "8",
                                            "9",
                                            "10",
                                            "11",
                                            "12",
                                            "all fixed",
                                            "welding done",
                                            "end"};

// How often `line` was logged in the chassis station, before the engine station (which logs
// its own counts) took over.
int count(const GameRun& run, const std::string& line) {
  auto end = std::find(run.log.begin(), run.log.end(), "autoplay: Engine");
  return static_cast<int>(std::count(run.log.begin(), end, line));
}

void expectWholeStation(const GameRun& run) {
  EXPECT_TRUE(run.loggedInOrder(kProgress));
  EXPECT_EQ(count(run, "in the bound"), 3);
  for (const char* once : {"main body fixed", "all fixed", "welding done", "end"})
    EXPECT_EQ(count(run, once), 1) << once;
  for (int n = 5; n <= 12; ++n) EXPECT_EQ(count(run, std::to_string(n)), 1) << n;
  EXPECT_TRUE(run.reached("Engine"));
}

TEST(ChassisStation, ScriptedInputBuildsTheTruckSideAndMovesOn) {
  auto run = runGame("chassis_station.script", freshDataDir("chassis_script"), "--scene TruckSide");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  expectWholeStation(run);
}

TEST(ChassisStation, AutoplayFromTheTitleMenuPlaysTheStationThrough) {
  // About two minutes of game time: the title menu, the loading screen and its advert, and
  // the station itself.
  auto run = runGame("", freshDataDir("chassis_autoplay"), "--autoplay --frames 7800");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.logged("autoplay: TruckSide"));
  expectWholeStation(run);
}

// The demo shares the pointer with a real finger that lifts now and then: each time the demo
// sees that what it held was let go and takes hold again, and still finishes the station.
TEST(ChassisStation, AutoplayTakesHoldAgainWhenAnotherFingerLifts) {
  auto run = runGame("chassis_interrupted.script", freshDataDir("chassis_interrupted"),
                     "--autoplay --scene TruckSide");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  expectWholeStation(run);
}

}  // namespace
