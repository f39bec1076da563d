// The example station, the pattern every station follows, played through by its input.
#include <gtest/gtest.h>

#include "tests/support/RunGame.h"

namespace {

TEST(ExampleStation, APartDraggedOntoItsOutlineRevealsTheWayOut) {
  auto run = testing_support::runGame("example_station.script",
                                      testing_support::freshDataDir("example_station"),
                                      "--scene ExampleStation");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
}

}  // namespace
