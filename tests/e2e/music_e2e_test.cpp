// The background music through the input only: each scene gets its own tune.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/RunGame.h"

namespace {

TEST(Music, TitleTuneThenStationTune) {
  auto dir = testing_support::freshDataDir("music");
  std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}})";
  auto run = testing_support::runGame("title_to_station_music.script", dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
