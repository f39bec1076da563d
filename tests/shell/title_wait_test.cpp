// The title while the scene a child asked for waits for its files (the browser's second
// package still on its way, here a hold that answers "not yet"): the title runs on, the button
// pressed pulses, the menu holds still, and the scene loads as soon as its files are in.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/World.h"
#include "shell/base/PrefKeys.h"
#include "shell/base/SpriteButton.h"
#include "tests/support/GameFixture.h"

namespace {

class TitleWait : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    w.prefs.setInt(PrefKeys::Privacy, 1);
    w.prefs.setInt(PrefKeys::ConsentSet, 1);
    w.sceneHold = [this](const std::string&) { return filesOnTheirWay; };
    ASSERT_TRUE(w.loadSceneNow("Main"));
    seconds(1);
  }
  plat::Vec3 at(const char* name) { return w.find(name)->position(); }
  float scaleOf(const char* name) { return w.find(name)->localScale.x; }
  bool live(const char* name) { return w.find(name)->get<SpriteButton>()->enabled(); }
  bool filesOnTheirWay = true;
};

TEST_F(TitleWait, PlayPulsesOnTheTitleUntilTheStationsFilesAreIn) {
  const float rest = scaleOf("Play");
  tap(at("Play"));
  seconds(0.5);
  std::set<float> sizes;
  for (int i = 0; i < 60; ++i) {
    frame();
    EXPECT_EQ(w.sceneName(), "Main");
    sizes.insert(scaleOf("Play"));
  }
  EXPECT_TRUE(w.sceneLoadHeld());
  EXPECT_GT(*sizes.rbegin(), rest * 1.08f) << "the button pressed pulses";
  EXPECT_LT(*sizes.begin(), rest * 1.04f);
  for (const char* button : {"Play", "garageBtn", "rate", "privacybtn", "sound"})
    EXPECT_FALSE(live(button)) << button << " holds still while the station waits";
  // The back key opens no exit dialog on the way out.
  plat::input().backKey();
  seconds(1);
  EXPECT_EQ(w.find("exit")->position().x, 10);
  filesOnTheirWay = false;
  frame();
  EXPECT_EQ(w.sceneName(), "TruckSide");
  EXPECT_FALSE(w.log.contains("not found"));
}

// Without a hold (the desktop) nothing waits: Play goes to the station on the frame after it.
TEST_F(TitleWait, WithoutAHoldPlayLeavesAtOnce) {
  w.sceneHold = nullptr;
  tap(at("Play"));
  seconds(0.5);
  EXPECT_EQ(w.sceneName(), "TruckSide");
}

}  // namespace
