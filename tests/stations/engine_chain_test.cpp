// The engine station's chain: both grids offered part by part through thirteen calls each,
// the glows of the part on offer and its slot, the hold and marker swap between them, the
// bottle's outline and its pour of exactly one second, the wires and covers, and the next
// button 1.4 s after the covers start.
#include <algorithm>

#include "platform/render/Particles.h"
#include "shell/base/SpriteButton.h"
#include "tests/stations/engine_fixture.h"
#include "tests/support/CaseName.h"

namespace {

using engine_test::near;

class EngineChain : public engine_test::Station {};

TEST_F(EngineChain, SceneStartResetsTheCountersAndTheRatingServiceStartsTheChain) {
  startChain();
  EXPECT_EQ(Engine::engPartsCounter, 1);
  EXPECT_EQ(Engine::partCounter, 0);
  EXPECT_TRUE(near(find("popup")->localScale, {1, 1, 1}));
  EXPECT_TRUE(near(find("grid2")->localPosition, Engine::kGrid2In));
  EXPECT_TRUE(offered("engpart1"));
  EXPECT_FALSE(engine().grid1Check->activeSelf());
  EXPECT_TRUE(engine().grid2Check->activeSelf());
  EXPECT_TRUE(logged("1"));
}

TEST_F(EngineChain, EachGridTakesThirteenCallsAndNoPartThirteenIsLookedUp) {
  startChain();
  for (int n = 2; n <= 12; ++n) {
    engine().dragEngObjects();
    EXPECT_TRUE(offered("engpart" + std::to_string(n))) << n;
  }
  EXPECT_FALSE(logged("engine parts assembled"));
  engine().dragEngObjects();  // the thirteenth
  EXPECT_EQ(Engine::engPartsCounter, 13);
  EXPECT_TRUE(logged("engine parts assembled"));
  // Out in 0.7 s, then a 0.7 s hold before the markers swap.
  seconds(1.3);
  EXPECT_TRUE(near(find("grid2")->localPosition, Engine::kGridOut));
  EXPECT_TRUE(engine().grid2Check->activeSelf());
  seconds(0.15);
  EXPECT_FALSE(engine().grid2Check->activeSelf());
  EXPECT_TRUE(engine().grid1Check->activeSelf());
  seconds(1.5);  // the popup leaves and grid 1 comes in
  EXPECT_TRUE(near(find("popup")->localPosition, Engine::kPopupOut));
  EXPECT_TRUE(near(find("grid")->localPosition, Engine::kGrid1In));
  EXPECT_TRUE(offered("part1"));
  for (int n = 2; n <= 13; ++n) engine().dragObjects();
  EXPECT_TRUE(logged("end"));
  EXPECT_EQ(logCount("13"), 1);  // grid 2 logs each count, grid 1 does not
  EXPECT_EQ(logCount("12"), 1);
  seconds(1.5);
  EXPECT_TRUE(near(find("bottle")->localPosition, Engine::kBottleIn));
  EXPECT_TRUE(offered("bottle"));
}

TEST_F(EngineChain, AnOfferedPartWigglesAndFadesToOpaqueWhite) {
  startChain();
  seconds(0.75);
  EXPECT_FLOAT_EQ(sprite("engpart1")->color.a, 1);
  float a = find("engpart1")->localRotation.z;
  seconds(0.05);
  EXPECT_NE(find("engpart1")->localRotation.z, a);
  EXPECT_FLOAT_EQ(sprite("engpart2")->color.a, 0.5f);  // not yet offered
}

// The part on offer and its slot glow, pulsing, until the part is placed; then the next pair.
TEST_F(EngineChain, ThePartOnOfferAndItsSlotGlowUntilItIsPlaced) {
  startChain();
  seconds(0.3);
  for (const char* g : {"engpart1_glow", "engpart1a_glow"}) {
    const float a = alpha(g);
    EXPECT_GT(a, 0.3f) << g;
    seconds(0.2);
    EXPECT_NE(alpha(g), a) << g;  // pulsing
  }
  EXPECT_FLOAT_EQ(alpha("engpart2_glow"), 0);
  engine().dragEngObjects();  // engpart1 is placed, engpart2 offered
  seconds(0.4);
  EXPECT_FLOAT_EQ(alpha("engpart1_glow"), 0);
  EXPECT_FLOAT_EQ(alpha("engpart1a_glow"), 0);
  EXPECT_GT(alpha("engpart2_glow"), 0.3f);
  EXPECT_GT(alpha("engpart2a_glow"), 0.3f);
}

// Where the bottle goes shows before it is held, at half opacity, and the bottle glows; both
// go once it is placed.
TEST_F(EngineChain, TheBottlesOutlineShowsBeforeItIsHeld) {
  frame();
  send("Engine", "dragBottle");
  seconds(0.8);
  EXPECT_FLOAT_EQ(alpha("bottlea"), 0.5f);
  EXPECT_GT(alpha("bottle_glow"), 0.3f);
  engine().rotateBottle();
  seconds(0.8);
  EXPECT_FLOAT_EQ(alpha("bottlea"), 0);
  EXPECT_FLOAT_EQ(alpha("bottle_glow"), 0);
}

TEST_F(EngineChain, WaterRunsOneSecondAfterTheTipThenCoversAndNext) {
  frame();
  engine().rotateBottle();
  auto* water = find("water")->get<plat::Particles>();
  seconds(0.95);  // 0.3 s delay and 0.7 s tip
  EXPECT_FALSE(water->isPlaying());
  seconds(0.1);
  EXPECT_TRUE(water->isPlaying());
  EXPECT_EQ(loopPlaying(), sounds()->watersound);
  seconds(0.9);
  EXPECT_TRUE(water->isPlaying());
  seconds(0.1);
  EXPECT_FALSE(water->isPlaying());
  EXPECT_EQ(loopPlaying(), nullptr);
  EXPECT_TRUE(find("hit4")->get<plat::Particles>()->isPlaying());
  // Rights itself (0.3 s + 0.7 s), leaves (0.7 s), then the covers start.
  seconds(1.75);
  EXPECT_NEAR(find("bottle")->localRotation.z, 0, 1e-3f);
  EXPECT_TRUE(near(find("bottle")->localPosition, Engine::kBottleOut));
  EXPECT_TRUE(near(find("cover2")->localScale, {0.5f, 0.5f, 0.5f}));
  seconds(1.25);
  EXPECT_TRUE(near(find("cover2")->localScale, {1, 1, 1}, 0.05f));
  EXPECT_TRUE(near(find("next")->localScale, {0, 0, 0}));
  seconds(0.1);
  EXPECT_GT(find("next")->localScale.x, 0);
  EXPECT_TRUE(find("stars")->get<plat::Particles>()->isPlaying());
}

TEST_F(EngineChain, NextCountsAnEventAndLeavesForTheInterior) {
  frame();
  send("Engine", "next");
  frame();
  // loaded, or asked for and refused where the fixture has no such scene
  const auto& lines = w.log.lines();
  EXPECT_TRUE(w.sceneName() == "TruckInterior" ||
              std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.rfind("scene \"TruckInterior\"", 0) == 0;
              }));
}

