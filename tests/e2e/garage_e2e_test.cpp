// The garage across runs: trucks parked by an earlier run (stored in the data folder) are shown
// in the next one, newest in the first bay, each dressed from its own choices.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/RunGame.h"

namespace {

TEST(Garage, TrucksParkedInAnEarlierRunAreShownNewestFirst) {
  const std::string dir = testing_support::freshDataDir("garage_visit");
  nlohmann::json trucks = nlohmann::json::array(
      {{{"body", 4}, {"window", 1}, {"sticker", 2}, {"rim", 3}, {"tanker", 4}, {"built", 2}},
       {{"body", 1}, {"window", 2}, {"sticker", 6}, {"rim", 1}, {"tanker", 3}, {"built", 1}}});
  std::ofstream(dir + "/prefs.json")
      << nlohmann::json{{"Privacy", {{"int", 1}}}, {"Garage", {{"string", trucks.dump()}}}}.dump();
  auto run = testing_support::runGame("garage_visit.script", dir, "--scene Garage --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const std::string last = run.output.substr(run.output.rfind("{\"camera\""));
  auto dump = nlohmann::json::parse(last.substr(0, last.find('\n')));
  std::string first, second;
  for (auto& o : dump["objects"]) {
    if (o["name"] != "colortruck" || !o.contains("sprite")) continue;
    const std::string path = o["path"];
    if (path.find("truck1/") != std::string::npos) first = o["sprite"]["image"];
    if (path.find("truck2/") != std::string::npos) second = o["sprite"]["image"];
  }
  EXPECT_EQ(first, "6 Paint/truck4");
  EXPECT_EQ(second, "6 Paint/truck1");
}

}  // namespace
