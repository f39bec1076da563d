// The paint station: "on", the colour buttons, the spray machine's painting by motion inside
// its zone (per 1/60 s of motion, whatever the refresh rate), its completion and re-arming.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>
#include "platform/render/Particles.h"
#include "shell/base/GameManager.h"
#include "shell/base/SpriteButton.h"
#include "stations/paint/Paint.h"
#include "stations/paint/paintmachine.h"
#include "tests/support/CaseName.h"
#include "tests/support/StationFixture.h"

namespace {

using testing_support::near;

class Painting : public testing_support::StationFixture {
 protected:
  Painting() {
    GameManager::Instance().truck_bodycolor = 0;
    nlohmann::json objs = nlohmann::json::array();
    objs.push_back({{"name", "Paint"},
                    {"components",
                     {{{"type", "Paint"},
                       {"colors", {{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}}}}}}});
    objs.push_back(button("on", "onBtn", 0, {5, 3, 0}, true));
    for (int i = 1; i <= Paint::kColours; ++i)
      objs.push_back(button("colorbtn" + std::to_string(i), "paintBtns", i,
                            {-6.0f + 1.5f * i, 3.5f, 0}, false));
    objs.push_back({{"name", "color"},
                    {"position", testing_support::jsonOf(paintmachine::kRest)},
                    {"components", {{{"type", "Sprite"}, {"size", {0.8f, 0.8f}}}}},
                    {"children",
                     {{{"name", "colorTap"},
                       {"components",
                        {{{"type", "BoxVolume"}, {"size", {0.8f, 0.8f, 0.2f}}},
                         {{"type", "TapHop"},
                          {"target", "Paint"},
                          {"message", "machineTouched"},
                          {"hop", 1}}}}}}}});
    objs.push_back(
        {{"name", "colortruck"}, {"components", {{{"type", "Sprite"}, {"color", {1, 1, 1, 1}}}}}});
    objs.push_back(
        {{"name", "cargoBox"}, {"components", {{{"type", "Sprite"}, {"color", {1, 1, 1, 1}}}}}});
    objs.push_back({{"name", "Arrow3"}, {"components", {{{"type", "Sprite"}}}}});
    for (int i = 1; i <= Paint::kSprays; ++i)
      objs.push_back({{"name", "color" + std::to_string(i)},
                      {"components",
                       {{{"type", "Particles"},
                         {"playOnAwake", false},
                         {"looping", true},
                         {"rate", 0},
                         {"burst", 0}}}}});
    objs.push_back(
        {{"name", "hit1"}, {"components", {{{"type", "Particles"}, {"playOnAwake", false}}}}});
    objs.push_back({{"name", "next"}, {"scale", {0, 0, 0}}});
    objs.push_back(
        {{"name", "stars"},
         {"components",
          {{{"type", "Particles"}, {"playOnAwake", false}}, {{"type", "AudioSource"}}}}});
    load(nlohmann::json{{"objects", objs}}.dump());
    frame();
  }
  static nlohmann::json button(const std::string& name, const char* op, int number, plat::Vec3 at,
                               bool on) {
    return {{"name", name},
            {"position", {at.x, at.y, at.z}},
            {"components",
             {{{"type", "Sprite"}, {"size", {1.2f, 1.2f}}},
              {{"type", "BoxVolume"}, {"enabled", on}},
              {{"type", "SpriteButton"},
               {"enabled", on},
               {"targetObject", "Paint"},
               {"TouchUp", op},
               {"ObjectNumber", number}}}}};
  }
  paintmachine* machine() { return find("color")->get<paintmachine>(); }
  float bodyAlpha() { return alpha("colortruck"); }
  void choose(int colour) {
    tap(find("on")->position());
    seconds(0.8);
    tap(find("colorbtn" + std::to_string(colour))->position());
    seconds(0.8);
  }
  // Drags the machine back and forth along its track inside the zone for `frames` frames of
  // `dt`; the first call puts the finger down on it, later calls carry on with it down.
  void sweep(int frames, float dt = 1.0f / 60) {
    if (!plat::input().pointerHeld()) {
      sweepAt_ = find("color")->position();
      sweepMoves_ = 0;
      plat::input().pointerMove(screenAt(sweepAt_));
      plat::input().pointerDown(screenAt(sweepAt_));
      frame(dt);
    }
    for (int i = 0; i < frames; ++i, ++sweepMoves_) {
      sweepAt_.x += (sweepMoves_ / 40) % 2 == 0 ? 0.01f : -0.01f;
      plat::input().pointerMove(screenAt(sweepAt_));
      frame(dt);
    }
  }
  plat::Vec3 sweepAt_;
  int sweepMoves_ = 0;
};

TEST_F(Painting, ChoosingAColourStoresItLoadsItsBodyAndStartsEverySprayInIt) {
  choose(3);
  EXPECT_EQ(GameManager::Instance().truck_bodycolor, 3);
  EXPECT_EQ(sprite("colortruck")->image, "6 Paint/truck3");
  EXPECT_EQ(sprite("cargoBox")->image, "6 Paint/box3");  // the cargo box is painted with it
  EXPECT_FLOAT_EQ(bodyAlpha(), 0);
  EXPECT_FLOAT_EQ(alpha("cargoBox"), 0);
  EXPECT_FLOAT_EQ(alpha("Arrow3"), 1);
  for (int i = 1; i <= Paint::kSprays; ++i) {
    auto* p = find("color" + std::to_string(i))->get<plat::Particles>();
    EXPECT_TRUE(p->isPlaying()) << i;
    EXPECT_EQ(p->startColor, plat::Color(1, 1, 0, 1)) << i;
  }
  EXPECT_TRUE(find("color")->get<plat::BoxVolume>()->enabled());
  // While painting another colour button takes no press, though its area stays.
  tap(find("colorbtn1")->position());
  seconds(0.5);
  EXPECT_EQ(GameManager::Instance().truck_bodycolor, 3);
  EXPECT_TRUE(find("colorbtn1")->get<plat::BoxVolume>()->enabled());
}

// A touch on the machine before a colour is chosen shakes the pots (more than their 4 degree
// wiggle) and changes nothing else; while painting it drags the machine and shakes nothing.
TEST_F(Painting, ATouchOnTheMachineBeforeAColourShakesThePots) {
  auto swing = [this](float seconds) {
    float most = 0;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      frame();
      for (int i = 1; i <= Paint::kColours; ++i)
        most = std::max(most, std::abs(find("colorbtn" + std::to_string(i))->localRotation.z));
    }
    return most;
  };
  tap(find("color")->position());
  EXPECT_GT(swing(0.5f), 8) << "before \"on\"";
  EXPECT_FLOAT_EQ(find("colorbtn1")->localRotation.z, 0);  // still again, as dimmed pots are
  EXPECT_TRUE(find("on")->get<SpriteButton>()->enabled());
  EXPECT_EQ(GameManager::Instance().truck_bodycolor, 0);
  tap(find("on")->position());
  seconds(0.8);
  tap(find("color")->position());
  EXPECT_GT(swing(0.5f), 8) << "after \"on\"";
  EXPECT_LE(swing(0.5f), 4.01f);  // wiggling on
  tap(find("colorbtn2")->position());
  seconds(0.8);
  tap(find("color")->position());
  EXPECT_FLOAT_EQ(swing(0.5f), 0) << "while painting";
  EXPECT_EQ(GameManager::Instance().truck_bodycolor, 2);
}

