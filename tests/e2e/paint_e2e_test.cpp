// The paint station played end to end by the built game through a script of input events:
// the colour chosen is the one kept, and next asks for the decoration station.
#include <gtest/gtest.h>

#include "tests/support/RunGame.h"

namespace {

TEST(PaintStation, ScriptedInputPaintsTheTruckAndMovesOn) {
  auto run = testing_support::runGame("paint_station.script",
                                      testing_support::freshDataDir("paint_script"),
                                      "--scene Paint --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.reached("Decor"));
}

}  // namespace
