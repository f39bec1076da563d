// One frame of 1,000 or 10,000 sprites drawn through the game's renderer, against the same
// textured, tinted quads drawn straight with SDL's renderer in the same program: on the 960 x 640
// software target, and, when there is a display, in a real window of that size on the renderer
// the game chooses (SdlHostRenderer.h: SDL's software renderer where OpenGL is only a software
// rasteriser, SDL_RENDER_DRIVER names another), presented each frame as the game presents it
// (run under Xvfb with `xvfb-run -a ./bench_render`), both
// unpaced and at a display's pace of 60 frames a second; with a still picture (which the renderer
// may keep from frame to frame) and with every sprite moving every frame. The difference is what
// the draw list, sorting, transforms, caches and changes of state cost on top of the blits; the end
// of the output gives it as a ratio of the main thread's CPU time per frame, per target, pace,
// sprite size and count (on the standard output after the console's table, on the standard error
// after another --benchmark_format's, which stays as the tools reading it expect). The main
// thread's time is what is compared: a window's renderer may draw on threads of its own.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/host/SdlHostRenderer.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/view/Camera.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 960, kHeight = 640;

struct Quad {
  SDL_FRect dst;
  SDL_Color tint;
};

// `count` sprites of one 64 x 64 PNG over the camera's picture, sides from half to one and a
// half times `pixels`, random colours and orders; and the same quads in screen pixels, in
// draw order. Small sprites show the renderer's own cost per sprite, big ones the blits'.
struct Scene {
  fs::path dir = fs::temp_directory_path() / ("trukko-bench-render-" + std::to_string(getpid()));
  plat::World world;
  std::vector<Quad> quads;
  std::vector<plat::Object*> sprites;  // in the quads' order

  Scene(int pixels, int count) {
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
      plat::Object* object;
    };
    std::vector<Made> made;
    for (int i = 0; i < count; ++i) {
      plat::Object* o = world.create("s" + std::to_string(i));
      o->localPosition = {world.random.range(-7.0f, 7.0f), world.random.range(-4.5f, 4.5f), 0};
      auto* s = o->add<plat::Sprite>();
      s->image = "tile";
      float side = world.random.range(0.5f, 1.5f) * static_cast<float>(pixels) / 64;
      s->size = {side, side};
      s->order = world.random.range(0, 10);
      s->color = {world.random.range(0.0f, 1.0f), world.random.range(0.0f, 1.0f), 1, 0.8f};
      float px = side * 64, x = 480 + o->localPosition.x * 64, y = 320 - o->localPosition.y * 64;
      made.push_back(
          {s->order,
           o->serial(),
           {{x - px / 2, y - px / 2, px, px},
            {static_cast<Uint8>(s->color.r * 255), static_cast<Uint8>(s->color.g * 255), 255, 204}},
           o});
    }
    std::stable_sort(made.begin(), made.end(),
                     [](const Made& a, const Made& b) { return a.order < b.order; });
    for (auto& m : made) {
      quads.push_back(m.quad);
      sprites.push_back(m.object);
    }
  }
  // Every sprite one pixel right on even frames and back on odd ones, so that nothing of the
  // picture stands still from one frame to the next (range(4) 1); nothing moves otherwise.
  void step(const benchmark::State& state, long frame) {
    if (!state.range(4)) return;
    float px = frame % 2 ? -1.0f : 1.0f;
    for (plat::Object* o : sprites) o->localPosition.x += px / 64;
    for (Quad& q : quads) q.dst.x += px;
  }
  ~Scene() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Where the frames go: the software target, or a window's accelerated renderer.
struct Target {
  virtual ~Target() = default;
  virtual SDL_Renderer* sdl() = 0;
  virtual void drawGame(plat::World& world) = 0;
  // Ends a frame: hands it to the display, or waits until the software target has drawn it.
  virtual void finish() = 0;
};

