// trukko: reads the command line, picks the real or the headless host and runs the game.
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/World.h"
#include "platform/host/App.h"
#include "platform/host/Devices.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Options.h"
#include "platform/host/SdlHost.h"
#include "shell/Game.h"
#include "shell/Monkey.h"
#include "shell/base/Autoplay.h"

namespace {

// The game and what it runs on. In the browser main is left while the page's animation frames
// go on playing (platform/host/RunLoop.h): nothing the frames use may live on main's stack.
struct Session {
  explicit Session(plat::Options o) : options(std::move(o)) {}
  plat::Options options;
  plat::World world;
  std::unique_ptr<plat::Host> host;
};

int play(Session& s, const char* argv0) {
  const plat::Options& options = s.options;
  plat::World& world = s.world;
  std::string error = plat::prepareWorld(world, options, argv0);
  if (!error.empty()) {
    std::cerr << "trukko: " << error << "\n";
    return 1;
  }
  if (options.headless) {
    s.host = std::make_unique<plat::HeadlessHost>(options.fps);
  } else {
    auto window = std::make_unique<plat::SdlHost>();
    std::string why = window->open(world, options);
    if (!why.empty()) {
      std::cerr << "trukko: no display available; run with --headless\n  (" << why << ")\n";
      return 1;
    }
    s.host = std::move(window);
  }
  plat::openDevices(world, options);
  world.service<plat::AdNetwork>().fill = options.adFill;
  startGame(world, options.scene);
  if (!world.loadSceneNow(options.scene)) return 1;
  if (options.autoplay) startAutoplay(world);
  if (options.monkey > 0)
    startMonkey(world, options.monkey, options.seed.value_or(1), options.monkeyStay);
  int code = plat::runApp(world, *s.host, options);
  return code != 0 ? code : monkeyVerdict(world);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = plat::parseOptions(args, error);
  if (!options) {
    std::cerr << "trukko: " << error << "\n" << plat::usage();
    return 2;
  }
  if (options->help) {
    std::cout << plat::usage();
    return 0;
  }
  if (options->version) {
    std::cout << "trukko " << TRUKKO_VERSION << "\n";
    return 0;
  }
  auto* session = new Session(*options);
  int code = play(*session, argv[0]);
  delete session;
  return code;
}
