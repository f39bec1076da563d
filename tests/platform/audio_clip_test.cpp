// Clip loading and lengths: read from the file, the same with and without a sound device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLength.h"
#include "platform/audio/VorbisStream.h"
#include "platform/core/World.h"

namespace {

const std::string kFixtures = TRUKKO_SOURCE_DIR "/tests/fixtures";

std::string bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FixtureClip {
  const char* path;  // as a scene writes it (the file has the extension)
  double length;     // as sox reports it
  bool streamed;     // longer than AudioDevice::kStreamSeconds: decoded as it plays
};
// tune.ogg: `sox -r 22050 -c 1 -n -C 0 tune.ogg synth 197732s sine 440 fade 0 197732s 0.5
// vol 0.3`: 197,732 frames, 100 past a whole number of 1024-frame pieces.
const FixtureClip kClips[] = {{"audio/tone.wav", 0.25, false},
                              {"audio/tone", 0.5, false},
                              {"audio/tune", 197732.0 / 22050, true}};

TEST(AudioClip, LengthsAgreeOnBothBackends) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (const auto& fc : kClips) {
    SCOPED_TRACE(fc.path);
    double silentLength = 0;
    {
      plat::World w;
      w.assetDir = kFixtures;
      auto clip = plat::loadClip(fc.path);
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->chunk, nullptr);
      silentLength = clip->length;
    }
    EXPECT_NEAR(silentLength, fc.length, 1.0 / 22050);

    plat::World w;
    w.assetDir = kFixtures;
    w.log.setEcho(false);
    auto& device = w.service<plat::AudioDevice>();
    if (!device.openReal()) GTEST_SKIP() << "no sound driver, not even the dummy one";
    auto clip = plat::loadClip(fc.path);
    ASSERT_TRUE(clip);
    // Nothing is decoded before the clip is first played.
    EXPECT_EQ(clip->chunk, nullptr);
    EXPECT_EQ(clip->encoded, nullptr);
    EXPECT_EQ(clip->length, silentLength);
    // What the mixer decoded (resampled to the device rate) lasts as long as the header says.
    EXPECT_NEAR(device.decodedLength(*clip), silentLength, 0.002);
    EXPECT_EQ(clip->chunk == nullptr, fc.streamed);
    EXPECT_EQ(clip->encoded != nullptr, fc.streamed);
  }
}

TEST(AudioClip, RealBackendPlaysOnSeparateChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  plat::World w;
  w.assetDir = kFixtures;
  w.log.setEcho(false);
  auto& device = w.service<plat::AudioDevice>();
  if (!device.openReal()) GTEST_SKIP() << "no sound driver, not even the dummy one";
  auto clip = plat::loadClip("audio/tone");
  std::vector<plat::Voice> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(device.start(clip, 1, true));
  std::set<int> channels;
  for (auto& v : voices) channels.insert(v.channel);
  EXPECT_EQ(channels.size(), voices.size());  // more than the first 32: channels were added
  EXPECT_EQ(channels.count(-1), 0u);
  // A halted voice's channel serves someone else; halting the old voice again leaves that
  // one alone.
  plat::Voice old = voices[0];
  device.halt(voices[0]);
  plat::Voice next = device.start(clip, 1, true);
  ASSERT_EQ(next.channel, old.channel);
  device.halt(old);
  device.halt(next);
  EXPECT_EQ(next.endsAt, -1);
}

TEST(AudioClip, WithoutASoundDeviceFallsBackToSilence) {
  std::string old = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  plat::World w;
  w.assetDir = kFixtures;
  w.log.setEcho(false);
  auto& device = w.service<plat::AudioDevice>();
  EXPECT_FALSE(device.openReal());
  setenv("SDL_AUDIODRIVER", old.c_str(), 1);
  EXPECT_FALSE(device.real());
  ASSERT_EQ(w.log.lines().size(), 1u);
  EXPECT_EQ(w.log.lines()[0].rfind("audio: no sound device (", 0), 0u) << w.log.lines()[0];
  auto clip = plat::loadClip("audio/tone");
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->length, 0.5);
  EXPECT_EQ(device.start(clip, 1, false).channel, -1);
}

TEST(AudioClip, MissingClipLogsOnceAndStaysEmpty) {
  plat::World w;
  w.assetDir = kFixtures;
  w.log.setEcho(false);
  EXPECT_FALSE(plat::loadClip("audio/nothing"));
  EXPECT_FALSE(plat::loadClip("audio/nothing"));
  ASSERT_EQ(w.log.lines().size(), 1u);
  EXPECT_EQ(w.log.lines()[0], "audio: no sound audio/nothing (.ogg or .wav)");
}