struct SoftwareTarget : Target {
  plat::Offscreen offscreen{kWidth, kHeight};
  SDL_Renderer* sdl() override { return offscreen.renderer().target(); }
  void drawGame(plat::World& world) override { offscreen.draw(world); }
  void finish() override { SDL_RenderFlush(sdl()); }
};

// A window of 960 x 640 with the game's renderer, without vsync; made once, kept for every case
// that draws into it. The game's frames are presented as the game presents them (only what
// changed, where the renderer drew only that); bare SDL's whole.
struct WindowTarget : Target {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<plat::Renderer> game;
  std::string choice;
  bool gameDrew = false;

  WindowTarget() {
    window = SDL_CreateWindow("bench_render", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              kWidth, kHeight, SDL_WINDOW_SHOWN);
    if (!window) return;
    plat::WindowRenderer chosen = plat::openWindowRenderer(window, false);
    renderer = chosen.sdl;
    choice = chosen.choice;
    if (renderer) game = std::make_unique<plat::Renderer>(renderer);
  }
  ~WindowTarget() override {
    game.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  bool ok() const { return renderer != nullptr; }
  SDL_Renderer* sdl() override { return renderer; }
  void drawGame(plat::World& world) override {
    game->draw(world);
    gameDrew = true;
  }
  void finish() override {
    plat::presentFrame(renderer, gameDrew ? game->changedRects() : nullptr);
    // Bare SDL draws over the window between the game's cases.
    if (!gameDrew) game->redrawWhole();
    gameDrew = false;
  }
  std::string name() const {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "?";
  }
};

std::string windowName = "window";  // "opengl window", "software window": set in main

WindowTarget* window = nullptr;  // set in main when there is a display

Target& targetFor(const benchmark::State& state, std::unique_ptr<Target>& own) {
  if (state.range(2)) return *window;
  own = std::make_unique<SoftwareTarget>();
  return *own;
}

// Waits, as a display at 60 frames a second does, until the next frame may start (range(3) 1),
// or goes on at once (0). The wait sleeps, so it costs the main thread no CPU time.
class Pace {
 public:
  explicit Pace(const benchmark::State& state) : paced_(state.range(3) != 0) {}
  void wait() {
    if (!paced_) return;
    next_ += std::chrono::microseconds(16667);
    auto now = std::chrono::steady_clock::now();
    if (next_ < now) next_ = now;  // a late frame starts the beat again
    std::this_thread::sleep_until(next_);
  }

 private:
  bool paced_;
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

// range(0): the sprites' side in pixels; range(1): how many; range(2): 1 in the window, 0 on
// the software target; range(3): 1 at a display's pace, 0 unpaced; range(4): 1 when every
// sprite moves every frame, 0 when the picture stands still (the renderer may keep it).
void BM_GameRenderer(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::unique_ptr<Target> own;
  Target& target = targetFor(state, own);
  Pace pace(state);
  long frame = 0;
  for (auto _ : state) {
    scene.step(state, frame++);
    target.drawGame(scene.world);
    target.finish();
    pace.wait();
  }
  state.counters["sprites"] = static_cast<double>(state.range(1));
}

void BM_DirectSdl(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::unique_ptr<Target> own;
  Target& target = targetFor(state, own);
  SDL_Renderer* sdl = target.sdl();
  SDL_Surface* img = IMG_Load((scene.dir / "images/tile.png").c_str());
  SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl, img);
  SDL_FreeSurface(img);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  Pace pace(state);
  long frame = 0;
  for (auto _ : state) {
    scene.step(state, frame++);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawColor(sdl, 140, 204, 242, 255);
    SDL_RenderFillRect(sdl, nullptr);
    for (const Quad& q : scene.quads) {
      SDL_SetTextureColorMod(tex, q.tint.r, q.tint.g, q.tint.b);
      SDL_SetTextureAlphaMod(tex, q.tint.a);
      SDL_RenderCopyF(sdl, tex, nullptr, &q.dst);
    }
    target.finish();
    pace.wait();
  }
  SDL_DestroyTexture(tex);
  state.counters["sprites"] = static_cast<double>(state.range(1));
}

// The report in the chosen format, and at the end the game's main-thread CPU time over bare
// SDL's for each case.
template <class Base>
class RatioReporter : public Base {
 public:
  explicit RatioReporter(FILE* ratios) : ratios_(ratios) {}
  void ReportRuns(const std::vector<typename Base::Run>& runs) override {
    Base::ReportRuns(runs);
    for (const auto& r : runs) times_[r.benchmark_name()] = r.GetAdjustedCPUTime();
  }
  void Finalize() override {
    Base::Finalize();
    std::fprintf(ratios_,
                 "\nGame renderer / bare SDL, main thread CPU per frame (target 1.15 or less):\n");
    for (const auto& [name, game] : times_) {
      const std::string prefix = "BM_GameRenderer/";
      if (name.rfind(prefix, 0) != 0) continue;
      auto bare = times_.find("BM_DirectSdl/" + name.substr(prefix.size()));
      if (bare == times_.end() || bare->second <= 0) continue;
      int side = 0, count = 0, inWindow = 0, paced = 0, moving = 0;
      std::sscanf(name.c_str() + prefix.size(), "%d/%d/%d/%d/%d", &side, &count, &inWindow, &paced,
                  &moving);
      std::fprintf(ratios_, "  %-22s %-9s %6d %-6s sprites of %2d px: %.2f\n",
                   inWindow ? windowName.c_str() : "software target", paced ? "60 fps" : "unpaced",
                   count, moving ? "moving" : "still", side, game / bare->second);
    }
  }

