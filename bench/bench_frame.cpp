// One frame of the loop over scenes of 1,000 and 10,000 objects, each with one component that
// has a per-frame step; and over 10,000 objects of which only 100 have one, the rest a
// component without (the still ones should cost nothing).
#include <benchmark/benchmark.h>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/host/Loop.h"

namespace {

class Spinner : public plat::Component {
  PLAT_COMPONENT(Spinner)
 public:
  void update() override { object().localRotation.z += 1; }
};

PLAT_DEFINE_TYPE(Spinner, (void)t)

// A component with fields and no per-frame step, like most of a scene's.
class Still : public plat::Component {
  PLAT_COMPONENT(Still)
 public:
  int value = 0;
};

PLAT_DEFINE_TYPE(Still, t.field("value", &Still::value))

void BM_Frame(benchmark::State& state) {
  plat::World world;
  world.log.setEcho(false);
  for (int i = 0; i < state.range(0); ++i) world.create("o" + std::to_string(i))->add<Spinner>();
  plat::runFrame(world, 1.0f / 60, 1.0f / 60);  // starts
  for (auto _ : state) plat::runFrame(world, 1.0f / 60, 1.0f / 60);
  state.SetLabel(std::to_string(state.range(0)) + " objects");
}

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// range(0) objects, one in a hundred spinning.
void BM_FrameMostlyStill(benchmark::State& state) {
  plat::World world;
  world.log.setEcho(false);
  for (int i = 0; i < state.range(0); ++i) {
    plat::Object* o = world.create("o" + std::to_string(i));
    if (i % 100 == 0)
      o->add<Spinner>();
    else
      o->add<Still>();
  }
  plat::runFrame(world, 1.0f / 60, 1.0f / 60);  // starts
  for (auto _ : state) plat::runFrame(world, 1.0f / 60, 1.0f / 60);
  state.SetLabel(std::to_string(state.range(0)) + " objects, " +
                 std::to_string(state.range(0) / 100) + " with a step");
}

BENCHMARK(BM_FrameMostlyStill)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
