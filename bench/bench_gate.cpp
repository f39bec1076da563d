// How fast a mashing finger can try the grown-ups' gate: the title menu's star pressed again
// whenever the card is gone, a random key touched every tenth of a second while it is up, for
// ten minutes of game time. Reports the tries per minute and, at 1 in 729 a try, the expected
// minutes of such mashing until a random success.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/input/Input.h"
#include "platform/system/System.h"
#include "platform/view/ScreenPoint.h"
#include "shell/base/GrownUpsGate.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMinutes = 10;
constexpr int kFramesPerTap = 6;  // down, up and four more: ten touches a second
constexpr double kChancePerTry = 1.0 / (9 * 9 * 9);

struct Mashing {
  long tries = 0;
  long opened = 0;  // what the gate guards, opened by chance
};

Mashing mash(unsigned seed) {
  plat::World world;
  world.log.setEcho(false);
  world.assetDir = TRUKKO_ASSET_DIR;
  world.random.seed(seed);
  world.prefs.openInMemory();
  world.prefs.setInt("Privacy", 1);  // the notice was confirmed: the menu is live
  world.service<plat::System>().launchBrowser = false;
  world.service<plat::System>().offline = true;
  Mashing m;
  if (!world.loadSceneNow("Main")) return m;
  std::mt19937 finger(seed);
  GrownUpsGate* seen = nullptr;
  for (long frame = 0; frame < 60L * 60 * kMinutes; ++frame) {
    GrownUpsGate* gate = GrownUpsGate::showing();
    if (gate && gate != seen) ++m.tries;
    seen = gate;
    if (frame % kFramesPerTap == 0 || frame % kFramesPerTap == 1) {
      std::string target =
          gate ? "key" + std::to_string(std::uniform_int_distribution<int>(1, 9)(finger)) : "rate";
      plat::Vec2 p;
      plat::Object* o = world.find(target);
      auto& in = plat::input();
      if (frame % kFramesPerTap == 1) {
        in.pointerUp();
      } else if (o && plat::screenPointOf(*o, {}, p)) {
        in.pointerMove(p);
        in.pointerDown(p);
      }
    }
    plat::runFrame(world, kFrame, kFrame);
    if (!world.service<plat::System>().lastOpenedURL.empty()) {
      ++m.opened;
      world.service<plat::System>().lastOpenedURL.clear();
    }
  }
  return m;
}

void MashingTheGate(benchmark::State& state) {
  Mashing total;
  unsigned seed = 0;
  for (auto _ : state) {
    Mashing m = mash(++seed);
    total.tries += m.tries;
    total.opened += m.opened;
  }
  double minutes = static_cast<double>(kMinutes) * static_cast<double>(state.iterations());
  double perMinute = static_cast<double>(total.tries) / minutes;
  state.counters["tries_per_minute"] = perMinute;
  state.counters["expected_minutes_to_a_random_success"] = 1 / (perMinute * kChancePerTry);
  state.counters["opened_by_chance"] = static_cast<double>(total.opened);
}
BENCHMARK(MashingTheGate)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
