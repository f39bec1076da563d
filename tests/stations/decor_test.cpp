// The decoration station: what each choice shows and stores, the tanker's rail and the
// buttons it locks, the grid switch's cycle, and when "next" grows in.
#include "stations/decor/Decor.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include "platform/render/Particles.h"
#include "shell/base/GameManager.h"
#include "shell/base/SpriteButton.h"
#include "tests/support/CaseName.h"
#include "tests/support/StationFixture.h"

namespace {

using testing_support::near;

// The scene is built anew for each test and run for one frame, so a test body begins with the
// station already started. Objects begin in the state a choice has to change: sprites transparent,
// effects not playing, "next" at scale 0.
class Decorating : public testing_support::StationFixture {
 protected:
  Decorating() {
    // GameManager is one shared instance, so choices stored by an earlier test would carry over
    // without this. The body colour is set before the load because the station's start shows it: 3
    // gives "6 Paint/truck3".
    GameManager::Instance().resetTruckChoices();
    GameManager::Instance().truck_bodycolor = 3;
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back({{"name", "Decor"},
                    {"components",
                     {{{"type", "Decor"},
                       {"glass", "Grid/glass"},
                       {"stickers", "Grid/stickers"},
                       {"tankers", "Grid/tankers"},
                       {"loadingscene", "cover"},
                       {"bar", "cover/bar"}}}}});
    objs.push_back(
        {{"name", "cover"},
         {"children",
          {{{"name", "bar"}, {"components", {{{"type", "Sprite"}, {"size", {0, 0.31f}}}}}}}}});
    nlohmann::json tankerButtons = nlohmann::json::array();
    // tankerButtonsOn() takes a SpriteButton from each child of this panel without a null check,
    // so a child added here needs one too.
    for (int i = 1; i <= 3; ++i)
      tankerButtons.push_back({{"name", "tanker" + std::to_string(i)},
                               {"components",
                                {{{"type", "Sprite"}},
                                 {{"type", "BoxVolume"}, {"size", {1, 1, 0.2f}}},
                                 {{"type", "SpriteButton"},
                                  {"targetObject", "Decor"},
                                  {"TouchUp", "tankerBtns"},
                                  {"ObjectNumber", i}}}}});
    // Only the glass panel starts active, which is why the first switch in the cycle test brings
    // up the stickers.
    objs.push_back({{"name", "Grid"},
                    {"position", {9, -0.48f, 1}},
                    {"children",
                     {{{"name", "glass"}},
                      {{"name", "stickers"}, {"active", false}},
                      {{"name", "tankers"}, {"active", false}, {"children", tankerButtons}}}}});
    for (const char* s : {"colortruck", "Glass", "Sticker", "Rim1", "Rim2", "Rim3", "Tanker",
                          "dummy", "switchGlow"})
      objs.push_back(
          {{"name", s}, {"components", {{{"type", "Sprite"}, {"color", {1, 1, 1, 0}}}}}});
    for (const char* fx : {"hit1", "hit2", "hit3", "hit4"})
      objs.push_back(
          {{"name", fx}, {"components", {{{"type", "Particles"}, {"playOnAwake", false}}}}});
    objs.push_back({{"name", "cargoBox"}, {"components", {{{"type", "Sprite"}}}}});
    objs.push_back({{"name", "rail"}, {"position", testing_support::jsonOf(Decor::kRailOut)}});
    objs.push_back({{"name", "next"}, {"scale", {0, 0, 0}}});
    objs.push_back(
        {{"name", "stars"},
         {"components",
          {{{"type", "Particles"}, {"playOnAwake", false}}, {{"type", "AudioSource"}}}}});
    load(nlohmann::json{{"objects", objs}}.dump());
    frame();
  }
  Decor& decor() { return *find("Decor")->get<Decor>(); }
  // True only when every button is enabled, so a false result means at least one is locked, not
  // that all are.
  bool tankerButtonsOn() {
    plat::Object* t = decor().tankers.get();
    for (int i = 0; i < t->childCount(); ++i)
      if (!t->child(i)->get<SpriteButton>()->enabled()) return false;
    return true;
  }
  bool nextShown() { return find("next")->localScale.x > 0; }
};

TEST_F(Decorating, StartShowsThePaintedBodyAndSlidesTheGridIn) {
  EXPECT_EQ(sprite("colortruck")->image, "6 Paint/truck3");
  EXPECT_FLOAT_EQ(alpha("colortruck"), 1);
  EXPECT_TRUE(decor().loadingscene->activeSelf());
  seconds(0.8);
  EXPECT_TRUE(near(find("Grid")->localPosition, Decor::kGridIn));
  seconds(4.4);
  EXPECT_FALSE(decor().loadingscene->activeSelf());
}

// Three different numbers are used so that a choice stored in, or drawn from, another's field
// would show up.
TEST_F(Decorating, EachChoiceShowsOnTheTruckAndIsStored) {
  decor().glassBtns(2);
  decor().stickerBtns(5);
  decor().rimBtns(4);
  EXPECT_EQ(sprite("Glass")->image, "Decoration/Glass 2");
  EXPECT_EQ(sprite("Sticker")->image, "Decoration/5");
  for (const char* r : {"Rim1", "Rim2", "Rim3"}) {
    EXPECT_EQ(sprite(r)->image, "Decoration/RIMs4") << r;
    EXPECT_FLOAT_EQ(alpha(r), 1) << r;
  }
  for (const char* fx : {"hit1", "hit2", "hit3", "hit4"})
    EXPECT_TRUE(find(fx)->get<plat::Particles>()->isPlaying()) << fx;
  const GameManager& gm = GameManager::Instance();
  EXPECT_EQ(gm.truck_window, 2);
  EXPECT_EQ(gm.truck_sticker, 5);
  EXPECT_EQ(gm.truck_rim, 4);
}

TEST_F(Decorating, TheTankerRidesInOnTheRailWhileItsButtonsWait) {
  decor().tankerBtns(2);
  EXPECT_FALSE(tankerButtonsOn());
  EXPECT_EQ(sprite("Tanker")->image, "Decoration/Back side 2");
  EXPECT_EQ(sprite("dummy")->image, "Decoration/Back side 2");
  EXPECT_FLOAT_EQ(alpha("Tanker"), 0);
  seconds(2.25);  // 0.2 s delay and 2 s ride
  EXPECT_TRUE(near(find("rail")->localPosition, Decor::kRailIn));
  // 2.85 s in: the tanker is opaque, but the rail, which set off back at 2.6 s, is still under
  // way, so check3 stays false until 4.1 s.
  seconds(0.6);
  EXPECT_FLOAT_EQ(alpha("Tanker"), 1);
  EXPECT_FALSE(decor().check3);
  seconds(1.3);  // 0.4 s and 1.5 s back: 4.1 s in all
  EXPECT_TRUE(near(find("rail")->localPosition, Decor::kRailOut));
  EXPECT_TRUE(decor().check3);
  EXPECT_TRUE(tankerButtonsOn());
  decor().tankerBtns(3);  // a second ride starts from where the first left it
  seconds(1.2);
  // 1.2 s less the 0.2 s delay is 1 s of the 2 s ride, so the rail is halfway along its 3.1 units:
  // -8.6 + 1.55 = -7.05. A ride begun elsewhere would miss this.
  EXPECT_NEAR(find("rail")->localPosition.x, -8.6f + 3.1f * 0.5f, 0.05f);
}

TEST_F(Decorating, TheGridSwitchCyclesStickersTankersWindows) {
  // Each row is the state after one more switch. Three switches lead back to the windows, with
  // switchBtn going 2, 0, 1.
  const struct {
    int switchBtn;
    bool glass, stickers, tankers;
  } cycle[] = {{2, false, true, false}, {0, false, false, true}, {1, true, false, false}};
  decor().tankerBtns(1);  // locks the tanker buttons; showing their grid unlocks them
  for (const auto& c : cycle) {
    decor().switchGrid();
    EXPECT_EQ(decor().switchBtn, c.switchBtn);
    EXPECT_EQ(decor().glass->activeSelf(), c.glass);
    EXPECT_EQ(decor().stickers->activeSelf(), c.stickers);
    EXPECT_EQ(decor().tankers->activeSelf(), c.tankers);
    // No frame runs between the calls, so it is the switch that unlocks the buttons here, not the
    // end of the ride.
    if (c.tankers) {
      EXPECT_TRUE(tankerButtonsOn());
    }
  }
  EXPECT_TRUE(decor().check4);
}

// The grid switch's halo: dark while loading and for four seconds after the cover goes, then
// pulsing until a choice; each choice starts the four seconds again; none once "next" is up.
TEST_F(Decorating, TheSwitchGlowsAfterFourSecondsWithoutAChoice) {
  // Tells whether the halo passed half opacity at some frame in the span. It keeps the highest
  // value because the halo pulses, and a single reading could fall in a dark moment. Inside, the
  // parameter hides the fixture's seconds(), so time is run frame by frame at 60 a second.
  auto glows = [this](float seconds) {
    float most = 0;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      frame();
      most = std::max(most, alpha("switchGlow"));
    }
    return most > 0.5f;
  };
  EXPECT_FALSE(glows(5.2f + 3.8f)) << "loading, then less than four seconds";
  EXPECT_TRUE(glows(1.4f));
  decor().glassBtns(2);
  EXPECT_FLOAT_EQ(alpha("switchGlow"), 0);
  EXPECT_FALSE(glows(3.8f)) << "a choice starts the wait again";
  EXPECT_TRUE(glows(1.4f));
  decor().stickerBtns(1);
  decor().rimBtns(1);
  decor().tankerBtns(1);
  decor().switchGrid();
  seconds(5);
  ASSERT_TRUE(nextShown());
  // Six seconds is longer than the four-second wait, so a halo still being timed would be seen.
  EXPECT_FALSE(glows(6)) << "next is what to press now";
}

