// The back key in a station, pressed through the input as a child would.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/RunGame.h"

namespace {

TEST(StationBack, BackInTheChassisStationGoesHomeToTheTitleMenu) {
  auto dir = testing_support::freshDataDir("station_back");
  std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}})";
  auto run = testing_support::runGame("station_back_key.script", dir, "--scene TruckSide");
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
}

}  // namespace
