// Per-frame cost of each station without drawing: the station played through by the
// autoplay, from the scene start to the hand-over to the next scene, one frame of 1/60 s
// after another, as the headless host runs it.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/system/System.h"
#include "shell/base/Autoplay.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr long kFrameLimit = 60L * 60 * 5;  // a station that takes longer than this is stuck

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Plays the station `scene` once, until it asks for `next`; returns the frames it took and adds
// the CPU time of its frames alone (the scene's load left out) to `frameSeconds`.
long playStation(const std::string& scene, const std::string& next,
                 double* frameSeconds = nullptr) {
  plat::World world;
  world.log.setEcho(false);
  world.assetDir = TRUKKO_ASSET_DIR;
  world.random.seed(1);
  world.prefs.openInMemory();
  world.service<plat::System>().offline = true;  // the rate-us gate goes straight on
  if (!world.loadSceneNow(scene)) return 0;
  startAutoplay(world);
  long frames = 0;
  size_t seen = 0;
  const std::string asked = "scene \"" + next + "\"";
  double start = threadSeconds();
  auto stop = [&] {
    if (frameSeconds) *frameSeconds += threadSeconds() - start;
    return frames;
  };
  while (world.sceneName() == scene && frames < kFrameLimit) {
    plat::runFrame(world, kFrame, kFrame);
    ++frames;
    // "next" asks for the following scene, whether or not its file is there to load.
    auto& lines = world.log.lines();
    for (; seen < lines.size(); ++seen)
      if (lines[seen].rfind(asked, 0) == 0) return stop();
  }
  return stop();
}

void playThrough(benchmark::State& state, const char* scene, const char* next) {
  long frames = 0;
  for (auto _ : state) frames += playStation(scene, next);
  state.counters["frames_per_station"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["time_per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(playThrough, Chassis, "TruckSide", "Engine")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(playThrough, Engine, "Engine", "TruckInterior")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(playThrough, Interior, "TruckInterior", "Paint")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(playThrough, Paint, "Paint", "Decor")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The stations above one after another: the headless lap's CPU per frame, with the scenes'
// loads (time_per_frame) and without (frame_cpu).
void playLap(benchmark::State& state) {
  const char* stations[][2] = {{"TruckSide", "Engine"},
                               {"Engine", "TruckInterior"},
                               {"TruckInterior", "Paint"},
                               {"Paint", "Decor"}};
  long frames = 0;
  double frameSeconds = 0;
  for (auto _ : state)
    for (auto& [scene, next] : stations) frames += playStation(scene, next, &frameSeconds);
  state.counters["frame_cpu"] = frameSeconds / static_cast<double>(frames);
  state.counters["time_per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(playLap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
