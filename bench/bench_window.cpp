// The whole game in a real window, as a player sees it: the title menu, every station, the
// showcase and the garage, played by the autoplay at the window's pace (vsync, or 60 frames a
// second where the renderer has none). For each scene it reports the CPU time of a frame (every
// thread of the process: a software GL driver draws on threads of its own) beside bare SDL's
// clear-and-present on the same window and pace, measured right after the scene; the ratio is
// the game's cost over the least a frame can cost. Beside it, bare SDL copying one picture of
// the window's size over the window instead of clearing it: the least a frame composed in a
// texture can cost (StillPrefix.h). Needs a display: run it under Xvfb with
// `xvfb-run -a -s "-screen 0 1280x800x24" ./bench_window`. Without one it says so and ends.
//
//   bench_window [--size WxH]
//
// The game's frames take turns of a second with its still start kept and without
// (Renderer::keepStill), so that both are measured on the same play in one run.
//
// Sound is left off (bench_mixer measures the mix), and so is the network, so that no advert
// comes between the scenes.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/host/Loop.h"
#include "platform/host/Options.h"
#include "platform/host/SdlHost.h"
#include "platform/render/Renderer.h"
#include "platform/system/System.h"
#include "shell/Game.h"
#include "shell/base/Autoplay.h"

namespace {

constexpr long kWarmUpFrames = 60;  // a scene's first second (its load, first rasters) is left out
constexpr long kBareFrames = 120;   // bare SDL's frames after each scene
constexpr long kSceneFrameLimit = 60L * 120;  // a scene that takes longer is stuck
constexpr long kTurnFrames = 60;              // frames with the still start kept, then without

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU time over a run of frames: of the whole process, and of the main thread alone.
struct Tally {
  long frames = 0;
  double cpu = 0, mainCpu = 0;
  double perFrame(double total) const {
    return frames ? total / static_cast<double>(frames) * 1e3 : 0;
  }
};

struct Stopwatch {
  double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID), main = seconds(CLOCK_THREAD_CPUTIME_ID);
  void addTo(Tally& t) const {
    ++t.frames;
    t.cpu += seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    t.mainCpu += seconds(CLOCK_THREAD_CPUTIME_ID) - main;
  }
};

struct SceneFigures {
  std::string name;
  Tally kept, whole, bare, copy;  // the game with its still start kept, without; bare SDL,
                                  // and bare SDL copying one picture over the window
};

// Bare SDL's frames on the host's window and pace: the events polled, the frame waited for,
// the window cleared and presented. With `picture`, the least a frame composed in a texture
// costs: that texture copied 1:1 over the window instead of the clear.
void measureBare(plat::World& world, plat::SdlHost& host, Tally& into, SDL_Texture* picture) {
  SDL_Renderer* sdl = host.renderer().target();
  for (long i = 0; i < kBareFrames; ++i) {
    Stopwatch watch;
    host.pollEvents(world);
    float dt = 0, realDt = 0;
    host.nextFrameTime(dt, realDt);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    if (picture)
      SDL_RenderCopy(sdl, picture, nullptr, nullptr);
    else
      SDL_RenderClear(sdl);
    SDL_RenderPresent(sdl);
    watch.addTo(into);
  }
}

// A texture of the window's size and format that can be drawn into, as the renderer composes
// a frame in; nullptr where the renderer has none.
SDL_Texture* windowPicture(SDL_Renderer* sdl, int w, int h) {
  SDL_Window* window = SDL_RenderGetWindow(sdl);
  SDL_Texture* t = window ? SDL_CreateTexture(sdl, SDL_GetWindowPixelFormat(window),
                                              SDL_TEXTUREACCESS_TARGET, w, h)
                          : nullptr;
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  SDL_SetRenderTarget(sdl, t);
  SDL_SetRenderDrawColor(sdl, 40, 90, 160, 255);
  SDL_RenderClear(sdl);
  SDL_SetRenderTarget(sdl, nullptr);
  return t;
}

