// The game's mixer: one device buffer (1024 frames, 23 ms at 44.1 kHz stereo) with 1 to 64
// voices sounding, under the limiter's quiet path (a sum below the ceiling) and its loud one
// (every frame limited). A real device asks for 43 buffers a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

std::shared_ptr<const plat::Samples> tone(float level, int seconds) {
  auto s = std::make_shared<plat::Samples>();
  const int frames = seconds * 44100;
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(std::lround(level * 32767 * std::sin(i * 0.0627f)));
    s->data.push_back(v);
    s->data.push_back(v);
  }
  return s;
}

void mix(benchmark::State& state, float level) {
  plat::Mixer m(44100, 2);
  const auto samples = tone(level, 2);
  for (int v = 0; v < state.range(0); ++v) m.play(samples, 1, true, v + 1);
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    m.render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
  state.counters["clipped"] = static_cast<double>(m.meter().clipped);
}

void BM_MixQuiet(benchmark::State& state) {
  mix(state, 0.01f);  // 64 of them stay below the ceiling
}
void BM_MixLimited(benchmark::State& state) {
  mix(state, 0.9f);  // over the ceiling from two voices on
}
BENCHMARK(BM_MixQuiet)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_MixLimited)->Arg(2)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
