// Per-frame cost of the chassis station without drawing: the whole station played through by
// the autoplay, from the scene start to the hand-over to the engine station, one frame of
// 1/60 s after another, as the headless host runs it.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/view/Screen.h"
#include "shell/Autoplay.h"
#include "stations/chassis/TruckSide.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr long kFrameLimit = 60L * 60 * 5;  // a station that takes longer than this is stuck

// Plays the station once; returns the frames it took.
long playStation() {
  plat::World world;
  world.log.setEcho(false);
  world.assetDir = TRUKKO_ASSET_DIR;
  world.random.seed(1);
  world.prefs.openInMemory();
  if (!world.loadSceneNow("TruckSide")) return 0;
  startAutoplay(world);
  long frames = 0;
  size_t seen = 0;
  while (world.sceneName() == "TruckSide" && frames < kFrameLimit) {
    plat::runFrame(world, kFrame, kFrame);
    ++frames;
    // "next" asks for the engine station, whether or not its scene is there to load.
    auto& lines = world.log.lines();
    for (; seen < lines.size(); ++seen)
      if (lines[seen].rfind("scene \"Engine\"", 0) == 0) return frames;
  }
  return frames;
}

void BM_ChassisStation_FramePlayedByAutoplay(benchmark::State& state) {
  long frames = 0;
  for (auto _ : state) frames += playStation();
  state.counters["frames_per_station"] =
      static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["time_per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChassisStation_FramePlayedByAutoplay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
