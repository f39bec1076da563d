// Time of the scene lint over every shipped scene and template, with the station name lists,
// as the lint test runs it: one fresh World per file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "platform/core/World.h"
#include "platform/lint/SceneLint.h"

namespace fs = std::filesystem;

namespace {

void BM_SceneLint_AllShippedFiles(benchmark::State& state) {
  const fs::path assets = TRUKKO_ASSET_DIR;
  std::map<std::string, plat::NameList> lists;
  // Lists are keyed by the scene they name, not by their directory. A station whose names.txt
  // gives a non-empty result from readNameList is left out, so its scene is linted without a list.
  for (auto& dir : fs::directory_iterator(assets.parent_path() / "stations")) {
    plat::NameList list;
    if (plat::readNameList((dir.path() / "names.txt").string(), list).empty())
      lists[list.scene] = list;
  }
  // The paths are gathered before the timed loop, so walking the directories costs the measurement
  // nothing.
  std::vector<fs::path> files;
  for (const char* kind : {"scenes", "templates"})
    for (auto& e : fs::directory_iterator(assets / kind))
      if (e.path().extension() == ".json") files.push_back(e.path());
  size_t errors = 0;
  for (auto _ : state)
    for (auto& file : files) {
      plat::World w;
      w.assetDir = assets.string();
      w.log.setEcho(false);
      auto it = file.parent_path().filename() == "scenes" ? lists.find(file.stem().string())
                                                          : lists.end();
      errors +=
          plat::lintSceneFile(w, file.string(), it == lists.end() ? nullptr : &it->second).size();
    }
  state.counters["files"] = static_cast<double>(files.size());
  // The sum runs over all iterations, so 6 findings in 3 passes report as 2.
  state.counters["errors"] = static_cast<double>(errors) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SceneLint_AllShippedFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
