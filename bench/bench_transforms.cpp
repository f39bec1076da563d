// World transforms in a tree of sprites, as a scene holds them: 100 roots, each turned, scaled
// and moved, with 10 turned groups of 10 sprites each (10,000 sprites two levels down). Timed:
// the draw list's gathering with each sprite's placement (what a frame does before drawing),
// and the world position, turn and scale of every sprite asked one by one (what game code
// does), while nothing moves, while every sprite moves, while every root turns (so that all
// below it changes) and while one sprite in a hundred moves.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Images.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/render/View.h"
#include "platform/view/Camera.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 960, kHeight = 640;
constexpr int kRoots = 100, kGroups = 10, kSprites = 10;

// The benchmarks pass these as plain integers through DenseRange(Still, FewMove), so the values
// must stay consecutive, with Still first and FewMove last.
enum Motion { Still, SpritesMove, RootsTurn, FewMove };

struct Tree {
  // The process id keeps runs side by side apart. Two trees alive at once in one process would
  // share the directory, and the first destroyed would delete it for both.
  fs::path dir =
      fs::temp_directory_path() / ("trukko-bench-transforms-" + std::to_string(getpid()));
  plat::World world;
  plat::Camera* camera = nullptr;
  std::vector<plat::Object*> roots, sprites;

  Tree() {
    fs::create_directories(dir / "images");
    plat::Picture img;
    img.width = img.height = 8;
    img.rgba.assign(8 * 8 * 4, 255);
    plat::savePng(img, (dir / "images/tile.png").string());
    world.assetDir = dir.string();
    // A fixed seed gives the same tree in each run. The braced lists below evaluate left to right,
    // so the draws also come in a fixed order.
    world.random.seed(1);
    plat::Object* cam = world.create("Main Camera");
    cam->localPosition = {0, 0, -10};
    camera = cam->add<plat::Camera>();
    // The float parameters turn whole bounds such as -6 and 6 into floats before the draw, so
    // positions and angles are not limited to whole numbers.
    auto range = [&](float lo, float hi) { return world.random.range(lo, hi); };
    for (int r = 0; r < kRoots; ++r) {
      plat::Object* root = world.create("root");
      root->localPosition = {range(-6, 6), range(-4, 4), 0};
      root->localRotation = {0, 0, range(-180, 180)};
      root->localScale = {range(0.5f, 1.5f), range(0.5f, 1.5f), 1};
      roots.push_back(root);
      for (int g = 0; g < kGroups; ++g) {
        plat::Object* group = world.create("group", root);
        group->localPosition = {range(-1, 1), range(-1, 1), 0};
        group->localRotation = {0, 0, range(-90, 90)};
        for (int s = 0; s < kSprites; ++s) {
          plat::Object* o = world.create("sprite", group);
          o->localPosition = {range(-0.5f, 0.5f), range(-0.5f, 0.5f), 0};
          auto* sprite = o->add<plat::Sprite>();
          sprite->image = "tile";
          sprite->size = {0.1f, 0.1f};
          sprite->order = world.random.range(0, 10);
          sprites.push_back(o);
        }
      }
    }
  }
  ~Tree() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from inside a destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // What changes before frame `frame`.
  void step(Motion motion, long frame) {
    // Even frames add and odd frames subtract. Under SpritesMove a sprite goes 0.01 right on frame
    // 0 and 0.01 back on frame 1, so the tree keeps its spread however many iterations run.
    float sign = frame % 2 ? -1.0f : 1.0f;
    switch (motion) {
      case Still:
        break;
      case SpritesMove:
        for (plat::Object* o : sprites) o->localPosition.x += sign * 0.01f;
        break;
      // Only the 100 roots are written, yet the world placement of all 10,000 sprites below them
      // changes.
      case RootsTurn:
        for (plat::Object* o : roots) o->localRotation.z += sign;
        break;
      case FewMove:
        // Frame 0 moves sprites 0, 100, up to 9,900, and frame 1 moves 1, 101, up to 9,901: 100 of
        // 10,000 each time, a different set until frame 100 starts over.
        for (size_t i = static_cast<size_t>(frame % 100); i < sprites.size(); i += 100)
          sprites[i]->localPosition.x += sign * 0.01f;
        break;
    }
  }
};

const char* nameOf(Motion m) {
  switch (m) {
    case Still:
      return "still";
    case SpritesMove:
      return "every sprite moves";
    case RootsTurn:
      return "every root turns";
    case FewMove:
      return "one sprite in 100 moves";
  }
  // Reached only by a value outside the enum.
  return "";
}

void BM_GatherTree(benchmark::State& state) {
  const auto motion = static_cast<Motion>(state.range(0));
  Tree tree;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  // The texture cache needs a renderer to be built on, though the timed loop draws nothing.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block destroys the cache before the renderer it was given, because SDL textures
    // must not be used once their renderer is gone. The surface goes last, as the software
    // renderer draws into it.
    plat::TextureCache textures(renderer);
    plat::DrawList list;
    // Taken once, outside the loop, because no motion touches the camera. The placing below keeps
    // a pointer to it, so it must outlive the loop.
    plat::View view = plat::View::ofCamera(*tree.camera, kWidth, kHeight);
    plat::DrawList::Placing placing{
        &view, kWidth, kHeight, {textures, tree.world.service<plat::Images>(), nullptr}};
    long frame = 0;
    for (auto _ : state) {
      // The step is timed too: 10,000 writes under SpritesMove, 100 under RootsTurn or FewMove,
      // none under Still.
      tree.step(motion, frame++);
      benchmark::DoNotOptimize(list.collect(tree.world, view.origin.z, &placing));
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  state.SetLabel(nameOf(motion));
  // One item is one sprite gathered, so an iteration counts 10,000.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(tree.sprites.size()));
}
BENCHMARK(BM_GatherTree)->DenseRange(Still, FewMove)->Unit(benchmark::kMicrosecond);

void BM_LookUpTree(benchmark::State& state) {
  const auto motion = static_cast<Motion>(state.range(0));
  Tree tree;
  long frame = 0;
  for (auto _ : state) {
    tree.step(motion, frame++);
    // Each value is asked for separately and passed to DoNotOptimize, so the compiler cannot drop
    // a lookup whose result goes unused.
    for (const plat::Object* o : tree.sprites) {
      benchmark::DoNotOptimize(o->position());
      benchmark::DoNotOptimize(o->rotation());
      benchmark::DoNotOptimize(o->lossyScale());
    }
  }
  state.SetLabel(nameOf(motion));
  // An item here covers all three lookups of one sprite.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(tree.sprites.size()));
}
BENCHMARK(BM_LookUpTree)->DenseRange(Still, FewMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