TEST_F(Painting, HeldStillTheMachinePaintsNothing) {
  choose(1);
  plat::Vec3 p = find("color")->position();
  down(p);
  for (int i = 0; i < 60; ++i) move(p);
  EXPECT_FLOAT_EQ(bodyAlpha(), 0);
}

TEST_F(Painting, TheTrackHoldsTheMachineWhereverTheFingerGoes) {
  choose(1);
  down(find("color")->position());
  move({-7, 4, 0});
  EXPECT_TRUE(
      near(find("color")->localPosition, {paintmachine::kTrackLeft, paintmachine::kTrackY, 0}));
  move({9, -4, 0});
  EXPECT_TRUE(
      near(find("color")->localPosition, {paintmachine::kTrackRight, paintmachine::kTrackY, 0}));
  for (int i = 0; i < 10; ++i) move({9.0f + 0.1f * i, -4, 0});  // outside the zone at x 3.77
  EXPECT_FLOAT_EQ(bodyAlpha(), 0);
}

// The same motion paints the body in the same time on any screen: not yet after one second
// of motion, done within 0.3 s more (at 60 Hz the 35th painting frame, the 70th of motion).
class PaintRate : public Painting, public ::testing::WithParamInterface<float> {};

TEST_P(PaintRate, ContinuousMotionCompletesAfterAboutSeventySixtiethsOfASecond) {
  choose(2);
  const float dt = GetParam();
  sweep(static_cast<int>(1 / dt + 0.5f), dt);
  EXPECT_NE(machine(), nullptr);
  EXPECT_NEAR(bodyAlpha(), 0.9f, 0.031f);
  EXPECT_FLOAT_EQ(alpha("cargoBox"), bodyAlpha());
  sweep(static_cast<int>(0.3f / dt + 0.5f), dt);
  EXPECT_EQ(machine(), nullptr);
  EXPECT_TRUE(near(find("color")->localPosition, paintmachine::kRest));
  EXPECT_FLOAT_EQ(alpha("Arrow3"), 0);
  EXPECT_TRUE(find("hit1")->get<plat::Particles>()->isPlaying());
  EXPECT_GE(bodyAlpha(), 1);  // the completing frame sets no alpha
}

