// trukko: reads the command line, picks the real or the headless host and runs the game.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/host/App.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Options.h"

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
  plat::World world;
  error = plat::prepareWorld(world, *options, argv[0]);
  if (!error.empty()) {
    std::cerr << "trukko: " << error << "\n";
    return 1;
  }
  if (!options->headless) {
    std::cerr << "trukko: the window is not built yet; run with --headless\n";
    return 1;
  }
  auto host = std::make_unique<plat::HeadlessHost>(options->fps);
  if (!world.loadSceneNow(options->scene)) return 1;
  return plat::runApp(world, *host, *options);
}
