#include "platform/host/RunLoop.h"

#include <string>
#include <utility>

#include "platform/core/World.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <filesystem>

#include "platform/host/Dump.h"
#include "platform/host/Focus.h"
#include "platform/input/Input.h"
#endif

namespace plat {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserRun {
  World* world = nullptr;
  std::function<void()> step;
  std::string scene;  // the scene last told to the page
  bool drawn = false;
  std::string dump;  // the last trukkoDump()
};
BrowserRun g_run;  // the page's one game; it outlives main

void browserFrame() {
  g_run.step();
  if (!g_run.drawn) {
    g_run.drawn = true;
    EM_ASM(Module.trukkoFirstFrame && Module.trukkoFirstFrame(););
  }
  // The page knows the scene on screen (Module.trukkoScene), and its test waits for it.
  if (g_run.world->sceneName() != g_run.scene) {
    g_run.scene = g_run.world->sceneName();
    EM_ASM({ Module.trukkoScene = UTF8ToString($0); }, g_run.scene.c_str());
  }
  if (!g_run.world->quitRequested()) return;
  emscripten_cancel_main_loop();
  g_run.world->quit();
  EM_ASM(Module.trukkoQuit && Module.trukkoQuit(););
}

// The page fetches the files of every scene but the title after the first frame, in a second
// package (tools/web/index.html): until it is in, a scene whose file is not there yet waits,
// and the title runs on.
bool waitsForItsFiles(const World& world, const std::string& scene) {
  if (EM_ASM_INT(return Module.trukkoRestIn ? 1 : 0;)) return false;
  std::error_code ec;
  return !std::filesystem::exists(world.assetDir + "/scenes/" + scene + ".json", ec);
}

}  // namespace

// What the page calls (tools/web/index.html).
extern "C" {

// The browser's own back (the system back gesture) is the game's back key.
EMSCRIPTEN_KEEPALIVE void trukkoBack() {
  if (g_run.world) g_run.world->service<Input>().backKey();
}

// While the device is held upright the game waits (1), and goes on when it is turned (0).
EMSCRIPTEN_KEEPALIVE void trukkoHold(int upright) {
  if (g_run.world) g_run.world->service<Focus>().hold(upright != 0);
}

// The page's WebGL context came back after it was lost (tools/web/index.html): the host makes
// its renderer anew on the next frame.
EMSCRIPTEN_KEEPALIVE void trukkoContextRestored() {
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&e);
}

// Everything observable as JSON (the dump of a script's `dump` line), for the page's test.
EMSCRIPTEN_KEEPALIVE const char* trukkoDump() {
  if (!g_run.world) return "{}";
  g_run.dump = dumpWorld(*g_run.world).dump();
  return g_run.dump.c_str();
}
}

void runUntilQuit(World& world, std::function<void()> step) {
  g_run.world = &world;
  g_run.step = std::move(step);
  // tools/web/pre.js mounted the data folder on the page's IndexedDB.
  world.prefs.onSaved = [] { EM_ASM(Module.trukkoSyncData && Module.trukkoSyncData();); };
  world.sceneHold = [&world, told = std::string()](const std::string& scene) mutable {
    if (!waitsForItsFiles(world, scene)) return false;
    if (told != scene) world.log.write("scene \"" + scene + "\" waits for its files");
    told = scene;
    return true;
  };
  // The first scene is built; the page times it.
  EM_ASM(Module.trukkoStarted && Module.trukkoStarted(););
  // 0 frames per second: on the browser's animation frames. Simulating an endless loop keeps
  // main's stack (the World, the host) alive.
  emscripten_set_main_loop(browserFrame, 0, 1);
}

#else

void runUntilQuit(World& world, std::function<void()> step) {
  while (!world.quitRequested()) step();
}

#endif

}  // namespace plat
