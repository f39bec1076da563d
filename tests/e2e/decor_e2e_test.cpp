// The decoration station played end to end by the built game through a script of input
// events: every choice stored as pressed, then next leads to the showcase.
#include <gtest/gtest.h>

#include "tests/support/RunGame.h"

namespace {

TEST(DecorStation, ScriptedInputDressesTheTruckAndMovesOn) {
  auto run = testing_support::runGame("decor_station.script",
                                      testing_support::freshDataDir("decor_script"),
                                      "--scene Decor --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.reached("Final"));
}

}  // namespace
