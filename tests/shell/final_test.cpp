// The final showcase: the truck dressed from the five choices, the wheels turning without
// end, the two buttons popping in, and both buttons forgetting the truck.
#include "shell/Final.h"
#include <cmath>

#include <nlohmann/json.hpp>
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "shell/base/GameManager.h"
#include "tests/support/StationFixture.h"

namespace {

using testing_support::near;

class Showcase : public testing_support::StationFixture {
 protected:
  void build(int body, int tanker, int rim, int sticker, int window) {
    // The choices go in before the scene loads, so the controller finds them when it starts. All
    // five are written each time because the manager is a shared instance and could still hold
    // another build's values.
    GameManager& gm = GameManager::Instance();
    gm.truck_bodycolor = body, gm.truck_tanker = tanker, gm.truck_rim = rim;
    gm.truck_sticker = sticker, gm.truck_window = window;
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back({{"name", "Final"}, {"components", {{{"type", "Final"}}}}});
    // The sprites start red and nearly transparent, so finding them opaque white later shows that
    // the controller reset the colour as well as the image.
    for (const char* s : {"colortruck", "Tanker", "Rim1", "Rim2", "Rim3", "Sticker", "Glass"})
      objs.push_back(
          {{"name", s}, {"components", {{{"type", "Sprite"}, {"color", {1, 0, 0, 0.2f}}}}}});
    for (const char* w : {"part13a", "part14a", "part15a"}) objs.push_back({{"name", w}});
    objs.push_back({{"name", "cargoBox"}, {"components", {{{"type", "Sprite"}}}}});
    objs.push_back({{"name", "truck"},
                    {"components",
                     {{{"type", "BoxVolume"}, {"size", {4, 2, 0.2f}}},
                      {{"type", "AudioSource"}, {"clip", "sounds/final/horn"}},
                      {{"type", "TapHop"}, {"hop", 1.05f}}}}});
    // Both buttons start at zero width and height, so any scale above zero means their growth has
    // begun.
    objs.push_back({{"name", "home"}, {"scale", {0, 0, 1}}});
    objs.push_back({{"name", "replay"}, {"scale", {0, 0, 1}}});
    load(nlohmann::json{{"objects", objs}}.dump());
    frame();
  }
};

TEST_F(Showcase, ChoiceOneEverywhereAsksForTheImagesNumberedOne) {
  build(1, 1, 1, 1, 1);
  const struct {
    const char* object;
    const char* image;
  } dressed[] = {{"colortruck", "6 Paint/truck1"}, {"Tanker", "Decoration/Back side 1"},
                 {"Rim1", "Decoration/RIMs1"},     {"Rim3", "Decoration/RIMs1"},
                 {"Sticker", "Decoration/1"},      {"Glass", "Decoration/Glass 1"}};
  for (const auto& d : dressed) {
    EXPECT_EQ(sprite(d.object)->image, d.image) << d.object;
    EXPECT_EQ(sprite(d.object)->color, plat::Color(1, 1, 1, 1)) << d.object;
  }
}

TEST_F(Showcase, AChoiceNeverMadeAsksForNumberZeroAndTheSceneGoesOn) {
  build(2, 0, 0, 0, 0);
  EXPECT_EQ(sprite("Glass")->image, "Decoration/Glass 0");
  seconds(1);
  EXPECT_GT(find("replay")->localScale.x, 0);
}

// The cargo box built at the chassis station shows unless a tanker body took its place.
struct BoxCase {
  // An unknown number such as 99 counts as no tanker, so the box stays just as it does for 0.
  int tanker;
  bool box;
};

class ShowcaseBox : public Showcase, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ShowcaseBox, TheCargoBoxStaysOnWhenNoTankerWasChosen) {
  build(1, GetParam().tanker, 1, 1, 1);
  EXPECT_EQ(find("cargoBox") != nullptr, GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(Tankers, ShowcaseBox,
                         ::testing::Values(BoxCase{0, true}, BoxCase{2, false}, BoxCase{99, true}),
                         [](const auto& info) {
                           return "tanker" + std::to_string(info.param.tanker);
                         });

// A touch on the truck honks and makes it hop, as a parked truck honks in the garage.
TEST_F(Showcase, TouchingTheTruckHonksAndHops) {
  build(1, 1, 1, 1, 1);
  plat::Object* truck = find("truck");
  down(truck->position());
  EXPECT_TRUE(truck->get<plat::AudioSource>()->isPlaying());
  up();
  seconds(0.15f);
  // The scene asks for a hop of 1.05; the lower bound of 1.03 accepts a moment near the peak
  // without needing the exact frame.
  EXPECT_GT(truck->localScale.y, 1.03f);
  seconds(0.5f);
  EXPECT_TRUE(near(truck->localScale, {1, 1, 1}));
}

TEST_F(Showcase, WheelsTurnThreeTimesEveryTwoSecondsWithoutStopping) {
  build(1, 1, 1, 1, 1);
  seconds(3);  // 1.5 repetitions of -1080, each going on from the last: 4.5 turns
  const float z = find("part14a")->localRotation.z;
  // A rotation of -1620 degrees is four and a half turns, and adding 180 gives -1440, a whole
  // number of turns, so the remainder is 0. Stopping after the first -1080 would give 180 and
  // fail. The wheels turn 9 degrees in a sixtieth of a second, so the tolerance of 10 allows for
  // one frame.
  EXPECT_NEAR(std::remainder(z + 180.0f, 360.0f), 0, 10) << z;
}

TEST_F(Showcase, HomeGrowsInFirstAndBothButtonsForgetTheTruck) {
  build(3, 2, 4, 1, 2);
  // The checks fall at 0.25, 0.85 and 1.05 seconds after the first frame: home has started while
  // replay is still at zero, then each is near its full 0.8.
  seconds(0.25);
  EXPECT_GT(find("home")->localScale.x, 0);
  EXPECT_EQ(find("replay")->localScale.x, 0);
  seconds(0.6);
  EXPECT_TRUE(near(find("home")->localScale, {0.8f, 0.8f, 1}, 0.05f));
  seconds(0.2);
  EXPECT_TRUE(near(find("replay")->localScale, {0.8f, 0.8f, 1}, 0.05f));
  for (const char* op : {"home", "replay"}) {
    // Set again for each button, since home has already cleared the choices; without it the replay
    // pass would start from a sum of zero and prove nothing.
    GameManager::Instance().truck_rim = 4;
    send("Final", op);
    const GameManager& gm = GameManager::Instance();
    EXPECT_EQ(
        gm.truck_bodycolor + gm.truck_tanker + gm.truck_rim + gm.truck_sticker + gm.truck_window, 0)
        << op;
  }
}

}  // namespace
