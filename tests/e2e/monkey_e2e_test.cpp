// The monkey in each station: random taps, holds, drags and wild fingers must neither crash
// the game nor leave a station that the autoplay cannot finish from where the monkey left it.
// (tools/soak.sh runs the same for a long time.)
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

struct MonkeyRun {
  const char* scene;
  int seed;
};

class Monkey : public ::testing::TestWithParam<MonkeyRun> {};

TEST_P(Monkey, LeavesAStationTheAutoplayStillFinishes) {
  const std::string scene = GetParam().scene, seed = std::to_string(GetParam().seed);
  auto run = runGame("", freshDataDir("monkey_" + scene + "_" + seed),
                     "--scene " + scene + " --monkey 2000 --seed " + seed);
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  // The monkey may play on into a later scene (it can finish a short station by chance): the
  // autoplay must finish whichever scene it was left in.
  std::string left;
  for (const std::string& l : run.log) {
    const std::string head = "monkey: 2000 events in ", tail = "; the autoplay takes over";
    if (l.rfind(head, 0) == 0 && l.size() > head.size() + tail.size())
      left = l.substr(head.size(), l.size() - head.size() - tail.size());
  }
  ASSERT_FALSE(left.empty()) << "the monkey did not hand over";
  EXPECT_TRUE(run.logged("monkey: " + left + " finished by the autoplay after the monkey")) << left;
}

INSTANTIATE_TEST_SUITE_P(
    Stations, Monkey,
    ::testing::Values(MonkeyRun{"TruckSide", 1}, MonkeyRun{"TruckSide", 2}, MonkeyRun{"Engine", 1},
                      MonkeyRun{"Engine", 2}, MonkeyRun{"TruckInterior", 1},
                      MonkeyRun{"TruckInterior", 2}, MonkeyRun{"Paint", 1}, MonkeyRun{"Paint", 2}),
    [](const auto& info) {
      return std::string(info.param.scene) + "_" + std::to_string(info.param.seed);
    });

}  // namespace
