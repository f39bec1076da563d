#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The platform's modules stand in the order CMakeLists.txt declares (PLATFORM_MODULES): a
// module's files include only its own headers and those of modules before it, and SDL only
// where it is linked (PLATFORM_SDL_MODULES). The game's folders stand in the layers it declares
// (GAME_LAYERS): a folder includes its own headers, those of lower layers and platform/, never
// SDL; and platform/ includes no game header.

namespace {

namespace fs = std::filesystem;

std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) out.push_back(item);
  return out;
}

const std::vector<std::string>& order() {
  static const std::vector<std::string> modules = split(TRUKKO_PLATFORM_MODULES);
  return modules;
}

// The place of `module` in the order, or -1 when it has none.
int rank(const std::string& module) {
  auto it = std::find(order().begin(), order().end(), module);
  return it == order().end() ? -1 : static_cast<int>(it - order().begin());
}

struct Include {
  std::string file;  // relative to the source tree
  int line;
  std::string target;  // what is inside the quotes or angle brackets
};

bool includesSdl(const std::string& target) {
  return target.rfind("SDL", 0) == 0;
}

bool isSource(const fs::path& file) {
  return file.extension() == ".h" || file.extension() == ".cpp";
}

// Every #include of every source file under `folder` (relative to the source tree).
std::vector<Include> includesUnder(const std::string& folder) {
  static const std::regex directive(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<Include> out;
  fs::path root = fs::path(TRUKKO_SOURCE_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (!entry.is_regular_file() || !isSource(entry.path())) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, directive))
        out.push_back({fs::relative(entry.path(), root).string(), n, m[1]});
    }
  }
  return out;
}

// Every #include of every file under platform/<module>/.
std::vector<Include> includesOf(const std::string& module) {
  return includesUnder("platform/" + module);
}

// --- the game's layers ---

// The game's layers as CMakeLists.txt declares them (GAME_LAYERS), lowest first, each a list
// of folders. "stations/*" stands for every folder right under stations/.
const std::vector<std::vector<std::string>>& layers() {
  static const std::vector<std::vector<std::string>> out = [] {
    std::vector<std::vector<std::string>> all;
    for (const std::string& layer : split(TRUKKO_GAME_LAYERS)) {
      std::vector<std::string> folders;
      std::stringstream in(layer);
      for (std::string folder; in >> folder;) folders.push_back(folder);
      all.push_back(folders);
    }
    return all;
  }();
  return out;
}

// The folders the game's layers lie in: shell, audio, effects, ads, stations, app.
std::vector<std::string> gameRoots() {
  std::vector<std::string> roots;
  for (const auto& layer : layers())
    for (const std::string& folder : layer) {
      std::string root = folder.substr(0, folder.find('/'));
      if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
  return roots;
}

// Whether `path` lies in one of the game's folders (a game file, or an include of one).
bool isGame(const std::string& path) {
  const std::string root = path.substr(0, path.find('/'));
  const std::vector<std::string> roots = gameRoots();
  return path.find('/') != std::string::npos &&
         std::find(roots.begin(), roots.end(), root) != roots.end();
}

struct Place {
  std::string folder;  // "shell/base", "stations/paint"; empty when the path has no place
  int layer = -1;
};

// The game folder that holds the file `path`: the longest folder of the layers that does, a
// folder named outright before one that "stations/*" stands for.
Place placeOf(const std::string& path) {
  Place best;
  bool bestNamed = false;
  for (int n = 0; n < static_cast<int>(layers().size()); ++n)
    for (const std::string& folder : layers()[n]) {
      std::string holder = folder;
      const bool named = !folder.ends_with("/*");
      if (named) {
        if (!path.starts_with(folder + "/")) continue;
      } else {
        const std::string parent = folder.substr(0, folder.size() - 1);  // "stations/"
        const size_t end = path.find('/', parent.size());
        if (!path.starts_with(parent) || end == std::string::npos) continue;
        holder = path.substr(0, end);
      }
      if (holder.size() < best.folder.size()) continue;
      if (holder.size() == best.folder.size() && bestNamed) continue;
      best = {holder, n};
      bestNamed = named;
    }
  return best;
}

// Whether the game file `file` may include `target`: platform/ and libraries other than SDL,
// headers of its own folder and of the folders of lower layers.
bool gameAllowed(const std::string& file, const std::string& target) {
  if (includesSdl(target)) return false;
  if (!isGame(target)) return true;
  const Place from = placeOf(file), to = placeOf(target);
  if (from.layer < 0 || to.layer < 0) return false;
  return to.folder == from.folder || to.layer < from.layer;
}

TEST(ModuleOrder, EveryPlatformFolderHasAPlaceInTheOrder) {
  for (const auto& entry : fs::directory_iterator(fs::path(TRUKKO_SOURCE_DIR) / "platform")) {
    if (!entry.is_directory()) continue;
    std::string folder = entry.path().filename().string();
    EXPECT_GE(rank(folder), 0) << "platform/" << folder
                               << " is missing from PLATFORM_MODULES in CMakeLists.txt";
  }
}

// Whether a file of `module` may include `target`: a library's header, or a header of a
// module that has a place in the order no later than `module`'s; never the game's.
bool allowed(const std::string& module, const std::string& target) {
  static const std::regex platformHeader(R"(^platform/([^/]+)/)");
  std::smatch m;
  if (!std::regex_search(target, m, platformHeader)) return !isGame(target);
  return rank(m[1]) >= 0 && rank(m[1]) <= rank(module);
}

TEST(ModuleOrder, NoModuleIncludesALaterOne) {
  for (const std::string& module : order())
    for (const Include& inc : includesOf(module))
      EXPECT_TRUE(allowed(module, inc.target))
          << inc.file << ":" << inc.line << " (" << module << ") includes " << inc.target;
}

TEST(ModuleOrder, OnlyTheModulesLinkingSdlIncludeIt) {
  const std::vector<std::string> sdl = split(TRUKKO_PLATFORM_SDL_MODULES);
  for (const std::string& module : order()) {
    if (std::find(sdl.begin(), sdl.end(), module) != sdl.end()) continue;
    for (const Include& inc : includesOf(module))
      EXPECT_FALSE(includesSdl(inc.target))
          << inc.file << ":" << inc.line << " (" << module << ") includes " << inc.target;
  }
}

// The rule itself, on includes the tree must never have.
TEST(ModuleOrder, TheRuleCatchesAnIncludeUpwards) {
  struct Case {
    const char* module;
    const char* target;
    bool ok;
  } cases[] = {
      {"core", "platform/core/World.h", true},
      {"core", "platform/physics/BoxVolume.h", false},
      {"core", "platform/data/SceneLoader.h", false},
      {"view", "platform/input/Input.h", false},
      {"render", "platform/view/Camera.h", true},
      {"system", "platform/host/Options.h", false},
      {"host", "platform/ads/AdNetwork.h", true},
      {"host", "platform/nowhere/Thing.h", false},
      {"input", "nlohmann/json.hpp", true},
      {"core", "shell/base/PrefKeys.h", false},
      {"audio", "audio/SoundManager.h", false},
      {"ads", "ads/MobAdsNetwork.h", false},
      {"host", "shell/Game.h", false},
      {"render", "stations/common/Sprites.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(allowed(c.module, c.target), c.ok) << c.module << " -> " << c.target;
  EXPECT_TRUE(includesSdl("SDL.h"));
  EXPECT_TRUE(includesSdl("SDL_mixer.h"));
  EXPECT_FALSE(includesSdl("platform/core/Log.h"));
}

TEST(ModuleOrder, EveryGameFileHasAPlaceInTheLayers) {
  for (const std::string& root : gameRoots())
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TRUKKO_SOURCE_DIR) / root)) {
      if (!entry.is_regular_file() || !isSource(entry.path())) continue;
      std::string file = fs::relative(entry.path(), TRUKKO_SOURCE_DIR).string();
      EXPECT_GE(placeOf(file).layer, 0)
          << file << " lies in no folder of GAME_LAYERS in CMakeLists.txt";
    }
}

