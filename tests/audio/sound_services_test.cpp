/*
 * Checks the sound services against real audio sources in a test world: the manager that plays
 * effects and a loop, the music object that outlives its copies, the controller that finds sources
 * by object name, and the stored sound switch. Time is advanced by the fixture, so tests can tell
 * a sound that kept running from one that was restarted.
 */
#include "audio/BgSoundController.h"
#include "audio/SoundController.h"
#include "audio/SoundManager.h"
#include "audio/SoundSetting.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/GameFixture.h"

namespace {

class SoundServicesTest : public testing_support::GameFixture {
 protected:
  // Effects and the loop get separate sources, so stopping the loop leaves one-shot effects alone.
  // The manager's sources are assigned by hand here.
  SoundServicesTest() {
    auto* o = w.create("SoundManager");
    effects = w.create("effects", o)->add<plat::AudioSource>();
    loop = w.create("loop", o)->add<plat::AudioSource>();
    loop->loop = true;
    sm = o->add<SoundManager>();
    sm->effectSource = effects;
    sm->loopSource = loop;
    crane = plat::loadClip("sounds/chassis/crane");
    spark = plat::loadClip("sounds/chassis/spark");
  }
  plat::AudioSource* effects;
  plat::AudioSource* loop;
  SoundManager* sm;
  plat::AudioClip crane, spark;
};

TEST_F(SoundServicesTest, LastCreatedManagerIsTheInstance) {
  EXPECT_EQ(SoundManager::instance, sm);
  auto* second = w.create("other")->add<SoundManager>();
  // A later manager takes over the static instance even while the earlier one still exists.
  EXPECT_EQ(SoundManager::instance, second);
}

TEST_F(SoundServicesTest, OneLoopAtATimeAndStoppingTwiceIsHarmless) {
  ASSERT_TRUE(crane && spark);
  sm->PlayLoop(crane);
  sm->PlayLoop(spark);
  EXPECT_EQ(loop->clip, spark);
  EXPECT_TRUE(loop->isPlaying());
  sm->StopLoop();
  sm->StopLoop();
  EXPECT_FALSE(loop->isPlaying());
  // Stopping also clears the clip, so the second StopLoop runs with no clip set.
  EXPECT_EQ(loop->clip, nullptr);
}

TEST_F(SoundServicesTest, EffectsOverlapAndEmptyListsPlayNothing) {
  sm->PlayEffect(crane);
  sm->PlayEffect(spark);
  EXPECT_EQ(effects->oneShotsSounding(), 2);
  sm->PlayCheerUp();  // no cheer-ups in this scene: nothing, and no crash
  EXPECT_EQ(effects->oneShotsSounding(), 2);
}

TEST_F(SoundServicesTest, MusicSurvivesAndIsNeverDoubled) {
  auto* first = w.create("BgSound");
  first->add<BgSoundController>();
  auto* copy = w.create("BgSound");
  copy->add<BgSoundController>();
  // The copy is gone only after a frame has run; the first object stays and remains the instance.
  frame();
  EXPECT_TRUE(first->persistent());
  EXPECT_FALSE(w.contains(copy));
  EXPECT_EQ(BgSoundController::Instance(), first->get<BgSoundController>());
}

TEST_F(SoundServicesTest, SoundControllerStartsOnlySilentSourcesAndStopsOnlyPlayingOnes) {
  auto* horn = w.create("horn")->add<plat::AudioSource>();
  horn->clip = crane;
  auto& sc = SoundController::Inst();
  EXPECT_EQ(&sc, &SoundController::Inst());
  sc.SoundPlaying("horn");
  seconds(0.5);
  sc.SoundPlaying("horn");  // already playing: not restarted, so it still ends on time
  // The clip lasts about 1 s, and 0.5 + 0.55 s is just past its end. Had the second call restarted
  // it, it would play until 1.5 s and the next check would fail.
  seconds(0.55);
  EXPECT_FALSE(horn->isPlaying());
  sc.SoundStop("horn");
  // A name that matches no object must be ignored.
  sc.SoundStop("nobody");
  EXPECT_FALSE(horn->isPlaying());
}

// The grown-ups' sound switch: off, no effect sounds and the music goes on unheard; it is
// stored under its own key, and on again the effects sound.
TEST_F(SoundServicesTest, SoundSwitchedOffPlaysNoEffect) {
  w.prefs.openInMemory();
  EXPECT_TRUE(soundOn());  // absent: on
  setSoundOn(false);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(w.prefs.getInt("SoundOn", -1), 0);
  EXPECT_FLOAT_EQ(plat::audioDevice().masterVolume(), 0);
  sm->PlayEffect(spark);
  sm->PlayLoop(crane);
  // An effect asked for while the sound is off is dropped, not queued: after switching on, the
  // count is 1, from the new call alone.
  EXPECT_EQ(effects->oneShotsSounding(), 0);
  EXPECT_TRUE(loop->isPlaying());  // heard again as soon as the sound is back
  setSoundOn(true);
  sm->PlayEffect(spark);
  EXPECT_EQ(effects->oneShotsSounding(), 1);
  EXPECT_FLOAT_EQ(plat::audioDevice().masterVolume(), 1);
}

TEST_F(SoundServicesTest, StoredSettingIsAppliedAtTheStart) {
  w.prefs.openInMemory();
  // The key is written directly instead of through setSoundOn, as if left by an earlier run, so
  // applySoundSetting has to bring it to the device.
  w.prefs.setInt("SoundOn", 0);
  applySoundSetting();
  EXPECT_FLOAT_EQ(plat::audioDevice().masterVolume(), 0);
}

}  // namespace
