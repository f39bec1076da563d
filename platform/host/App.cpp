#include "platform/host/App.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/host/Host.h"
#include "platform/host/Loop.h"
#include "platform/host/Options.h"
#include "platform/host/RunLoop.h"
#include "platform/host/Script.h"
#include "platform/system/Paths.h"
#include "platform/view/Screen.h"

namespace fs = std::filesystem;

namespace plat {

std::string prepareWorld(World& world, const Options& o, const std::string& argv0) {
  world.assetDir = o.assetDir.empty() ? findAssetDir(argv0) : o.assetDir;
  if (o.width > 0) {
    Screen& screen = world.service<Screen>();
    screen.width = o.width;
    screen.height = o.height;
  }
  // stderr gets the warnings and errors, or every line with --log -.
  bool logToStderr = o.logFile == "-";
  world.log.setEcho(logToStderr ? LogEcho::All : LogEcho::Warnings);
  // --log FILE is kept like the data folder's log: afresh each run, the run before beside it.
  if (!o.logFile.empty() && !logToStderr && !world.log.startRunFile(o.logFile))
    return "cannot open log file " + o.logFile;
  if (o.seed) world.random.seed(*o.seed);
  // The demo must not answer the grown-ups' notice for the player: without --data-dir it
  // keeps its preferences in memory (and writes no log file).
  std::string dir = !o.dataDir.empty() ? o.dataDir : o.autoplay ? "" : defaultDataDir();
  // Without --log FILE the log goes to this run's file in the data folder.
  if (!dir.empty() && (o.logFile.empty() || logToStderr)) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    world.log.startRunFile((fs::path(dir) / "trukko.log").string());
  }
  // --no-storage (the browser page without lasting storage): nothing outlives the run.
  if (dir.empty() || o.noStorage)
    world.prefs.openInMemory();
  else
    world.prefs.open(dir, &world.log);
  return "";
}

int runApp(World& world, Host& host, const Options& o) {
  // The step keeps its own count: in the browser it runs on after this call is left.
  auto step = [&, frames = 0L]() mutable {
    host.pollEvents(world);
    float dt = 0, realDt = 0;
    host.nextFrameTime(dt, realDt);
    runFrame(world, dt, realDt);
    host.draw(world);
    if (o.frames >= 0 && ++frames >= o.frames) world.requestQuit();
  };
  int code = 0;
  if (o.frames == 0) world.requestQuit();
  if (!o.script.empty() && !world.quitRequested()) {
    ScriptRunner runner(world, step,
                        [&](const std::string& path) { return host.screenshot(world, path); });
    std::string error;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (o.script != "-") {
      file.open(o.script);
      if (!file) {
        std::cerr << "trukko: cannot read script " << o.script << "\n";
        world.quit();
        return 1;
      }
      in = &file;
    }
    code = runner.run(*in, error);
    if (code != 0) std::cerr << "script " << o.script << ": " << error << "\n";
  } else {
    runUntilQuit(world, step);
  }
  world.quit();
  // A rendered sound file is completed (and its figures logged) while the log still writes.
  world.service<AudioDevice>().openSilent();
  return code;
}

}  // namespace plat
