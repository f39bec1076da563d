// The monkey in every scene: random taps, holds, drags and wild fingers must neither crash
// the game nor leave a scene that the autoplay cannot finish from where the monkey left it,
// and what a child sees of the parts must hold after the monkey and after the autoplay (the
// monkey's own verdicts). (tools/soak.sh runs the same for a long time.)
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

struct MonkeyRun {
  const char* scene;
  int seed;
  int events;
  bool stay;  // --monkey-stay: all events in the scene it starts in
};

class Monkey : public ::testing::TestWithParam<MonkeyRun> {};

TEST_P(Monkey, LeavesAStationTheAutoplayStillFinishes) {
  const MonkeyRun& p = GetParam();
  const std::string scene = p.scene, seed = std::to_string(p.seed),
                    events = std::to_string(p.events);
  auto run = runGame("", freshDataDir("monkey_" + scene + "_" + seed + (p.stay ? "_stay" : "")),
                     "--scene " + scene + " --monkey " + events + " --seed " + seed +
                         (p.stay ? " --monkey-stay" : ""));
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  for (const std::string& l : run.log) {
    EXPECT_NE(l.rfind("monkey: after the", 0), 0u) << l;  // a verdict that failed
  }
  // The monkey may play on into a later scene (it can finish a short station by chance): the
  // autoplay must finish whichever scene it was left in.
  std::string left;
  for (const std::string& l : run.log) {
    const std::string head = "monkey: " + events + " events in ",
                      tail = "; the autoplay takes over";
    if (l.rfind(head, 0) == 0 && l.size() > head.size() + tail.size())
      left = l.substr(head.size(), l.size() - head.size() - tail.size());
  }
  ASSERT_FALSE(left.empty()) << "the monkey did not hand over";
  if (p.stay) {
    EXPECT_EQ(left, scene) << "the monkey left its scene";
  }
  EXPECT_TRUE(run.logged("monkey: " + left + " finished by the autoplay after the monkey")) << left;
}

INSTANTIATE_TEST_SUITE_P(
    Stations, Monkey,
    ::testing::Values(
        MonkeyRun{"TruckSide", 1, 2000, false}, MonkeyRun{"TruckSide", 2, 2000, false},
        MonkeyRun{"Engine", 1, 2000, false}, MonkeyRun{"Engine", 2, 2000, false},
        MonkeyRun{"TruckInterior", 1, 2000, false}, MonkeyRun{"TruckInterior", 2, 2000, false},
        MonkeyRun{"Paint", 1, 2000, false}, MonkeyRun{"Paint", 2, 2000, false},
        // Leaves the decoration station on its sticker page, with windows never chosen.
        MonkeyRun{"Paint", 2, 400, false}),
    [](const auto& info) {
      return std::string(info.param.scene) + "_" + std::to_string(info.param.seed) + "_" +
             std::to_string(info.param.events);
    });

// Every scene, the monkey staying in it: the title, each station, the showcase, the garage
// and the example station.
INSTANTIATE_TEST_SUITE_P(
    EveryScene, Monkey,
    ::testing::Values(MonkeyRun{"Main", 1, 2000, true}, MonkeyRun{"Main", 2, 2000, true},
                      MonkeyRun{"TruckSide", 1, 2000, true}, MonkeyRun{"TruckSide", 2, 2000, true},
                      MonkeyRun{"Engine", 1, 2000, true}, MonkeyRun{"Engine", 2, 2000, true},
                      MonkeyRun{"TruckInterior", 1, 2000, true},
                      MonkeyRun{"TruckInterior", 2, 2000, true}, MonkeyRun{"Paint", 1, 2000, true},
                      MonkeyRun{"Paint", 2, 2000, true}, MonkeyRun{"Decor", 1, 2000, true},
                      MonkeyRun{"Decor", 2, 2000, true}, MonkeyRun{"Final", 1, 2000, true},
                      MonkeyRun{"Final", 2, 2000, true}, MonkeyRun{"Garage", 1, 2000, true},
                      MonkeyRun{"Garage", 2, 2000, true},
                      MonkeyRun{"ExampleStation", 1, 2000, true},
                      MonkeyRun{"ExampleStation", 2, 2000, true}),
    [](const auto& info) {
      return std::string(info.param.scene) + "_" + std::to_string(info.param.seed) + "_stay";
    });

}  // namespace
