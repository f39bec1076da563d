// Every saved fuzzing case and every shipped file of each kind goes through its fuzzing target
// in every test build, so the crashes fuzzing found stay mended where clang is not at hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

struct Target {
  const char* name;
  std::function<void(std::string_view)> run;
  std::vector<std::string> seeds;  // folders of shipped files, below the source tree
  const char* extension;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FuzzCases : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCases, SavedCasesAndShippedFilesPassTheirTarget) {
  const Target& t = GetParam();
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(fs::path(TRUKKO_SOURCE_DIR) / "fuzz/regressions" / t.name))
    files.push_back(e.path());
  for (auto& dir : t.seeds)
    for (auto& e : fs::directory_iterator(fs::path(TRUKKO_SOURCE_DIR) / dir))
      if (e.path().extension() == t.extension) files.push_back(e.path());
  ASSERT_FALSE(files.empty());
  for (auto& f : files) {
    SCOPED_TRACE(f.string());
    t.run(slurp(f));  // aborts the test program on a broken invariant
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzCases,
    ::testing::Values(
        Target{"sceneFile", fuzz::sceneFile, {"assets/scenes", "assets/templates"}, ".json"},
        Target{"prefsFile", fuzz::prefsFile, {}, ".json"},
        Target{"scriptFile", fuzz::scriptFile, {"tests/e2e"}, ".script"},
        Target{"ratingFile", fuzz::ratingFile, {"assets/settings"}, ".json"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
