#pragma once
#include <string>

namespace plat {

// The user's data folder for Trukko (SDL's per-user preference path), or "" if none.
std::string defaultDataDir();
// The game's assets: "assets" beside the executable, else the source tree's folder.
std::string findAssetDir(const std::string& argv0);

}  // namespace plat
