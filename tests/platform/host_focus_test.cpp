// A game that is not looked at stands still and goes on where it stood.
#include <gtest/gtest.h>

#include "platform/anim/Tweens.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/Focus.h"
#include "tests/support/GameFixture.h"

namespace {

class FocusTest : public testing_support::GameFixture {
 protected:
  plat::Focus& focus() { return w.service<plat::Focus>(); }
  plat::AudioDevice& audio() { return w.service<plat::AudioDevice>(); }
};

TEST_F(FocusTest, TweenHoldsWhileAwayAndFinishesOnTimeAfter) {
  auto* box = w.create("box");
  bool done = false;
  plat::tweens().move(box, {10, 0, 0}, 2).ease(plat::Ease::Linear).onComplete([&] { done = true; });
  seconds(1);
  float x = box->position().x;
  double clock = w.time.time;
  focus().lose();
  frames(300);  // five seconds at 60 frames a second
  EXPECT_FLOAT_EQ(box->position().x, x);
  EXPECT_DOUBLE_EQ(w.time.time, clock);
  focus().regain();
  seconds(0.95);
  EXPECT_FALSE(done);
  seconds(0.1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(box->position().x, 10);
}

TEST_F(FocusTest, SoundsHoldTheirPlaceAndFadeBackIn) {
  w.assetDir = TRUKKO_SOURCE_DIR "/tests/fixtures";
  auto* speaker = w.create("speaker")->add<plat::AudioSource>();
  speaker->clip = plat::loadClip("audio/tone");  // 0.5 s
  ASSERT_TRUE(speaker->clip);
  speaker->play();
  seconds(0.25);
  focus().lose();
  EXPECT_TRUE(audio().paused());
  frames(300);
  focus().regain();
  EXPECT_FALSE(audio().paused());
  EXPECT_TRUE(speaker->isPlaying());  // a quarter of a second still to sound
  EXPECT_LT(audio().fadeGain(), 0.1f);
  seconds(0.2);
  EXPECT_TRUE(speaker->isPlaying());
  seconds(0.1);
  EXPECT_FALSE(speaker->isPlaying());
  seconds(plat::Focus::kFadeIn);
  EXPECT_FLOAT_EQ(audio().fadeGain(), 1);
}

TEST_F(FocusTest, SoundsFadeOutAsTheGamePauses) {
  focus().lose();
  EXPECT_FLOAT_EQ(audio().fadeGain(), 1);  // not cut at once
  frames(1);
  EXPECT_GT(audio().fadeGain(), 0.6f);
  EXPECT_LT(audio().fadeGain(), 0.75f);
  frames(2);
  EXPECT_FLOAT_EQ(audio().fadeGain(), 0);  // silent after 50 ms
}

TEST_F(FocusTest, TheFingerThatWasDownIsLifted) {
  down({0, 0, 0});
  EXPECT_TRUE(plat::input().pointerHeld());
  focus().lose();
  focus().regain();
  frame();
  EXPECT_FALSE(plat::input().pointerHeld());
}

TEST_F(FocusTest, LosingOrRegainingTwiceChangesNothing) {
  focus().lose();
  focus().lose();
  EXPECT_TRUE(focus().paused());
  focus().regain();
  focus().regain();
  EXPECT_FALSE(focus().paused());
  EXPECT_FLOAT_EQ(audio().fadeGain(), 0);  // one fade-in, begun by the first regain
}

// The page holds the game while the device is upright: the window's focus coming and going
// meanwhile does not start it, and the game goes on only when both allow it.
TEST_F(FocusTest, AHoldOutlastsTheFocus) {
  struct Step {
    const char* what;
    void (plat::Focus::*act)();
    bool hold, paused;
  };
  const Step steps[] = {
      {"held upright", nullptr, true, true},
      {"focus lost while held", &plat::Focus::lose, true, true},
      {"focus back while held", &plat::Focus::regain, true, true},
      {"turned to landscape", nullptr, false, false},
      {"focus lost", &plat::Focus::lose, false, true},
      {"held while away", nullptr, true, true},
      {"turned back while away", nullptr, false, true},
      {"focus back", &plat::Focus::regain, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.act)
      (focus().*s.act)();
    else
      focus().hold(s.hold);
    EXPECT_EQ(focus().paused(), s.paused);
  }
}

}  // namespace
