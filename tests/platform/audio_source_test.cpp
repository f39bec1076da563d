// Timing of audio sources on the silent backend: the same clock the real backend reports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {

// The clock moves only by hand: at() writes the World's realTime and no test here runs a frame, so
// what a source reports as sounding follows from the times set, the clip's 0.5 s and the calls
// made on the source.
class SilentAudio : public ::testing::Test {
 protected:
  SilentAudio() {
    world.assetDir = TRUKKO_SOURCE_DIR "/tests/fixtures";
    world.log.setEcho(false);
    source = world.create("speaker")->add<plat::AudioSource>();
    wav = plat::loadClip("audio/tone");  // .ogg is found first: 0.5 s
  }
  void at(double seconds) { world.time.realTime = seconds; }

  plat::World world;
  plat::AudioSource* source = nullptr;
  plat::AudioClip wav;
};

// The end is exclusive: a clip begun at 10 sounds at 10.4999 and is over at exactly 10.5. These
// start and end times are exact in binary, so rounding does not blur the last check.
TEST_F(SilentAudio, PlaySoundsForExactlyTheClipLength) {
  ASSERT_TRUE(wav);
  ASSERT_DOUBLE_EQ(wav->length, 0.5);
  source->clip = wav;
  at(10);
  source->play();
  for (double t : {10.0, 10.25, 10.4999}) {
    at(t);
    EXPECT_TRUE(source->isPlaying()) << t;
  }
  at(10.5);
  EXPECT_FALSE(source->isPlaying());
}

// The first play alone would have ended at 1.5, so still sounding at 1.6 shows that the second one
// counts its half second from 1.4.
TEST_F(SilentAudio, PlayAgainRestartsAndStopEndsAtOnce) {
  source->clip = wav;
  at(1);
  source->play();
  at(1.4);
  source->play();  // replaces the first: runs until 1.9
  at(1.6);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  source->stop();  // stopping a silent source is harmless
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudio, LoopingSoundsUntilStopped) {
  source->clip = wav;
  source->loop = true;
  source->play();
  at(1e6);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
}

// One-shots are counted apart from play(): two started at 2 do not make isPlaying true, and the
// looping play adds nothing to the count of three. At 2.5 all three have run their 0.5 s and only
// the loop remains.
TEST_F(SilentAudio, OneShotsOverlapAndLeavePlayAlone) {
  at(2);
  source->playOneShot(wav);
  source->playOneShot(wav);  // same frame: both sound
  EXPECT_EQ(source->oneShotsSounding(), 2);
  EXPECT_FALSE(source->isPlaying());

  source->clip = wav;
  source->loop = true;
  source->play();
  source->playOneShot(wav);
  EXPECT_EQ(source->oneShotsSounding(), 3);
  EXPECT_TRUE(source->isPlaying());
  at(2.5);
  EXPECT_EQ(source->oneShotsSounding(), 0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(SilentAudio, NothingToPlayIsSilent) {
  source->clip = nullptr;
  source->play();
  source->playOneShot(nullptr);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotsSounding(), 0);
}

TEST_F(SilentAudio, DisablingStopsAndPlayOnAwakePlaysOnEnable) {
  source->clip = wav;
  source->play();
  source->playOneShot(wav);
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotsSounding(), 0);

  source->playOnAwake = true;
  source->setEnabled(true);
  EXPECT_TRUE(source->isPlaying());

  // The source is added while its object is inactive, so its fields can be set before it is first
  // enabled; activating the object is then what starts it.
  auto* hidden = world.create("later");
  hidden->setActive(false);
  auto* music = hidden->add<plat::AudioSource>();
  music->clip = wav;
  music->playOnAwake = true;
  music->loop = true;
  hidden->setActive(true);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SilentAudio, DumpListsWhatSounds) {
  source->clip = wav;
  source->play();
  source->playOneShot(wav);
  // The played clip and the one-shot share one row, since the dump has a row per source; oneShots
  // leaves the played clip out.
  auto sounding = plat::stateRegistry().dump()["AudioSource.sounding"];
  ASSERT_EQ(sounding.size(), 1u);
  EXPECT_EQ(sounding[0]["object"], "speaker");
  EXPECT_EQ(sounding[0]["clip"], "audio/tone");
  EXPECT_EQ(sounding[0]["oneShots"], 1);
}

// With the master volume at 0 nothing played once sounds; a loop runs on unheard, so that
// it is heard again when the volume comes back.
TEST_F(SilentAudio, SilencedMasterStartsNoEffectButKeepsLoops) {
  plat::audioDevice().setMasterVolume(0);
  source->clip = wav;
  source->playOneShot(wav);
  source->play();
  EXPECT_EQ(source->oneShotsSounding(), 0);
  EXPECT_FALSE(source->isPlaying());
  auto* music = world.create("music")->add<plat::AudioSource>();
  music->clip = wav;
  music->loop = true;
  music->play();
  EXPECT_TRUE(music->isPlaying());
  // The volume belongs to the device, not to this fixture's World, so it must be put back for
  // later tests too. The count of one below shows that the earlier one-shot was dropped, not
  // postponed.
  plat::audioDevice().setMasterVolume(1);
  source->playOneShot(wav);
  EXPECT_EQ(source->oneShotsSounding(), 1);
}

}  // namespace
