// Sound that never hurts, heard in the game's own mix rendered to a file (--audio-out): a whole
// autoplay lap never clips, and a pause fades the sound out instead of cutting it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/RunGame.h"

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;

constexpr int kRate = 44100;

// The interleaved stereo samples of a WAV file as --audio-out writes it (44-byte header).
std::vector<int16_t> samplesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> out;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) return out;
  out.resize((bytes.size() - 44) / 2);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(static_cast<unsigned char>(bytes[44 + 2 * i]) |
                                  (static_cast<unsigned char>(bytes[45 + 2 * i]) << 8));
  return out;
}

// The loudest sample from frame `from` up to frame `to` (1 = full scale).
float peak(const std::vector<int16_t>& s, size_t from, size_t to) {
  int p = 0;
  for (size_t i = 2 * from; i < std::min(2 * to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
  return p / 32767.0f;
}

std::string confirmedDataDir(const std::string& name) {
  std::string dir = freshDataDir(name);
  std::ofstream(dir + "/prefs.json") << R"({"Privacy": {"int": 1}})";
  return dir;
}

TEST(SoundMix, AWholeAutoplayLapNeverClips) {
  const std::string dir = confirmedDataDir("lap_sound");
  const std::string wav = dir + "/lap.wav";
  // 20,000 frames at 60 a second: the title, every station, the showcase and the next truck.
  auto run = runGame("", dir, "--autoplay --frames 20000 --audio-out '" + wav + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  ASSERT_TRUE(run.loggedInOrder({"autoplay: Main", "autoplay: TruckSide", "autoplay: Engine",
                                 "autoplay: TruckInterior", "autoplay: Paint", "autoplay: Decor",
                                 "autoplay: Final"}));
  const std::vector<int16_t> s = samplesOf(wav);
  ASSERT_EQ(s.size(), 2u * 20000 * kRate / 60);  // one frame's worth of sound per frame
  const auto clipped =
      std::count_if(s.begin(), s.end(), [](int16_t v) { return v >= 32767 || v <= -32767; });
  EXPECT_EQ(clipped, 0);
  EXPECT_GT(peak(s, 0, s.size() / 2), 0.5f);  // and it is no silent file
  bool figures = false;
  for (const std::string& line : run.log)
    figures |= line.find("0 clipped samples") != std::string::npos;
  EXPECT_TRUE(figures);
}

TEST(SoundMix, APauseFadesTheSoundOutInAboutFiftyMilliseconds) {
  const std::string dir = confirmedDataDir("pause_sound");
  const std::string wav = dir + "/pause.wav";
  auto run = runGame("title_pause_sound.script", dir, "--audio-out '" + wav + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  const std::vector<int16_t> s = samplesOf(wav);
  // The focus goes after three seconds (180 frames); from there the music must fall silent
  // over about 50 ms, then stay silent until the focus comes back.
  const size_t pause = 180 * kRate / 60;
  const size_t ms = kRate / 1000;
  size_t silent = pause;
  while (silent < pause + 200 * ms && peak(s, silent, silent + 100 * ms) > 0) silent += 1;
  const double fadeMs = static_cast<double>(silent - pause) / ms;
  EXPECT_GE(fadeMs, 35) << "the sound was cut";
  EXPECT_LE(fadeMs, 75) << "the sound went on too long";
  const float playing = peak(s, pause - 20 * ms, pause);
  ASSERT_GT(playing, 0.05f) << "the title music should be playing";
  EXPECT_GT(peak(s, pause, pause + 5 * ms), 0.6f * playing);        // not cut at once
  EXPECT_LT(peak(s, silent - 5 * ms, silent), 0.25f * playing);     // faded, not cut late
  EXPECT_EQ(peak(s, pause + 100 * ms, pause + 450 * ms), 0);        // held while away
  EXPECT_GT(peak(s, pause + 1500 * ms, pause + 2000 * ms), 0.05f);  // and back after
}

}  // namespace
