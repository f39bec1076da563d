// The whole game in a real window, as a player sees it: the title menu, every station, the
// showcase and the garage, played by the autoplay at the window's pace (vsync, or 60 frames a
// second where the renderer has none), on the renderer the game chooses (SdlHostRenderer.h;
// SDL_RENDER_DRIVER names another). For each scene it reports the CPU time of a frame (every
// thread of the process: a software GL driver draws on threads of its own) beside bare SDL's
// clear-and-present on the same window, renderer and pace, measured right after the scene; the
// ratio is the game's cost over the least a frame can cost. Beside it, bare SDL copying one
// picture of the window's size over the window instead of clearing it: the least a frame
// composed in a texture can cost (StillPrefix.h); and, where the game did not choose OpenGL,
// bare SDL's clear-and-present on OpenGL in a window of the same size, for reference. It also
// says how much of the window the game's frames presented (a frame of SDL's software renderer
// presents only what changed). Needs a display: run it under Xvfb with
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
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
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
// The X server's CPU time in seconds (it copies what a frame presents into the screen), read
// from /proc; 0 where it cannot be found. Its clock counts in ticks of 10 ms, so only sums over
// many frames say something.
struct XServer {
  std::string stat;  // /proc/PID/stat of the server of $DISPLAY
  XServer() {
    const char* display = std::getenv("DISPLAY");
    if (!display) return;
    std::string screen = display;
    screen = screen.substr(0, screen.find('.'));
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
      std::ifstream in(entry.path() / "cmdline");
      std::string command, arg;
      std::getline(in, command, '\0');
      std::string base = command.substr(command.rfind('/') + 1);
      if (base != "Xvfb" && base != "Xorg" && base != "X") continue;
      while (std::getline(in, arg, '\0'))
        if (arg == screen) stat = (entry.path() / "stat").string();
    }
  }
  double cpu() const {
    if (stat.empty()) return 0;
    std::ifstream in(stat);
    std::string line;
    std::getline(in, line);
    size_t name = line.rfind(')');  // the command's name may hold spaces: fields follow it
    if (name == std::string::npos || name + 2 > line.size()) return 0;  // the server is gone
    std::istringstream fields(line.substr(name + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i >= 14) ticks += std::stod(field);  // utime and stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
};
const XServer* xServer = nullptr;

struct Tally {
  long frames = 0;
  double cpu = 0, mainCpu = 0, server = 0;
  double perFrame(double total) const {
    return frames ? total / static_cast<double>(frames) * 1e3 : 0;
  }
};

struct Stopwatch {
  double server = xServer->cpu();  // read first and last, outside the process's own times
  double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID), main = seconds(CLOCK_THREAD_CPUTIME_ID);
  void addTo(Tally& t) const {
    ++t.frames;
    t.cpu += seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    t.mainCpu += seconds(CLOCK_THREAD_CPUTIME_ID) - main;
    t.server += xServer->cpu() - server;
  }
};

struct SceneFigures {
  explicit SceneFigures(std::string scene) : name(std::move(scene)) {}
  std::string name;
  Tally kept, whole, bare, copy, bareGl;  // the game with its still start kept, without; bare
                                          // SDL, bare SDL copying one picture over the window,
                                          // and bare SDL on OpenGL
  double presented = 0;                   // the share of the window the kept frames presented
};

// The share of a w x h window the last frame presented.
double presentedShare(const plat::Renderer& game, int w, int h) {
  const std::vector<plat::PixelRect>* rects = game.changedRects();
  if (!rects) return 1;
  double area = 0;
  for (const plat::PixelRect& r : *rects) area += static_cast<double>(r.w) * r.h;
  return area / (static_cast<double>(w) * h);
}

// A window beside the game's with SDL's OpenGL renderer, shown only while it is measured.
struct GlWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  GlWindow(int w, int h) {
    int index = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info{};
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0)
        index = i;
    }
    if (index < 0) return;
    window = SDL_CreateWindow("bare OpenGL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_HIDDEN);
    if (window) sdl = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC);
  }
  ~GlWindow() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
  }
};

