// Per-frame cost of the tweens' point of the frame with many tweens running at once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/anim/HashTween.h"
#include "platform/anim/Tweens.h"
#include "platform/host/Loop.h"
#include "platform/render/Sprite.h"

// Every allocation of the program is counted, so that a run can tell how many a frame makes.
namespace {
long allocations = 0;
}  // namespace

// The replacements pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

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
  long before = allocations;
  for (auto _ : state) tw.advance(1 / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["allocs/frame"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TweensPerFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// The loop's whole frame (input, steps, routines, tweens, physics, end of frame) over the same
// tweens.
void BM_WholeFrameWithTweens(benchmark::State& state) {
  plat::World world;
  world.log.setEcho(false);
  startMix(world.service<plat::Tweens>(), static_cast<int>(state.range(0)));
  plat::runFrame(world, 1 / 60.0f, 1 / 60.0f);
  for (auto _ : state) plat::runFrame(world, 1 / 60.0f, 1 / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WholeFrameWithTweens)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// A scene of range(0) objects, each with a sprite and a colour tween, goes at once (a scene
// change): the removals and the tweens' sweeps.
void BM_SceneWithTweensGoes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<plat::World>();
    world->log.setEcho(false);
    auto& tw = world->service<plat::Tweens>();
    for (int i = 0; i < state.range(0); ++i) {
      plat::Object* o = world->create("o" + std::to_string(i));
      tw.color(o->add<plat::Sprite>(), {1, 1, 1, 0}, 1).repeat(-1);
    }
    tw.advance(1 / 60.0f);
    state.ResumeTiming();
    for (auto& o : world->objects()) o->destroy();
    world->endFrame();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SceneWithTweensGoes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Beside 10,000 running tweens, 100 short ones start every frame and end the next (a child's
// taps make such): what each new tween costs, and whether it still allocates once the pools
// have the blocks.
void BM_TweensComingAndGoing(benchmark::State& state) {
  plat::World world;
  auto& tw = world.service<plat::Tweens>();
  startMix(tw, 10000);
  std::vector<plat::Object*> tapped;
  for (int i = 0; i < 100; ++i) tapped.push_back(world.create("tapped" + std::to_string(i)));
  auto frame = [&] {
    for (plat::Object* o : tapped) tw.scale(o, {1.1f, 1.1f, 1}, 1 / 60.0f);
    tw.advance(1 / 60.0f);
  };
  for (int i = 0; i < 10; ++i) frame();  // the pools and the list have grown
  long before = allocations;
  for (auto _ : state) frame();
  state.counters["allocs/new tween"] = static_cast<double>(allocations - before) /
                                       static_cast<double>(state.iterations() * tapped.size());
}
BENCHMARK(BM_TweensComingAndGoing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