// The cargo box built at the chassis station stays on the truck until a tanker body comes down
// in its place.
TEST_F(Decorating, TheFittedTankerTakesTheCargoBoxsPlace) {
  const float before = alpha("cargoBox");
  decor().tankerBtns(2);
  // 2.1 s is just short of the rail's arrival at 2.2 s, so the box has to be untouched at the end
  // of the way in; at 3.1 s it has to be gone.
  seconds(2.1f);
  EXPECT_FLOAT_EQ(alpha("cargoBox"), before);
  seconds(1);
  EXPECT_FLOAT_EQ(alpha("cargoBox"), 0);
}

// "next" needs a sticker, rims, a fitted tanker and the grid switch; windows are optional.
struct Completion {
  const char* what;
  bool glass, sticker, rims, tanker, switched, next;
};

class DecorCompletion : public Decorating, public ::testing::WithParamInterface<Completion> {};

TEST_P(DecorCompletion, NextGrowsInOnceEverythingNeededIsThere) {
  const Completion& c = GetParam();
  if (c.glass) decor().glassBtns(1);
  if (c.sticker) decor().stickerBtns(1);
  if (c.rims) decor().rimBtns(1);
  if (c.tanker) decor().tankerBtns(1);
  if (c.switched) decor().switchGrid();
  // Long enough for the tanker, which counts as fitted only after its 4.1 s ride there and back.
  seconds(5);
  EXPECT_EQ(nextShown(), c.next);
  EXPECT_EQ(decor().checkAll, c.next);
  if (c.next) {
    EXPECT_TRUE(near(find("next")->localScale, Decor::kNextShown, 0.05f));  // as big as every next
  }
}

// "grid not switched" has everything else that is needed, so the switch alone holds "next" back.
// "no rims" lacks the tanker as well. The last two differ only in the windows and both succeed.
INSTANTIATE_TEST_SUITE_P(
    Decor, DecorCompletion,
    ::testing::Values(Completion{"glass only", true, false, false, false, false, false},
                      Completion{"no rims", true, true, false, false, true, false},
                      Completion{"grid not switched", false, true, true, true, false, false},
                      Completion{"all but glass", false, true, true, true, true, true},
                      Completion{"everything", true, true, true, true, true, true}),
    testing_support::NameBy<&Completion::what>{});

}  // namespace