// Bare SDL's frames on the host's window and pace: the events polled, the frame waited for,
// the window cleared and presented. With `picture`, the least a frame composed in a texture
// costs: that texture copied 1:1 over the window instead of the clear.
void measureBare(plat::World& world, plat::SdlHost& host, Tally& into, SDL_Texture* picture,
                 SDL_Renderer* sdl) {
  constexpr long kUntimed = 10;  // a window just shown settles first
  for (long i = -kUntimed; i < kBareFrames; ++i) {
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
    if (i >= 0) watch.addTo(into);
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
  XServer server;
  xServer = &server;
  plat::SdlHost host;
  std::string why = host.open(world, options);
  if (!why.empty()) {
    std::printf("No display (%s): nothing to measure; run under xvfb-run\n", why.c_str());
    return 0;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(host.renderer().target(), &info);
  for (const std::string& line : world.log.lines())
    if (line.rfind("window renderer:", 0) == 0) std::printf("%s\n", line.c_str());
  std::unique_ptr<GlWindow> gl;
  if (std::strcmp(info.name, "opengl") != 0) {
    gl = std::make_unique<GlWindow>(options.width, options.height);
    if (!gl->sdl) gl.reset();
  }
  std::printf("Window %dx%d, renderer %s on %s, %s\n", options.width, options.height, info.name,
              SDL_GetCurrentVideoDriver(),
              info.flags & SDL_RENDERER_PRESENTVSYNC && std::strcmp(info.name, "software") != 0
                  ? "vsync"
                  : "paced at 60 frames a second");

  startGame(world, "Main");
  if (!world.loadSceneNow("Main")) return 1;
  startAutoplay(world);
  // The autoplay's lap: the title menu, the stations, the showcase; then the garage, which the
  // autoplay never opens by itself, until it goes home.
  std::vector<SceneFigures> scenes{SceneFigures("Main")};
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
      if (++sceneFrames > kWarmUpFrames) {
        watch.addTo(keep ? current.kept : current.whole);
        if (keep)
          current.presented += presentedShare(host.renderer(), options.width, options.height);
      }
      if (sceneFrames < kSceneFrameLimit) continue;
      std::printf("%s is stuck: the lap ends there\n", now.c_str());
    }
    // The scene ended: bare SDL on the same window, then the next scene.
    SDL_Renderer* game = host.renderer().target();
    measureBare(world, host, current.bare, nullptr, game);
    SDL_Texture* picture = windowPicture(game, options.width, options.height);
    if (picture) measureBare(world, host, current.copy, picture, game);
    if (picture) SDL_DestroyTexture(picture);
    if (gl) {
      SDL_ShowWindow(gl->window);
      measureBare(world, host, current.bareGl, nullptr, gl->sdl);
      SDL_HideWindow(gl->window);
      // Shown, it took the focus, which pauses the game: the game's window takes it back.
      SDL_Window* window = SDL_RenderGetWindow(game);
      SDL_RaiseWindow(window);
      SDL_SetWindowInputFocus(window);
    }
    if (current.name == "Garage" || now == current.name) {
      garageDone = true;
    } else if (current.name == "Final") {
      world.loadSceneNow("Garage");
      scenes.emplace_back("Garage");
    } else {
      scenes.emplace_back(now);
    }
    sceneFrames = 0;
  }

  std::printf("\nCPU ms per frame (main thread alone in brackets); bare SDL on %s%s\n", info.name,
              gl ? ", and on opengl" : "");
  std::printf("%-14s %6s %15s %15s %8s %7s %8s %9s %10s %9s %8s %9s %19s %8s\n", "scene", "frames",
              "kept", "whole", "bare SDL", "1 copy", "bare GL", "kept/bare", "whole/bare",
              "copy/bare", "kept/GL", "presented", "X: kept/bare/GL", "+X ratio");
  double worst = 0, worstGl = 0;
  for (const SceneFigures& s : scenes) {
    double kept = s.kept.perFrame(s.kept.cpu), whole = s.whole.perFrame(s.whole.cpu);
    double bare = s.bare.perFrame(s.bare.cpu), bareGl = s.bareGl.perFrame(s.bareGl.cpu);
    if (bare <= 0) continue;
    worst = std::max(worst, kept / bare);
    if (bareGl > 0) worstGl = std::max(worstGl, kept / bareGl);
    double copy = s.copy.perFrame(s.copy.cpu);
    double shown = s.kept.frames ? s.presented / static_cast<double>(s.kept.frames) : 0;
    double xKept = s.kept.perFrame(s.kept.server), xBare = s.bare.perFrame(s.bare.server);
    double xGl = s.bareGl.perFrame(s.bareGl.server);
    std::printf(
        "%-14s %6ld %7.2f (%5.2f) %7.2f (%5.2f) %8.2f %7.2f %8.2f %9.2f %10.2f %9.2f %8.2f "
        "%8.1f%% %6.2f/%5.2f/%5.2f %8.2f\n",
        s.name.c_str(), s.kept.frames + s.whole.frames, kept, s.kept.perFrame(s.kept.mainCpu),
        whole, s.whole.perFrame(s.whole.mainCpu), bare, copy, bareGl, kept / bare, whole / bare,
        copy / bare, bareGl > 0 ? kept / bareGl : 0, shown * 100, xKept, xBare, xGl,
        xBare + bare > 0 ? (xKept + kept) / (xBare + bare) : 0);
  }
  std::printf("\nCPU per frame, game / bare SDL on %s: at most %.2f (goal 2 or less)\n", info.name,
              worst);
  if (gl) std::printf("CPU per frame, game / bare SDL on opengl: at most %.2f\n", worstGl);
  if (!server.stat.empty())
    std::printf(
        "X: the X server's CPU ms per frame (10 ms ticks) for the game's kept frames, bare "
        "SDL and bare SDL on opengl\n");
  world.quit();
  return 0;
}
