// The mixer sums voices with headroom and a limiter, so nothing clips; a pause fades out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/audio/Mixer.h"

namespace {

constexpr int kRate = 44100;

// `seconds` of a stereo square wave at `level` (1 = full scale): the loudest a sound can be.
std::shared_ptr<const plat::Samples> square(float level, float seconds, int period = 100) {
  auto s = std::make_shared<plat::Samples>();
  const int frames = static_cast<int>(seconds * kRate);
  const auto v = static_cast<int16_t>(std::lround(level * 32767));
  for (int i = 0; i < frames; ++i) {
    const int16_t x = (i / (period / 2)) % 2 ? v : static_cast<int16_t>(-v);
    s->data.push_back(x);
    s->data.push_back(x);
  }
  return s;
}

std::vector<int16_t> render(plat::Mixer& m, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  m.render(out.data(), frames);
  return out;
}

float peakOf(const std::vector<int16_t>& v, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, v.size()); ++i) peak = std::max(peak, std::abs(v[i]));
  return peak / 32767.0f;
}

TEST(Mixer, LoudSoundsOverOneAnotherNeverClip) {
  struct Case {
    const char* name;
    int voices;
    float level;
    bool limited;  // the sum goes past the ceiling, so the limiter must act
  } cases[] = {
      {"one quiet sound", 1, 0.2f, false},
      {"one sound at full scale", 1, 1.0f, false},  // the headroom alone keeps it below
      {"a cheer-up over the music", 2, 0.9f, true},
      {"everything at once", 12, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Mixer m(kRate, 2);
    for (int i = 0; i < c.voices; ++i) m.play(square(c.level, 1), 1, false, i + 1);
    std::vector<int16_t> out = render(m, kRate);
    const plat::MixMeter meter = m.meter();
    EXPECT_EQ(meter.clipped, 0u);
    EXPECT_LE(peakOf(out), plat::Mixer::kCeiling + 1e-4f);
    EXPECT_EQ(meter.overs > 0 || meter.peakBefore > plat::Mixer::kCeiling, c.limited);
    if (!c.limited) {  // below the ceiling the sound passes as it is, with the headroom
      EXPECT_NEAR(peakOf(out, 1000), c.voices * c.level * plat::Mixer::kHeadroom, 2e-3f);
    }
    if (c.limited) {
      EXPECT_GT(meter.bareOvers, 0u);  // what a plain sum would have clipped
    }
  }
}

TEST(Mixer, TheLimiterLetsGoAfterThePeak) {
  plat::Mixer m(kRate, 2);
  m.play(square(1, 0.5f), 1, false, 1);
  m.play(square(1, 0.5f), 1, false, 2);
  m.play(square(0.3f, 2), 1, false, 3);
  std::vector<int16_t> out = render(m, kRate);
  // Once the loud pair has ended and the release has run, the quiet one sounds in full.
  EXPECT_NEAR(peakOf(out, 2 * kRate * 7 / 10, 2 * kRate), 0.3f * plat::Mixer::kHeadroom, 2e-3f);
}

TEST(Mixer, PauseFadesOutThenHoldsAndResumeGoesOnFromThere) {
  plat::Mixer m(kRate, 2);
  m.play(square(0.5f, 10), 1, false, 1);
  render(m, kRate / 10);
  m.pause(0.05f);
  std::vector<int16_t> out = render(m, kRate / 10);
  const float before = 0.5f * plat::Mixer::kHeadroom;
  auto ms = [](int n) { return static_cast<size_t>(2 * kRate * n / 1000); };
  // Not cut at once: loud at first, half way at about 25 ms, silent from about 55 ms on.
  EXPECT_GT(peakOf(out, 0, ms(5)), 0.85f * before);
  EXPECT_NEAR(peakOf(out, ms(24), ms(29)), 0.5f * before, 0.12f * before);
  EXPECT_LT(peakOf(out, ms(48), ms(52)), 0.1f * before);
  EXPECT_EQ(peakOf(out, ms(56)), 0);
  EXPECT_FLOAT_EQ(m.fade(), 0);
  m.resume(0.05f);
  out = render(m, kRate / 10);
  EXPECT_NEAR(peakOf(out, ms(60)), before, 0.01f);
}

TEST(Mixer, AVoiceGlidesToANewVolume) {
  plat::Mixer m(kRate, 2);
  const int slot = m.play(square(0.8f, 2), 1, true, 1);
  render(m, kRate / 10);
  m.setVolume(slot, 1, 0.5f);
  std::vector<int16_t> out = render(m, kRate / 2);
  const float full = 0.8f * plat::Mixer::kHeadroom;
  auto ms = [](int n) { return static_cast<size_t>(2 * kRate * n / 1000); };
  EXPECT_GT(peakOf(out, 0, ms(5)), 0.95f * full);                 // no step down
  EXPECT_NEAR(peakOf(out, ms(38), ms(42)), 0.75f * full, 0.05f);  // half way
  EXPECT_NEAR(peakOf(out, ms(90)), 0.5f * full, 2e-3f);           // there
  m.setVolume(slot, 99, 0);  // another voice's ticket changes nothing
  EXPECT_NEAR(peakOf(render(m, kRate / 10)), 0.5f * full, 2e-3f);
}

TEST(Mixer, AStoppedVoiceFreesItsSlotAndAnOldTicketStopsNothing) {
  plat::Mixer m(kRate, 2);
  const int a = m.play(square(0.5f, 1), 1, true, 1);
  const int b = m.play(square(0.5f, 1), 1, true, 2);
  EXPECT_NE(a, b);
  m.stop(a, 1);
  const int c = m.play(square(0.5f, 1), 1, true, 3);
  EXPECT_EQ(c, a);
  m.stop(a, 1);  // the old voice's ticket: the new one sounds on
  std::vector<int16_t> out = render(m, 1000);
  EXPECT_NEAR(peakOf(out, 400), 2 * 0.5f * plat::Mixer::kHeadroom, 2e-3f);
  EXPECT_EQ(m.play(nullptr, 1, false, 4), -1);
}

// Hands out `samples` a few frames at a time, as a decoder would.
class SlowStream : public plat::SampleStream {
 public:
  explicit SlowStream(std::shared_ptr<const plat::Samples> samples)
      : samples_(std::move(samples)) {}
  size_t read(int16_t* out, size_t frames) override {
    const size_t n = std::min({frames, size_t{300}, samples_->frames() - at_});
    std::copy_n(samples_->data.data() + at_ * 2, n * 2, out);
    at_ += n;
    return n;
  }
  void rewind() override { at_ = 0; }

 private:
  std::shared_ptr<const plat::Samples> samples_;
  size_t at_ = 0;
};

TEST(Mixer, AStreamedVoiceSoundsLikeTheSameSoundDecodedWhole) {
  // Half a second of a ramp, so a frame out of place shows; played once and looping, for
  // longer than the sound lasts.
  auto ramp = std::make_shared<plat::Samples>();
  for (int i = 0; i < kRate / 2; ++i) {
    ramp->data.push_back(static_cast<int16_t>(i % 20000));
    ramp->data.push_back(static_cast<int16_t>(-(i % 15000)));
  }
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    plat::Mixer whole(kRate, 2), streamed(kRate, 2);
    whole.play(ramp, 0.8f, loop, 1);
    const int slot = streamed.playStream(std::make_unique<SlowStream>(ramp), 0.8f, loop, 1);
    EXPECT_EQ(render(streamed, kRate * 3 / 2), render(whole, kRate * 3 / 2));
    // Once it has ended, its slot serves the next voice; a loop still holds it.
    EXPECT_EQ(streamed.play(square(0.5f, 1), 1, false, 2) == slot, !loop);
  }
  plat::Mixer m(kRate, 2);
  EXPECT_EQ(m.playStream(nullptr, 1, false, 1), -1);
}

}  // namespace
