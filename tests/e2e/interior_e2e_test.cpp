// The interior station played end to end by the built game through a script of input events:
// twenty parts dragged onto their places one after another, then the way out to the paint
// station.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

TEST(InteriorStation, ScriptedInputPlacesTwentyPartsAndMovesOn) {
  auto run = runGame("interior_station.script", freshDataDir("interior_script"),
                     "--scene TruckInterior --offline");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.logged("end"));
  EXPECT_TRUE(run.reached("Paint"));
}

TEST(InteriorStation, AutoplayFromTheTitlePlaysChassisEngineInteriorAndPaint) {
  // About two minutes for the chassis station, one for the engine, one and a half for the
  // interior and a few seconds for the paint station.
  auto run = runGame("", freshDataDir("interior_autoplay"), "--autoplay --offline --frames 30000");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_TRUE(run.loggedInOrder({"autoplay: TruckSide", "welding done", "autoplay: Engine",
                                 "engine parts assembled", "autoplay: TruckInterior", "end",
                                 "autoplay: Paint"}));
  EXPECT_TRUE(run.reached("Decor"));
}

}  // namespace
