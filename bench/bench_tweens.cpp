// Per-frame cost of the tweens' point of the frame with many tweens running at once.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/HashTween.h"
#include "platform/anim/Tweens.h"
#include "platform/render/Sprite.h"

namespace {

using plat::Ease;
using plat::LoopKind;

// One endless tween per object, a mix of what the stations and effects run: wiggles, pulses,
// slides, colour fades, spins and hash-table tweens on one axis. Endless, so the count stays.
void startMix(plat::Tweens& tw, int n) {
  plat::World& world = plat::World::current();
  for (int i = 0; i < n; ++i) {
    plat::Object* o = world.create("o" + std::to_string(i));
    switch (i % 6) {
      case 0:
        tw.rotateAdd(o, {0, 0, 5}, 0.2f).ease(Ease::Linear).repeat(-1);
        break;
      case 1:
        tw.scale(o, {0.9f, 0.9f, 0}, 0.5f).ease(Ease::OutSine).repeat(-1);
        break;
      case 2:
        tw.moveLocal(o, {4.1f, 0.32f, 1}, 0.7f)
            .ease(Ease::OutElastic)
            .repeat(-1, LoopKind::PingPong);
        break;
      case 3:
        tw.color(o->add<plat::Sprite>(), {1, 1, 1, 0}, 0.7f).repeat(-1, LoopKind::PingPong);
        break;
      case 4:
        tw.rotateAdd(o, {0, 0, -1080}, 2).ease(Ease::Linear).repeat(-1, LoopKind::Incremental);
        break;
      case 5:
        plat::HashTween::moveTo(
            o,
            {{"y", -0.2f}, {"time", 0.5f}, {"easetype", "easeOutSine"}, {"looptype", "pingPong"}});
        break;
    }
  }
}

void BM_TweensPerFrame(benchmark::State& state) {
  plat::World world;
  auto& tw = world.service<plat::Tweens>();
  const int n = static_cast<int>(state.range(0));
  startMix(tw, n);
  tw.advance(1 / 60.0f);  // every tween has started
  for (auto _ : state) tw.advance(1 / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweensPerFrame)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
