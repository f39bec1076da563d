// Sounds whose files come after they were loaded (the browser's second package): a clip loaded
// while its file is on its way takes its file and length when the file is there, a loop asked
// for early starts once, when the file arrives, and a file that never comes is logged once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "tests/support/RunGame.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = TRUKKO_SOURCE_DIR "/tests/fixtures";

// A World whose assets folder starts without the fixtures' sounds; `arrive` puts one in, as
// the page mounting its second package does, and `filesIn` is the page saying it is mounted.
struct LateWorld {
  plat::World w;
  plat::AudioDevice& device = w.service<plat::AudioDevice>();
  bool onTheirWay = true;
  explicit LateWorld(const std::string& name) {
    w.assetDir = testing_support::freshDataDir("late_sounds_" + name);
    w.log.setEcho(false);
    device.filesOnTheirWay = [this] { return onTheirWay; };
  }
  void arrive(const std::string& file) {
    fs::create_directories(fs::path(w.assetDir) / "audio");
    fs::copy_file(kFixtures / "audio" / file, fs::path(w.assetDir) / "audio" / file);
  }
  void filesIn() {
    onTheirWay = false;
    device.advance(0.016f);
  }
  bool heard(const plat::Voice& v) const { return v.sounding(w.time.realTime); }
  int late(const char* what) { return device.lateState()[what].get<int>(); }
};

TEST(LateSounds, AClipTakesItsFileAndLengthWhenTheFileArrives) {
  struct Case {
    const char* found;  // how the clip comes to its file
    void (*look)(LateWorld&, const plat::AudioClip&);
  };
  const Case cases[] = {
      {"loaded_again",
       [](LateWorld&, const plat::AudioClip& c) { EXPECT_EQ(plat::loadClip("audio/tone"), c); }},
      {"played", [](LateWorld& l,
                    const plat::AudioClip& c) { EXPECT_TRUE(l.heard(l.device.start(c, 1, 0))); }},
      {"files_in", [](LateWorld& l, const plat::AudioClip&) { l.filesIn(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    LateWorld l(c.found);
    plat::AudioClip clip = plat::loadClip("audio/tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->file, "");
    EXPECT_EQ(clip->length, 0);
    // Played before its file is there it is not heard, neither then nor when the file comes.
    plat::Voice early = l.device.start(clip, 1, false);
    EXPECT_FALSE(l.heard(early));
    l.device.advance(0.016f);
    EXPECT_EQ(clip->length, 0);

    l.arrive("tone.ogg");
    c.look(l, clip);
    EXPECT_EQ(clip->file, l.w.assetDir + "/audio/tone.ogg");
    EXPECT_DOUBLE_EQ(clip->length, 0.5);
    EXPECT_FALSE(l.heard(early));
    EXPECT_EQ(l.late("onTheirWay"), 0);
    EXPECT_TRUE(l.w.log.lines().empty()) << l.w.log.lines()[0];
  }
}

TEST(LateSounds, AFileThatNeverComesIsLoggedOnceAndItsClipStaysSilent) {
  LateWorld l("never");
  plat::AudioClip clip = plat::loadClip("audio/tune");
  ASSERT_TRUE(clip);
  plat::Voice music = l.device.start(clip, 1, true);
  EXPECT_EQ(l.late("waitingLoops"), 1);
  for (int frame = 0; frame < 10; ++frame) l.device.advance(0.016f);
  EXPECT_TRUE(l.w.log.lines().empty());
  l.filesIn();
  for (int frame = 0; frame < 10; ++frame) l.device.advance(0.016f);
  EXPECT_EQ(plat::loadClip("audio/tune"), clip);
  l.device.start(clip, 1, false);
  EXPECT_EQ(clip->length, 0);
  EXPECT_EQ(music.channel, -1);
  EXPECT_EQ(l.late("waitingLoops"), 0);
  EXPECT_EQ(l.late("startedLate"), 0);
  ASSERT_EQ(l.w.log.lines().size(), 1u);
  EXPECT_EQ(l.w.log.lines()[0], "audio: no sound audio/tune (.ogg or .wav)");
  l.device.halt(music);
}

TEST(LateSounds, ATuneAskedForBeforeItsFileStartsOnceWhenTheFileArrives) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  LateWorld l("tune");
  const std::string wav = l.w.assetDir + "/../mix.wav";
  if (!l.device.openRender(wav)) GTEST_SKIP() << "no dummy sound driver";
  plat::AudioClip tune = plat::loadClip("audio/tune");
  plat::Voice music = l.device.start(tune, 1, true);
  EXPECT_TRUE(l.heard(music));  // it plays, silently, until its file is there
  for (int frame = 0; frame < 10; ++frame) l.device.advance(0.016f);
  EXPECT_EQ(l.device.meter().peakAfter, 0);
  EXPECT_EQ(l.late("waitingLoops"), 1);

  l.arrive("tune.ogg");
  l.filesIn();
  for (int frame = 0; frame < 10; ++frame) l.device.advance(0.016f);
  EXPECT_GT(l.device.meter().peakAfter, 0);
  EXPECT_DOUBLE_EQ(tune->length, 197732.0 / 22050);
  EXPECT_EQ(l.late("waitingLoops"), 0);
  EXPECT_EQ(l.late("startedLate"), 1);  // once: the waiting loop, not a second voice

  // The late voice answers its source like any other: halted, it is out of the mix.
  l.device.halt(music);
  EXPECT_EQ(l.late("startedLate"), 0);
  const float peak = l.device.meter().peakAfter;
  for (int frame = 0; frame < 10; ++frame) l.device.advance(0.016f);
  EXPECT_EQ(l.device.meter().peakAfter, peak);
  EXPECT_TRUE(l.w.log.lines().empty()) << l.w.log.lines()[0];
  l.device.openSilent();
}

TEST(LateSounds, AVoiceStoppedBeforeItsFileArrivesNeverStarts) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  LateWorld l("stopped");
  if (!l.device.openRender(l.w.assetDir + "/../mix.wav")) GTEST_SKIP() << "no dummy driver";
  plat::AudioClip tune = plat::loadClip("audio/tune");
  plat::Voice first = l.device.start(tune, 1, true);
  l.device.halt(first);
  plat::Voice second = l.device.start(tune, 0.5f, true);
  l.device.setVolume(second, 0.7f);
  l.arrive("tune.ogg");
  l.filesIn();
  EXPECT_EQ(l.late("startedLate"), 1);  // the second only
  l.device.halt(second);
  l.device.openSilent();
}

}  // namespace
