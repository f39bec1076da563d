// One frame of the loop over scenes of 1,000 and 10,000 objects, each with one component that
// has a per-frame step.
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

void BM_Frame(benchmark::State& state) {
  plat::World world;
  world.log.setEcho(false);
  for (int i = 0; i < state.range(0); ++i) world.create("o" + std::to_string(i))->add<Spinner>();
  plat::runFrame(world, 1.0f / 60, 1.0f / 60);  // starts
  for (auto _ : state) plat::runFrame(world, 1.0f / 60, 1.0f / 60);
  state.SetLabel(std::to_string(state.range(0)) + " objects");
}

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
