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
// where it is linked (PLATFORM_SDL_MODULES).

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

// Every #include of every file under platform/<module>/.
std::vector<Include> includesOf(const std::string& module) {
  static const std::regex directive(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<Include> out;
  fs::path root = fs::path(TRUKKO_SOURCE_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(root / "platform" / module)) {
    if (!entry.is_regular_file()) continue;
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

TEST(ModuleOrder, EveryPlatformFolderHasAPlaceInTheOrder) {
  for (const auto& entry : fs::directory_iterator(fs::path(TRUKKO_SOURCE_DIR) / "platform")) {
    if (!entry.is_directory()) continue;
    std::string folder = entry.path().filename().string();
    EXPECT_GE(rank(folder), 0) << "platform/" << folder
                               << " is missing from PLATFORM_MODULES in CMakeLists.txt";
  }
}

// Whether a file of `module` may include `target`: anything outside platform/, or a header of
// a module that has a place in the order no later than `module`'s.
bool allowed(const std::string& module, const std::string& target) {
  static const std::regex platformHeader(R"(^platform/([^/]+)/)");
  std::smatch m;
  if (!std::regex_search(target, m, platformHeader)) return true;
  return rank(m[1]) >= 0 && rank(m[1]) <= rank(module);
}

bool includesSdl(const std::string& target) {
  return target.rfind("SDL", 0) == 0;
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
  };
  for (const Case& c : cases)
    EXPECT_EQ(allowed(c.module, c.target), c.ok) << c.module << " -> " << c.target;
  EXPECT_TRUE(includesSdl("SDL.h"));
  EXPECT_TRUE(includesSdl("SDL_mixer.h"));
  EXPECT_FALSE(includesSdl("platform/core/Log.h"));
}

}  // namespace
