// The stations played by clumsy fingers, through the built game's input only: a part held
// before it is offered, a resting hand, a tap on the very first frame a button shows. Each
// case is a station's own script with a few lines changed, or a script of its own; the script
// checks what the game shows, and the game must go on to the next scene.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

struct Edit {
  std::string at;    // lines of the station's script, the first time they come
  std::string with;  // what the clumsy child does there instead
};

std::string read(const std::string& name) {
  std::ifstream in(TRUKKO_SOURCE_DIR "/tests/e2e/" + name);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The station's script with the edits made; empty when one of them no longer finds its place.
std::string edited(const std::string& name, const std::vector<Edit>& edits) {
  std::string s = read(name);
  for (const Edit& e : edits) {
    const size_t at = s.find(e.at);
    if (at == std::string::npos) return "";
    s.replace(at, e.at.size(), e.with);
  }
  return s;
}

// Runs the game on the script `text`, in a fresh data folder of its own.
testing_support::GameRun runText(const std::string& text, const std::string& name,
                                 const std::string& args) {
  const std::string dir = freshDataDir(name);
  const std::string script = dir + "/clumsy.script";
  std::ofstream(script) << text;
  return runGame("", dir, args + " --script '" + script + "'");
}

struct Clumsy {
  const char* name;
  const char* station;  // the station's own script
  std::vector<Edit> edits;
  const char* args;
  const char* next;  // the scene the station must still hand over to
};

void PrintTo(const Clumsy& c, std::ostream* os) {
  *os << c.name;
}

class ClumsyFingers : public ::testing::TestWithParam<Clumsy> {};

TEST_P(ClumsyFingers, TheStationStillShowsEveryPartAndMovesOn) {
  const Clumsy& c = GetParam();
  const std::string text = edited(c.station, c.edits);
  ASSERT_FALSE(text.empty()) << c.station << " no longer has the lines this case changes";
  auto run = runText(text, std::string("clumsy_") + c.name, c.args);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.reached(c.next));
}

// A finger already down on a part while it comes in (its grid sliding, the bottle bouncing,
// an interior part flying) is ignored until it lifts: the part stays where it is offered,
// visible, and the next press drags it.
INSTANTIATE_TEST_SUITE_P(
    HeldBeforeOffered, ClumsyFingers,
    ::testing::Values(
        Clumsy{"EngineGridPartsAndBottle",
               "engine_station.script",
               {{"wait 2\nexpect-state Engine.engPartsCounter 1\n",
                 "wait 0.5\ndown @engpart1\nwait 1.5\nup\nexpect-state Engine.engPartsCounter 1\n"
                 "expect-position engpart1 -6.73,3.73\n"},
                {"wait 3\nexpect-state Engine.partCounter 1\n",
                 "wait 2.2\ndown @part1\nwait 1.5\nup\nexpect-state Engine.partCounter 1\n"
                 "expect-position part1 -6.74,3.73\n"},
                {"wait 1.5\ndrag @bottle",
                 "wait 0.9\ndown @bottle\nwait 1.5\nup\nwait 0.3\n"
                 "expect-position bottle 4.03,-0.13\ndrag @bottle"}},
               "--scene Engine --offline",
               "TruckInterior"},
        Clumsy{"InteriorPartFlyingIn",
               "interior_station.script",
               {{"up\nwait 1.2\ndrag @part2",
                 "up\nwait 0.5\ndown @part2\nwait 1.5\nup\nexpect-position part2 1.45,-0.5\n"
                 "drag @part2"}},
               "--scene TruckInterior --offline",
               "Paint"}),
    [](const auto& info) { return std::string(info.param.name); });

// Presses on "next" on every frame while it springs up, the first frame it shows among them:
// the rate-us gate has switched it off before any of them can press it, and the box stays
// up until it is answered.
std::string pressesWhileNextShows() {
  std::string s = "wait 4.5\n";
  for (int frame = 0; frame < 90; ++frame) s += "down @next\n";
  return s + "up\nwait 1\nexpect-scene Engine\nexpect-active rateUsBox\n" +
         "tap @btnNo\nwait 0.5\nexpect-inactive rateUsBox\ntap @next\nwait 0.5\n";
}

INSTANTIATE_TEST_SUITE_P(
    FirstFrame, ClumsyFingers,
    ::testing::Values(Clumsy{
        "RateUsGateBeforeNextTakesAPress",
        "engine_station.script",
        {{"wait 6\nexpect-log Error. Check internet connection!\ntap @next\nwait 0.5\n",
          pressesWhileNextShows()}},
        "--scene Engine",
        "TruckInterior"}),
    [](const auto& info) { return std::string(info.param.name); });

// A resting hand (a finger that holds nothing) never keeps the pointer from a new finger.
TEST(RestingHand, TheNewestFingerPlaysAndAFingerThatHoldsKeepsIt) {
  auto run = runGame("chassis_resting_hand.script", freshDataDir("resting_hand"), "--offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
}

// The turn about z of the object `name` in each dump the run printed.
std::vector<double> turnsOf(const testing_support::GameRun& run, const std::string& name) {
  std::vector<double> turns;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"camera\"", 0) != 0) continue;
    const nlohmann::json dump = nlohmann::json::parse(line);
    for (const auto& o : dump["objects"])
      if (o["name"] == name) turns.push_back(o["rotation"][2].get<double>());
  }
  return turns;
}

// A part let go short of its outline shakes (6 degrees, more than its wiggle's 5 ever turns
// it) and then wiggles on; a second miss shakes it again.
TEST(MissedDrop, ThePartShakesOnEveryMissAndWigglesOnAfter) {
  const std::string miss =
      "drag @part1 @part1+2,0 0.3\nup\nframes 3\ndump -\n"
      "frames 30\ndump -\nframes 3\ndump -\n";
  auto run = runText("wait 6\n" + miss + miss, "missed_drop", "--scene TruckInterior --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const std::vector<double> turns = turnsOf(run, "part1");
  ASSERT_EQ(turns.size(), 6u);
  for (int n : {0, 3}) {
    SCOPED_TRACE(n == 0 ? "first miss" : "second miss");
    EXPECT_NEAR(turns[n], 6, 0.5);          // at the top of the shake's first swing
    EXPECT_LT(turns[n + 1], 5);             // the shake is over: wiggling
    EXPECT_NE(turns[n + 1], turns[n + 2]);  // and the wiggle goes on
  }
}

}  // namespace