 private:
  FILE* ratios_;
  std::map<std::string, double> times_;
};

// The reporter for --benchmark_format (console unless told), with the ratios after it.
std::unique_ptr<benchmark::BenchmarkReporter> reporterFor(int argc, char** argv) {
  std::string format = "console";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0) format = argv[i] + 19;
  if (format == "json") return std::make_unique<RatioReporter<benchmark::JSONReporter>>(stderr);
  if (format != "console") return nullptr;  // the library's own, without ratios
  return std::make_unique<RatioReporter<benchmark::ConsoleReporter>>(stdout);
}

// Whether a real display is there: not SDL's dummy or offscreen drivers.
bool haveDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
      std::strcmp(driver, "evdev") != 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<benchmark::BenchmarkReporter> reporter = reporterFor(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::unique_ptr<WindowTarget> win;
  if (haveDisplay()) {
    win = std::make_unique<WindowTarget>();
    if (win->ok()) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(win->renderer, &info);
      std::fprintf(stderr, "Window renderer: %s on %s (%s)\n", info.name,
                   SDL_GetCurrentVideoDriver(), win->choice.c_str());
      windowName = win->name() + " window";
      window = win.get();
    } else {
      std::fprintf(stderr, "No window renderer (%s): software target only\n", SDL_GetError());
    }
  } else {
    std::fprintf(stderr, "No display: software target only\n");
  }
  for (int inWindow : {0, 1}) {
    if (inWindow && !window) continue;
    // Game and bare SDL side by side for each case, so that a loaded machine weighs on both.
    // The window is also paced; the 64 px sprites are only drawn unpaced.
    for (int paced : {0, 1}) {
      if (paced && !inWindow) continue;
      for (auto [side, count] : {std::pair{8, 1000}, {64, 1000}, {8, 10000}}) {
        if (paced && side == 64) continue;
        for (int moving : {0, 1})
          for (auto* fn : {BM_GameRenderer, BM_DirectSdl})
            benchmark::RegisterBenchmark(fn == BM_GameRenderer ? "BM_GameRenderer" : "BM_DirectSdl",
                                         fn)
                ->Args({side, count, inWindow, paced, moving})
                ->Unit(benchmark::kMillisecond);
      }
    }
  }
  if (reporter)
    benchmark::RunSpecifiedBenchmarks(reporter.get());
  else
    benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  win.reset();
  if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
