// One voice at a time: guide lines, openers and cheer-ups never speak over one another, and a
// guide line comes again when nothing has been done for a while.
#include <gtest/gtest.h>

#include "audio/BgSoundController.h"
#include "audio/SoundManager.h"
#include "audio/VoiceGuide.h"
#include "audio/VoiceLines.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLength.h"
#include "tests/support/GameFixture.h"

namespace {

class VoiceGuideTest : public testing_support::GameFixture {
 protected:
  VoiceGuideTest() {
    auto* voice = w.create("VoiceGuide");
    voice->add<plat::AudioSource>();
    guide = voice->add<VoiceGuide>();
    auto* o = w.create("SoundManager");
    effects = w.create("effects", o)->add<plat::AudioSource>();
    sm = o->add<SoundManager>();
    sm->effectSource = effects;
    sm->arrayOfCheerUps = {plat::loadClip("sounds/voice/great_job")};
    frame();
  }
  // Seconds the clip at `path` lasts.
  double lengthOf(const char* path) { return plat::loadClip(path)->length; }
  VoiceGuide* guide;
  plat::AudioSource* effects;
  SoundManager* sm;
};

TEST_F(VoiceGuideTest, ALineComesAgainAfterTenIdleSecondsAFewTimesAndATouchStartsAfresh) {
  VoiceGuide::guide(voice_lines::kCrane);
  EXPECT_EQ(guide->saying(), voice_lines::kCrane);
  const double line = lengthOf(voice_lines::kCrane);
  seconds(line + VoiceGuide::kIdleSeconds - 0.5);
  for (int repeat = 1; repeat <= VoiceGuide::kRepeats; ++repeat) {
    SCOPED_TRACE(repeat);
    EXPECT_EQ(guide->saying(), "");
    seconds(1);  // ten seconds since the line ended
    EXPECT_EQ(guide->saying(), voice_lines::kCrane);
    seconds(line - 0.5 + VoiceGuide::kIdleSeconds - 0.5);
  }
  seconds(line + 3 * VoiceGuide::kIdleSeconds);
  EXPECT_EQ(guide->saying(), "");  // nobody there: it stops asking
  tap({0, 0, 0});
  seconds(VoiceGuide::kIdleSeconds + 0.5);
  EXPECT_EQ(guide->saying(), voice_lines::kCrane);  // someone came back and did nothing
}

TEST_F(VoiceGuideTest, ChildrenWhoKeepDoingThingsAreNotNagged) {
  VoiceGuide::guide(voice_lines::kCrane);
  seconds(lengthOf(voice_lines::kCrane) + 0.1);
  for (int i = 0; i < 6; ++i) {
    seconds(VoiceGuide::kIdleSeconds - 2);
    tap({0, 0, 0});
    EXPECT_EQ(guide->saying(), "");
  }
}

TEST_F(VoiceGuideTest, TheLineAlreadyGuidingIsNotSaidAgainANewOneWaitsForTheVoice) {
  VoiceGuide::guide(voice_lines::kArm);
  seconds(0.5);
  VoiceGuide::guide(voice_lines::kArm);  // the next part of the same phase
  VoiceGuide::guide(voice_lines::kWeld);
  EXPECT_EQ(guide->saying(), voice_lines::kArm);  // never over it, never cut
  seconds(lengthOf(voice_lines::kArm));
  EXPECT_EQ(guide->saying(), voice_lines::kWeld);
}

TEST_F(VoiceGuideTest, ACheerUpStopsALineAndALineWaitsForACheerUp) {
  VoiceGuide::guide(voice_lines::kFront);
  seconds(0.2);
  sm->PlayCheerUp();
  frame();
  EXPECT_EQ(guide->saying(), "");
  EXPECT_EQ(effects->oneShotsSounding(), 1);
  VoiceGuide::guide(voice_lines::kNext);
  EXPECT_EQ(guide->saying(), "");  // the cheer-up still sounds
  seconds(lengthOf("sounds/voice/great_job") + 0.05);
  EXPECT_EQ(guide->saying(), voice_lines::kNext);
}

TEST_F(VoiceGuideTest, ACheerUpOverACheerUpIsNotPlayed) {
  sm->PlayCheerUp();
  sm->PlayCheerUp();
  EXPECT_EQ(effects->oneShotsSounding(), 1);
  seconds(lengthOf("sounds/voice/great_job") + 0.05);
  sm->PlayCheerUp();
  EXPECT_EQ(effects->oneShotsSounding(), 1);
}

TEST_F(VoiceGuideTest, AnOpenerAnswersAtOnceOverAGuideLine) {
  VoiceGuide::guide(voice_lines::kLetsPlay);
  seconds(0.2);
  VoiceGuide::say(voice_lines::kLetsBuild);
  EXPECT_EQ(guide->saying(), voice_lines::kLetsBuild);
}

TEST_F(VoiceGuideTest, TheMusicIsLoweredWhileAVoiceSpeaks) {
  auto* bg = w.create("BgSound");
  auto* music = bg->add<plat::AudioSource>();
  music->clip = plat::loadClip("sounds/music/title_loop");
  music->loop = true;
  music->volume = 0.7f;
  bg->add<BgSoundController>();
  music->play();
  frame();
  VoiceGuide::guide(voice_lines::kColour);
  frame();
  EXPECT_FLOAT_EQ(music->volume, 0.7f * BgSoundController::kDucked);
  seconds(lengthOf(voice_lines::kColour) + 0.05);
  EXPECT_FLOAT_EQ(music->volume, 0.7f);
  sm->PlayCheerUp();  // a cheer-up is a voice too
  frame();
  EXPECT_FLOAT_EQ(music->volume, 0.7f * BgSoundController::kDucked);
  EXPECT_TRUE(music->isPlaying());
}

TEST(VoiceLines, EveryLineIsShippedAndShort) {
  for (const char* path : voice_lines::kAll) {
    SCOPED_TRACE(path);
    auto length = plat::soundFileLength(std::string(TRUKKO_SOURCE_DIR "/assets/") + path + ".ogg");
    ASSERT_TRUE(length);
    EXPECT_GT(*length, 0.4);
    EXPECT_LT(*length, 3.5);  // a few words a child takes in at once
  }
}

}  // namespace