TEST(ModuleOrder, NoGameFolderIncludesAHigherOrASideOne) {
  for (const std::string& root : gameRoots())
    for (const Include& inc : includesUnder(root))
      EXPECT_TRUE(gameAllowed(inc.file, inc.target))
          << inc.file << ":" << inc.line << " (" << placeOf(inc.file).folder << ") includes "
          << inc.target << " (" << placeOf(inc.target).folder << ")";
}

// The game's rule on includes the tree must (or may) have, one row for each way.
TEST(ModuleOrder, TheGameRuleCatchesAnIncludeUpwardsOrSideways) {
  struct Case {
    const char* what;
    const char* file;
    const char* target;
    bool ok;
  } cases[] = {
      {"own folder", "shell/base/Autoplay.cpp", "shell/base/SpriteButton.h", true},
      {"own scenes' folder", "shell/Garage.cpp", "shell/Sel.h", true},
      {"base to a scene", "shell/base/TruckInProgress.cpp", "shell/Main.h", false},
      {"base to a service", "shell/base/GrownUpsGate.cpp", "audio/VoiceGuide.h", false},
      {"service to the base", "audio/SoundSetting.cpp", "shell/base/PrefKeys.h", true},
      {"service to a scene", "ads/ConcentAndPolicy.cpp", "shell/Main.h", false},
      {"service to a service", "ads/RateUs.cpp", "audio/SoundManager.h", false},
      {"service to the kit", "effects/Eye.cpp", "stations/common/Finger.h", false},
      {"kit to the base", "stations/common/DragPlayer.h", "shell/base/Autoplay.h", true},
      {"kit to a service", "stations/common/Miss.cpp", "audio/SoundManager.h", true},
      {"kit to a station", "stations/common/Sprites.cpp", "stations/paint/Paint.h", false},
      {"kit to a scene", "stations/common/Names.h", "shell/Garage.h", false},
      {"station to the kit", "stations/paint/Paint.cpp", "stations/common/Sprites.h", true},
      {"station to a service", "stations/engine/Engine.cpp", "ads/RatingPrompt.h", true},
      {"station to a station", "stations/paint/Paint.cpp", "stations/decor/Decor.h", false},
      {"station to a shell scene", "stations/decor/Decor.cpp", "shell/Final.h", false},
      {"shell scene to the kit", "shell/Sel.cpp", "stations/common/Sprites.h", true},
      {"shell scene to a station", "shell/Final.cpp", "stations/paint/Paint.h", false},
      {"app to a scene", "app/main.cpp", "shell/Game.h", true},
      {"scene to app", "shell/Game.cpp", "app/Options.h", false},
      {"a file in no folder", "stations/Loose.cpp", "stations/common/Names.h", false},
      {"a header in no folder", "shell/Main.cpp", "stations/Loose.h", false},
      {"the platform", "effects/Eye.cpp", "platform/core/World.h", true},
      {"a library", "shell/Game.cpp", "nlohmann/json.hpp", true},
      {"SDL", "shell/Main.cpp", "SDL.h", false},
      {"SDL's mixer", "audio/SoundManager.cpp", "SDL_mixer.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gameAllowed(c.file, c.target), c.ok)
        << c.what << ": " << c.file << " -> " << c.target;
}

}  // namespace