bool parseSize(int argc, char** argv, int& w, int& h) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
        std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
      continue;
    std::fprintf(stderr, "usage: bench_window [--size WxH]\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  plat::Options options;
  options.width = 960;
  options.height = 640;
  if (!parseSize(argc, argv, options.width, options.height)) return 2;
  plat::World world;
  world.log.setEcho(false);
  world.assetDir = TRUKKO_ASSET_DIR;
  world.random.seed(1);
  world.prefs.openInMemory();
  world.service<plat::System>().offline = true;
  plat::SdlHost host;
  std::string why = host.open(world, options);
  if (!why.empty()) {
    std::printf("No display (%s): nothing to measure; run under xvfb-run\n", why.c_str());
    return 0;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(host.renderer().target(), &info);
  std::printf("Window %dx%d, renderer %s on %s, %s\n", options.width, options.height, info.name,
              SDL_GetCurrentVideoDriver(),
              info.flags & SDL_RENDERER_PRESENTVSYNC ? "vsync" : "paced at 60 frames a second");

  startGame(world, "Main");
  if (!world.loadSceneNow("Main")) return 1;
  startAutoplay(world);
  // The autoplay's lap: the title menu, the stations, the showcase; then the garage, which the
  // autoplay never opens by itself, until it goes home.
  std::vector<SceneFigures> scenes{{"Main", {}, {}, {}, {}}};
  bool garageDone = false;
  long sceneFrames = 0, frames = 0;
  while (!garageDone && !world.quitRequested()) {
    bool keep = frames++ / kTurnFrames % 2 == 0;
    host.renderer().keepStill(keep);
    Stopwatch watch;
    host.pollEvents(world);
    float dt = 0, realDt = 0;
    host.nextFrameTime(dt, realDt);
    plat::runFrame(world, dt, realDt);
    host.draw(world);
    const std::string& now = world.sceneName();
    SceneFigures& current = scenes.back();
    if (now == current.name) {
      if (++sceneFrames > kWarmUpFrames) watch.addTo(keep ? current.kept : current.whole);
      if (sceneFrames < kSceneFrameLimit) continue;
      std::printf("%s is stuck: the lap ends there\n", now.c_str());
    }
    // The scene ended: bare SDL on the same window, then the next scene.
    measureBare(world, host, current.bare, nullptr);
    SDL_Texture* picture = windowPicture(host.renderer().target(), options.width, options.height);
    if (picture) measureBare(world, host, current.copy, picture);
    if (picture) SDL_DestroyTexture(picture);
    if (current.name == "Garage" || now == current.name) {
      garageDone = true;
    } else if (current.name == "Final") {
      world.loadSceneNow("Garage");
      scenes.push_back({"Garage", {}, {}, {}, {}});
    } else {
      scenes.push_back({now, {}, {}, {}, {}});
    }
    sceneFrames = 0;
  }

  std::printf("\nCPU ms per frame (main thread alone in brackets)\n");
  std::printf("%-14s %7s %16s %16s %8s %8s %9s %10s %9s\n", "scene", "frames", "kept", "whole",
              "bare SDL", "1 copy", "kept/bare", "whole/bare", "copy/bare");
  double worst = 0;
  for (const SceneFigures& s : scenes) {
    double kept = s.kept.perFrame(s.kept.cpu), whole = s.whole.perFrame(s.whole.cpu);
    double bare = s.bare.perFrame(s.bare.cpu);
    if (bare <= 0) continue;
    worst = std::max(worst, kept / bare);
    double copy = s.copy.perFrame(s.copy.cpu);
    std::printf("%-14s %7ld %8.2f (%5.2f) %8.2f (%5.2f) %8.2f %8.2f %9.2f %10.2f %9.2f\n",
                s.name.c_str(), s.kept.frames + s.whole.frames, kept,
                s.kept.perFrame(s.kept.mainCpu), whole, s.whole.perFrame(s.whole.mainCpu), bare,
                copy, kept / bare, whole / bare, copy / bare);
  }
  std::printf("\nCPU per frame, game / bare SDL: at most %.2f (goal 2 or less)\n", worst);
  world.quit();
  return 0;
}
