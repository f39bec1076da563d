// The garage across runs: trucks parked by an earlier run (stored in the data folder) are shown
// in the next one, newest in the first bay, each dressed from its own choices.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/CaseName.h"
#include "tests/support/RunGame.h"

namespace {

// A data folder whose garage holds `trucks` (a JSON list) and a script `lines` written beside it.
std::string plantGarage(const std::string& name, const nlohmann::json& trucks,
                        const std::string& lines, std::string& script) {
  const std::string dir = testing_support::freshDataDir(name);
  std::ofstream(dir + "/prefs.json")
      << nlohmann::json{{"Privacy", {{"int", 1}}}, {"Garage", {{"string", trucks.dump()}}}}.dump();
  script = dir + "/visit.script";
  std::ofstream(script) << lines;
  return dir;
}

nlohmann::json sameTrucks(int count) {
  nlohmann::json trucks = nlohmann::json::array();
  for (int k = 0; k < count; ++k)
    trucks.push_back(
        {{"body", 1 + k % 4}, {"window", 0}, {"sticker", 1}, {"rim", 2}, {"tanker", 3}});
  return trucks;
}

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

// The lift's down arrow shows only where a level below holds a truck; the lift then pages as
// before. Each script line checks what shows on the level the child has reached.
struct LiftCase {
  const char* what;
  int parked;
  const char* script;
};

class GarageLift : public ::testing::TestWithParam<LiftCase> {};

TEST_P(GarageLift, TheDownArrowShowsWhereALevelBelowHoldsATruck) {
  const LiftCase& c = GetParam();
  std::string script;
  const std::string dir =
      plantGarage(std::string("garage_lift_") + std::to_string(c.parked), sameTrucks(c.parked),
                  std::string("wait 1\n") + c.script, script);
  auto run =
      testing_support::runGame("", dir, "--scene Garage --offline --script '" + script + "'");
  EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.output.substr(0, 4000);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GarageLift,
    ::testing::Values(
        LiftCase{"empty garage", 0, "expect-inactive NextBtn\nexpect-active emptyHint\n"},
        LiftCase{"one full level", 5, "expect-inactive NextBtn\n"},
        LiftCase{"a sixth truck below", 6,
                 "expect-active NextBtn\ntap @NextBtn\nwait 1\nexpect-position Objs 0,2.9 0.05\n"
                 "expect-inactive NextBtn\ntap @BackBtn\nwait 1\nexpect-active NextBtn\n"},
        LiftCase{"three levels", 11,
                 "tap @NextBtn\nwait 1\nexpect-active NextBtn\ntap @NextBtn\nwait 1\n"
                 "expect-position Objs 0,7.9 0.05\nexpect-inactive NextBtn\n"}),
    testing_support::NameBy<&LiftCase::what>{});

// A stored truck whose choice has no picture is skipped like an unreadable one: no truck of bare
// tyres is parked for it.
TEST(Garage, ATruckWithAChoiceWithoutPictureIsNotParked) {
  nlohmann::json trucks = sameTrucks(1);
  trucks.insert(trucks.begin(),
                nlohmann::json::object(
                    {{"body", 2}, {"window", 0}, {"sticker", 99}, {"rim", 2}, {"tanker", 3}}));
  std::string script;
  const std::string dir =
      plantGarage("garage_no_picture", trucks,
                  "wait 1\nexpect-active truck1\nexpect-inactive truck2\nexpect-log garage: "
                  "truck 1 has a choice without a picture; skipped\n",
                  script);
  auto run =
      testing_support::runGame("", dir, "--scene Garage --offline --script '" + script + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
}

}  // namespace