// The rate-us gate: with a network the box shows on odd visits and holds next until it is
// answered; without one it is skipped. Every visit is counted and stored.
struct Gate {
  const char* what;
  bool network;
  int visitsBefore;
  bool boxShown, nextPressable;
  const char* line;
};

class RateUsGate : public engine_test::Station, public ::testing::WithParamInterface<Gate> {};

TEST_P(RateUsGate, CountsTheVisitAndDecides) {
  const Gate& g = GetParam();
  network = g.network;
  GameManager::Instance().currentaddnumber = g.visitsBefore;
  frame();
  setButtonEnabled(find("next"), !g.nextPressable);
  send("Engine", "showRateUs");
  EXPECT_EQ(GameManager::Instance().currentaddnumber, g.visitsBefore + 1);
  EXPECT_EQ(plat::prefs().getInt("rateUsCheck", -1), g.visitsBefore + 1);
  EXPECT_EQ(engine().rateUsBox->activeSelf(), g.boxShown);
  EXPECT_EQ(find("next")->get<SpriteButton>()->enabled(), g.nextPressable);
  EXPECT_TRUE(logged(g.line));
  if (g.boxShown) {
    engine().rateUsBox->get<RateUs>()->BtnNo();
    EXPECT_TRUE(find("next")->get<SpriteButton>()->enabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, RateUsGate,
    ::testing::Values(
        Gate{"online first visit", true, 0, true, false, "Network is ok!"},
        Gate{"online second visit", true, 1, false, true, "Network is ok!"},
        Gate{"online third visit", true, 2, true, false, "Network is ok!"},
        Gate{"offline first visit", false, 0, false, true, "Error. Check internet connection!"},
        Gate{"offline second visit", false, 1, false, true, "Error. Check internet connection!"}),
    testing_support::NameBy<&Gate::what>{});

}  // namespace