TEST(AudioClip, EveryGameSoundCanBeMeasured) {
  int count = 0;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(TRUKKO_SOURCE_DIR "/assets/sounds")) {
    if (e.path().extension() != ".ogg" && e.path().extension() != ".wav") continue;
    auto length = plat::soundFileLength(e.path().string());
    ASSERT_TRUE(length) << e.path();
    // Measured from its first and last bytes (a tune), the same as from all of it.
    EXPECT_EQ(length, plat::soundLength(bytesOf(e.path().string()))) << e.path();
    EXPECT_GT(*length, 0.01) << e.path();
    EXPECT_LT(*length, 120) << e.path();  // the tunes last over a minute
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST(AudioClip, FileBytesAreWhatTheFileHolds) {
  const std::string file = kFixtures + "/audio/tone.ogg";
  const std::string whole = bytesOf(file);
  EXPECT_EQ(plat::readFileBytes(file, 0, UINT64_MAX), whole);  // "all of it" asks for no more
  EXPECT_EQ(plat::readFileBytes(file, 10, 20), whole.substr(10, 20));
  EXPECT_EQ(plat::readFileBytes(file, whole.size() - 5, 100), whole.substr(whole.size() - 5));
  EXPECT_EQ(plat::readFileBytes(file, whole.size(), 1), "");
  EXPECT_EQ(plat::readFileBytes(kFixtures + "/audio/nothing.ogg", 0, 1), "");
}

TEST(AudioClip, AStreamLastsAsLongAsItsFileAtTheMixersRate) {
  // 197,732 frames at 22050 Hz mono, converted to 44.1 kHz stereo, read in pieces that never
  // line up with the decoder's; and once more after a rewind.
  auto bytes = std::make_shared<const std::string>(bytesOf(kFixtures + "/audio/tune.ogg"));
  auto stream = plat::openVorbisStream(bytes, 44100, 2);
  ASSERT_TRUE(stream);
  std::vector<int16_t> out(2 * 1000);
  for (int round = 0; round < 2; ++round) {
    size_t frames = 0;
    while (size_t got = stream->read(out.data(), 1000)) frames += got;
    EXPECT_EQ(frames, 2u * 197732);
    stream->rewind();
  }
}

TEST(AudioClip, BytesThatAreNoVorbisStreamPlayAsAnEndedSound) {
  auto stream =
      plat::openVorbisStream(std::make_shared<std::string>("OggS, but no more"), 44100, 2);
  ASSERT_TRUE(stream);
  int16_t out[64];
  EXPECT_EQ(stream->read(out, 32), 0u);
  stream->rewind();
  EXPECT_EQ(stream->read(out, 32), 0u);
}

TEST(AudioClip, SameClipIsShared) {
  plat::World w;
  w.assetDir = kFixtures;
  EXPECT_EQ(plat::loadClip("audio/tone"), plat::loadClip("audio/tone"));
}

// A WAV file of `frames` 16-bit mono frames at 8000 Hz, with an odd-sized chunk before data.
std::string smallWav(uint32_t frames, bool oddChunk, int64_t dataSizeField = -1) {
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
  };
  std::string fmt =
      "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
  std::string extra = oddChunk ? "LIST" + le(3, 4) + "abc" + std::string(1, '\0') : "";
  uint32_t size = dataSizeField < 0 ? frames * 2 : static_cast<uint32_t>(dataSizeField);
  std::string data = "data" + le(size, 4) + std::string(frames * 2, '\0');
  std::string body = "WAVE" + fmt + extra + data;
  return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(ClipLength, ReadsHeadersAndRejectsOthers) {
  EXPECT_DOUBLE_EQ(*plat::soundLength(smallWav(4000, false)), 0.5);
  EXPECT_DOUBLE_EQ(*plat::soundLength(smallWav(800, true)), 0.1);
  // A size left open by a streaming writer: the rest of the file counts.
  EXPECT_DOUBLE_EQ(*plat::soundLength(smallWav(800, false, 0xffffffff)), 0.1);
  EXPECT_FALSE(plat::soundLength(""));
  EXPECT_FALSE(plat::soundLength("RIFF....WAVEdata"));
  EXPECT_FALSE(plat::soundLength("ID3 an mp3"));
  std::string ogg = bytesOf(kFixtures + "/audio/tone.ogg");
  EXPECT_DOUBLE_EQ(*plat::soundLength(ogg), 0.5);
  EXPECT_FALSE(plat::soundLength(ogg.substr(0, 20)));  // cut inside the first page
}

}  // namespace
