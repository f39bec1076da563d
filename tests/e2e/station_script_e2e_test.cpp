// Stations played end to end by the built game through their own script of input events
// (the script checks what each station stores as it goes): each must hand over to the next
// scene.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunGame.h"

namespace {

struct StationScript {
  const char* scene;
  const char* script;
  const char* next;
};

class StationScripts : public ::testing::TestWithParam<StationScript> {};

TEST_P(StationScripts, ScriptedInputPlaysTheStationAndMovesOn) {
  const StationScript& s = GetParam();
  auto run = testing_support::runGame(
      s.script, testing_support::freshDataDir(std::string("script_") + s.scene),
      std::string("--scene ") + s.scene + " --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.reached(s.next)) << s.scene;
}

INSTANTIATE_TEST_SUITE_P(Flow, StationScripts,
                         ::testing::Values(StationScript{"Paint", "paint_station.script", "Decor"},
                                           StationScript{"Decor", "decor_station.script", "Final"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
