#include "platform/host/RunLoop.h"

#include <string>
#include <utility>

#include "platform/core/World.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace plat {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserRun {
  World* world = nullptr;
  std::function<void()> step;
  std::string scene;  // the scene last told to the page
};
BrowserRun g_run;  // the page's one game; it outlives main

void browserFrame() {
  g_run.step();
  // The page's console hears of every scene that starts ("trukko: scene NAME").
  if (g_run.world->sceneName() != g_run.scene) {
    g_run.scene = g_run.world->sceneName();
    EM_ASM({ console.log('trukko: scene ' + UTF8ToString($0)); }, g_run.scene.c_str());
  }
  if (!g_run.world->quitRequested()) return;
  emscripten_cancel_main_loop();
  g_run.world->quit();
  EM_ASM(Module.trukkoQuit && Module.trukkoQuit(););
}

}  // namespace

void runUntilQuit(World& world, std::function<void()> step) {
  g_run.world = &world;
  g_run.step = std::move(step);
  // tools/web/pre.js mounted the data folder on the page's IndexedDB.
  world.prefs.onSaved = [] { EM_ASM(Module.trukkoSyncData && Module.trukkoSyncData();); };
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
