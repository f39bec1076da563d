#pragma once
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The command line of `trukko`.
struct Options {
  bool headless = false;
  long frames = -1;    // quit after this many frames; -1: no limit
  int fps = 60;        // headless frame rate (fixed frame time 1/fps)
  std::string script;  // "-" reads standard input
  std::string logFile;
  std::string audioOut;  // --audio-out FILE: headless, the sound mix rendered into a WAV
  std::string dataDir;   // empty: the user's data folder
  std::optional<unsigned long long> seed;
  std::string scene = "Main";
  std::string assetDir;       // empty: beside the executable, else the source tree's assets
  int width = 0, height = 0;  // --size: the headless picture or the window, in pixels
  bool offline = false;
  bool noStorage = false;  // --no-storage: stored preferences live in memory for this run
  float adFill = 1.0f;
  bool autoplay = false;
  long monkey = 0;  // --monkey N: N random input events, then the autoplay must finish the scene
  bool monkeyStay = false;  // --monkey-stay: the monkey never leaves its scene
  bool help = false;
  bool version = false;
};

// Parses argv; on a wrong flag returns nullopt with the reason in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace plat