TEST_F(Painting, AtSixtyHertzTheThirtyFifthPaintingFrameCompletes) {
  choose(2);
  sweep(69);  // sample, paint, sample, paint ...: 34 paintings of 0.03
  EXPECT_NE(machine(), nullptr);
  EXPECT_NEAR(bodyAlpha(), 1.02f, 1e-4f);
  sweep(1);
  EXPECT_EQ(machine(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Paint, PaintRate, ::testing::Values(1.0f / 60, 1.0f / 120, 1.0f / 30),
                         testing_support::NameByRate{});

TEST_F(Painting, CompletionShowsNextAndReArmsOneMachineAfterASecondColourOverwrites) {
  EXPECT_EQ(find("next")->localScale.x, 0);
  choose(2);
  sweep(80);
  up();
  EXPECT_EQ(machine(), nullptr);
  seconds(0.8);
  EXPECT_TRUE(near(find("next")->localScale, {1, 1, 1}, 0.1f));
  EXPECT_NE(machine(), nullptr);
  EXPECT_EQ(find("color")->getAll<paintmachine>().size(), 1u);
  EXPECT_EQ(find("color")->getAll<plat::BoxVolume>().size(), 1u);
  EXPECT_FALSE(find("color")->get<plat::BoxVolume>()->enabled());
  EXPECT_EQ(machine()->a, 0);
  choose(4);
  EXPECT_EQ(GameManager::Instance().truck_bodycolor, 4);
  EXPECT_TRUE(find("color")->get<plat::BoxVolume>()->enabled());
}

TEST_F(Painting, AColourChosenWhileTheMachineIsReArmedTakesEffect) {
  choose(2);
  sweep(80);
  up();
  tap(find("on")->position());  // "on" reacts again at once
  seconds(0.2);
  send("Paint", "paintBtns");  // no number (a mis-set button): no spray, nothing fails
  frame();
  EXPECT_TRUE(logged("Paint: no spray colour for colour 0"));
  EXPECT_FALSE(find("color1")->get<plat::Particles>()->isPlaying());
  seconds(0.6);  // re-armed with the touch area on: the colour took effect
  EXPECT_TRUE(find("color")->get<plat::BoxVolume>()->enabled());
}

}  // namespace
