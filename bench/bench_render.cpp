// One frame of 1,000 sprites drawn offscreen (960 x 640 software target) through the game's
// renderer, against the same 1,000 textured, tinted quads drawn straight with SDL's renderer
// in the same program. The difference is what the draw list, sorting, transforms and caches
// cost on top of the blits.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 960, kHeight = 640, kSprites = 1000;

struct Quad {
  SDL_FRect dst;
  SDL_Color tint;
};

// 1,000 sprites of one 64 x 64 PNG over the camera's picture, sides from half to one and a
// half times `pixels`, random colours and orders; and the same quads in screen pixels, in
// draw order. Small sprites show the renderer's own cost per sprite, big ones the blits'.
struct Scene {
  fs::path dir = fs::temp_directory_path() / ("trukko-bench-render-" + std::to_string(getpid()));
  plat::World world;
  std::vector<Quad> quads;

  explicit Scene(int pixels) {
    fs::create_directories(dir / "images");
    plat::Picture img;
    img.width = img.height = 64;
    img.rgba.assign(64 * 64 * 4, 255);
    for (int i = 0; i < 64 * 64; ++i) img.rgba[i * 4 + 1] = static_cast<uint8_t>(i % 251);
    plat::savePng(img, (dir / "images/tile.png").string());
    world.assetDir = dir.string();
    world.random.seed(1);
    plat::Object* cam = world.create("Main Camera");
    cam->localPosition = {0, 0, -10};
    cam->add<plat::Camera>();  // size 5: 64 pixels a unit on 960 x 640
    struct Made {
      int order;
      unsigned long serial;
      Quad quad;
    };
    std::vector<Made> made;
    for (int i = 0; i < kSprites; ++i) {
      plat::Object* o = world.create("s" + std::to_string(i));
      o->localPosition = {world.random.range(-7.0f, 7.0f), world.random.range(-4.5f, 4.5f), 0};
      auto* s = o->add<plat::Sprite>();
      s->image = "tile";
      float side = world.random.range(0.5f, 1.5f) * static_cast<float>(pixels) / 64;
      s->size = {side, side};
      s->order = world.random.range(0, 10);
      s->color = {world.random.range(0.0f, 1.0f), world.random.range(0.0f, 1.0f), 1, 0.8f};
      float px = side * 64, x = 480 + o->localPosition.x * 64, y = 320 - o->localPosition.y * 64;
      made.push_back({s->order,
                      o->serial(),
                      {{x - px / 2, y - px / 2, px, px},
                       {static_cast<Uint8>(s->color.r * 255), static_cast<Uint8>(s->color.g * 255),
                        255, 204}}});
    }
    std::stable_sort(made.begin(), made.end(),
                     [](const Made& a, const Made& b) { return a.order < b.order; });
    for (auto& m : made) quads.push_back(m.quad);
  }
  ~Scene() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void BM_GameRenderer(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  plat::Offscreen target(kWidth, kHeight);
  SDL_Renderer* sdl = target.renderer().target();
  for (auto _ : state) {
    target.draw(scene.world);
    SDL_RenderFlush(sdl);
  }
  state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_GameRenderer)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_DirectSdl(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  plat::Offscreen target(kWidth, kHeight);
  SDL_Renderer* sdl = target.renderer().target();
  SDL_Surface* img = IMG_Load((scene.dir / "images/tile.png").c_str());
  SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, img);
  SDL_FreeSurface(img);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawColor(sdl, 140, 204, 242, 255);
    SDL_RenderFillRect(sdl, nullptr);
    for (const Quad& q : scene.quads) {
      SDL_SetTextureColorMod(tex, q.tint.r, q.tint.g, q.tint.b);
      SDL_SetTextureAlphaMod(tex, q.tint.a);
      SDL_RenderCopyF(sdl, tex, nullptr, &q.dst);
    }
    SDL_RenderFlush(sdl);
  }
  SDL_DestroyTexture(tex);
  state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_DirectSdl)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
