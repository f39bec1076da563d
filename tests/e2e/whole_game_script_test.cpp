// The whole game played through its input only, like a child with a grown-up who confirms
// the notice: the title menu, every station's own script in turn, and the showcase, which
// must show exactly the colour and decorations chosen on the way; then home, and a second
// truck to the showcase, and both trucks are parked in the garage. The stations' scripts are the
// ones each station's own test plays.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"

namespace {

const char* const kStations[] = {"chassis_station.script", "engine_station.script",
                                 "interior_station.script", "paint_station.script",
                                 "decor_station.script"};

// A station's script without its closing dump.
std::string stationPlay(const std::string& name) {
  std::ifstream in(TRUKKO_SOURCE_DIR "/tests/e2e/" + name);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("dump", 0) != 0) out << line << "\n";
  return out.str();
}

std::string oneTruck() {
  std::string s;
  for (const char* station : kStations)
    s += "# --- " + std::string(station) + "\n" + stationPlay(station);
  return s + "# --- the showcase\nwait 2\nexpect-scene Final\ndump -\n";
}

// The sprite image of the object named `name` in a dump.
std::string imageOf(const nlohmann::json& dump, const std::string& name) {
  for (auto& o : dump["objects"])
    if (o["name"] == name && o.contains("sprite")) return o["sprite"].value("image", "");
  return "";
}

TEST(WholeGame, ScriptedInputBuildsTwoTrucksAndTheShowcaseShowsWhatWasChosen) {
  const std::string dir = testing_support::freshDataDir("whole_game_script");
  const std::string script = dir + "/whole_game.script";
  std::ofstream(script) << "wait 0.5\ntap @privacyOk\nwait 1\ntap @Play\nwait 0.3\n"
                        << oneTruck() << "tap @home\nwait 1\nexpect-scene Main\n"
                        << "expect-state GameManager.truck_window 0\ntap @Play\nwait 0.3\n"
                        << oneTruck()
                        // Both trucks are parked on the garage's first level (no arrow
                        // down to the empty ones); honk one and go home.
                        << "tap @home\nwait 1\ntap @garageBtn\nwait 1\nexpect-scene Garage\n"
                        << "expect-active truck1\nexpect-active truck2\nexpect-inactive truck3\n"
                        << "tap @truck1\nwait 0.5\nexpect-inactive NextBtn\n"
                        << "tap @home\nwait 1\nexpect-scene Main\n";
  auto run = testing_support::runGame("", dir, "--offline --script '" + script + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(
      run.output.size() > 4000 ? run.output.size() - 4000 : 0);
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"camera\"", 0) == 0) dumps.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(dumps.size(), 2u);
  for (const auto& showcase : dumps) {
    EXPECT_EQ(imageOf(showcase, "colortruck"), "6 Paint/truck3");
    EXPECT_EQ(imageOf(showcase, "Glass"), "Decoration/Glass 2");
    EXPECT_EQ(imageOf(showcase, "Sticker"), "Decoration/3");
    EXPECT_EQ(imageOf(showcase, "Tanker"), "Decoration/Back side 2");
    for (const char* rim : {"Rim1", "Rim2", "Rim3"})
      EXPECT_EQ(imageOf(showcase, rim), "Decoration/RIMs4");
  }
}

}  // namespace
