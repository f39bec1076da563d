// Trigger physics and ray tests at scene scale: 1,000 box volumes of which 50 are triggers
// (one fixed step), and a ray test against 1,000 touch areas.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/input/Raycast.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Physics.h"
#include "platform/view/Camera.h"
#include "platform/view/Screen.h"

namespace {

// Volumes spread over a field of 60 x 40 units (a few screens), sizes 0.3 to 2 units, one in
// three turned, one in four the child of a turned and scaled parent; the first `triggers`
// are triggers with a Body.
struct Field {
  plat::World world;
  plat::Camera* camera;
  explicit Field(int count, int triggers) {
    world.service<plat::Screen>() = {};
    world.random.seed(7);  // the same field every run
    plat::Object* cam = world.create("Main Camera");
    cam->localPosition = {0, 0, -10};
    camera = cam->add<plat::Camera>();
    camera->size = 20;
    plat::Object* group = world.create("group");
    group->localRotation = {0, 0, 10};
    group->localScale = {1.2f, 0.9f, 1};
    for (int i = 0; i < count; ++i) {
      plat::Object* o = world.create("v" + std::to_string(i), i % 4 == 3 ? group : nullptr);
      o->localPosition = {world.random.range(-30.0f, 30.0f), world.random.range(-20.0f, 20.0f),
                          world.random.range(-1.0f, 1.0f)};
      if (i % 3 == 0) o->localRotation = {0, 0, world.random.range(-90.0f, 90.0f)};
      auto* v = o->add<plat::BoxVolume>();
      v->size = {world.random.range(0.3f, 2.0f), world.random.range(0.3f, 2.0f), 0.2f};
      if (i < triggers) {
        v->isTrigger = true;
        o->add<plat::Body>();
      }
    }
  }
};

void BM_FixedStep_1000Volumes_50Triggers(benchmark::State& state) {
  Field f(1000, 50);
  plat::Physics& physics = f.world.service<plat::Physics>();
  physics.fixedStep();
  for (auto _ : state) physics.fixedStep();
  state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_FixedStep_1000Volumes_50Triggers)->Unit(benchmark::kMicrosecond);

void BM_Raycast_1000TouchAreas(benchmark::State& state) {
  Field f(1000, 0);
  std::vector<plat::Vec2> points;
  for (int i = 0; i < 256; ++i)
    points.push_back({f.world.random.range(0.0f, 960.0f), f.world.random.range(0.0f, 640.0f)});
  size_t k = 0, hits = 0;
  for (auto _ : state) {
    auto hit = plat::raycast(*f.camera, points[k++ & 255]);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(k);
}
BENCHMARK(BM_Raycast_1000TouchAreas)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
