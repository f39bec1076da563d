// The stations played by clumsy fingers, through the built game's input only: a part held
// before it is offered, a resting hand, a tap on the very first frame a button shows. Each
// case is a station's own script with a few lines changed, or a script of its own; the script
// checks what the game shows, and the game must go on to the next scene.
#include <gtest/gtest.h>

#include <fstream>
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
  const std::string dir = freshDataDir(std::string("clumsy_") + c.name);
  const std::string text = edited(c.station, c.edits);
  ASSERT_FALSE(text.empty()) << c.station << " no longer has the lines this case changes";
  const std::string script = dir + "/clumsy.script";
  std::ofstream(script) << text;
  auto run = runGame("", dir, std::string(c.args) + " --script '" + script + "'");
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

}  // namespace
