// The background music: one object for the whole run, playing the tune each scene asks for.
#include <string>

#include "audio/BgSoundController.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/GameFixture.h"

namespace {

class BgSoundTest : public testing_support::GameFixture {
 protected:
  // A music object as a scene holds it. The audio source comes first so that it exists when
  // the controller wakes, as in a scene load, which wakes an object's components together.
  plat::Object* musicObject(const plat::AudioClip& tune) {
    auto* o = w.create("BgSound");
    o->add<plat::AudioSource>()->clip = tune;
    o->add<BgSoundController>();
    return o;
  }
  plat::AudioSource* music() {
    auto* bg = BgSoundController::Instance();
    return bg ? bg->object().get<plat::AudioSource>() : nullptr;
  }
  int musicObjects() const {
    int n = 0;
    for (auto& o : w.objects()) n += o->name == "BgSound" && !o->destroyed();
    return n;
  }
};

enum class Ask { Nothing, SameTune, OtherTune };

struct TuneCase {
  const char* what;
  bool playing;       // whether the music plays when the scene's copy comes
  Ask ask;            // the tune the copy names
  bool other;         // the music's clip afterwards is the other tune
  bool playingLater;  // still playing 0.55 s later: it started anew (the tunes last 1 s)
};

// Two 1 s clips stand in for the tunes, so that a tune left running ends on time and one
// started anew is still playing.
const TuneCase kTuneCases[] = {
    {"another tune starts from its beginning", true, Ask::OtherTune, true, true},
    {"the same tune plays on, not restarted", true, Ask::SameTune, false, false},
    {"the same tune starts when the music is silent", false, Ask::SameTune, false, true},
    {"a copy without a tune changes nothing", true, Ask::Nothing, false, false},
    {"a copy without a tune leaves silence", false, Ask::Nothing, false, false},
};

TEST_F(BgSoundTest, SceneCopyHandsOverItsTuneAndRemovesItself) {
  const plat::AudioClip first = plat::loadClip("sounds/chassis/crane");
  const plat::AudioClip second = plat::loadClip("sounds/chassis/spark");
  ASSERT_TRUE(first && second);
  for (const TuneCase& c : kTuneCases) {
    SCOPED_TRACE(c.what);
    auto* bg = musicObject(first);
    if (c.playing) music()->play();
    seconds(0.5);
    plat::AudioClip asked = c.ask == Ask::OtherTune  ? second
                            : c.ask == Ask::SameTune ? first
                                                     : nullptr;
    auto* copy = musicObject(asked);
    frame();
    EXPECT_FALSE(w.contains(copy));
    EXPECT_TRUE(bg->persistent());
    EXPECT_EQ(BgSoundController::Instance(), bg->get<BgSoundController>());
    EXPECT_EQ(music()->clip, c.other ? second : first);
    seconds(0.55);
    EXPECT_EQ(music()->isPlaying(), c.playingLater);
    bg->destroy();
    frame();
  }
}

TEST_F(BgSoundTest, TitlePlaysTheTitleTuneAndStationsTheStationTune) {
  const plat::AudioClip title = plat::loadClip("sounds/music/title_loop");
  const plat::AudioClip station = plat::loadClip("sounds/music/station_loop");
  ASSERT_TRUE(title && station);
  ASSERT_TRUE(w.loadSceneNow("Main"));
  frames(2);
  auto* bg = BgSoundController::Instance();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(music()->clip, title);
  EXPECT_TRUE(music()->isPlaying());
  for (const char* scene : {"TruckSide", "Main"}) {
    SCOPED_TRACE(scene);
    w.loadScene(scene);
    frames(2);
    EXPECT_EQ(BgSoundController::Instance(), bg);
    EXPECT_EQ(musicObjects(), 1);
    EXPECT_EQ(music()->clip, std::string(scene) == "Main" ? title : station);
    EXPECT_TRUE(music()->isPlaying());
  }
}

}  // namespace
