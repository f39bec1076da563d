// The example station, the pattern every station follows, played through by its input.
#include <gtest/gtest.h>

#include "tests/support/RunGame.h"

namespace {

TEST(ExampleStation, APartDraggedOntoItsOutlineRevealsTheWayOut) {
  auto run = testing_support::runGame("example_station.script",
                                      testing_support::freshDataDir("example_station"),
                                      "--scene ExampleStation");
  // The script does its own checking: a line that fails ends the run with a non-zero exit code.
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
}

TEST(ExampleStation, ItsAutoplayPlacesThePartAndGoesOn) {
  // No script here; 900 frames, about 15 seconds of play, must suffice for the whole station.
  auto run = testing_support::runGame("", testing_support::freshDataDir("example_autoplay"),
                                      "--autoplay --scene ExampleStation --frames 900");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  // The exit code alone does not tell which scene was reached.
  EXPECT_TRUE(run.logged("autoplay: Main"));
}

}  // namespace
