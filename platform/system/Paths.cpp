/*
 * Asks SDL for the data folder, and probes for a scenes folder beside the executable before
 * falling back to the asset path compiled in.
 */
#include "platform/system/Paths.h"

#include <SDL.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace plat {

std::string defaultDataDir() {
  char* p = SDL_GetPrefPath("Trukko", "Trukko");
  if (!p) return "";
  // SDL allocated the path, so it is copied before SDL_free.
  std::string s = p;
  SDL_free(p);
  return s;
}

std::string findAssetDir(const std::string& argv0) {
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
  fs::path beside = exe.parent_path() / "assets";
  if (!argv0.empty() && fs::is_directory(beside / "scenes", ec)) return beside.string();
  return TRUKKO_ASSET_DIR;
}

}  // namespace plat
