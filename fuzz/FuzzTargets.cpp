/*
 * Feeds arbitrary bytes to the game's file readers and aborts when a result breaks a rule. Bad
 * input is no failure in itself: a reader may refuse it, but must then report an error and give no
 * result. Each target cleans up after itself, so that one input does not influence the next.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "ads/RatingSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Prefs.h"
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/Script.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {
// Aborts in every build, whereas an assert would disappear under NDEBUG.
void check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

void sceneFile(std::string_view bytes) {
  // Built on the first call and shared by all later inputs, which is why the objects made are
  // cleared at the end.
  static plat::World* world = [] {
    auto* w = new plat::World;
    w->assetDir = TRUKKO_SOURCE_DIR "/assets";
    w->log.setEcho(false);
    return w;
  }();
  nlohmann::json doc;
  std::vector<std::unique_ptr<plat::Object>> made;
  if (plat::parseData(std::string(bytes), "fuzz.json", doc).empty()) {
    std::string err = plat::buildFromJson(*world, doc, "fuzz.json", made);
    check(err.empty() || made.empty());  // an error leaves nothing built
  }
  made.clear();
  world->endFrame();
}

void prefsFile(std::string_view bytes) {
  // The process id keeps fuzzers running side by side out of each other's directory.
  static const fs::path dir =
      fs::temp_directory_path() / ("trukko_fuzz_prefs_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the bytes are written before
  // open() reads them.
  std::ofstream(dir / "prefs.json", std::ios::binary) << bytes;
  plat::Log log;
  log.setEcho(false);
  plat::Prefs first;
  first.open(dir.string(), &log);
  // The first open may complain about the bytes, and its log is not checked; what it saves must
  // then load silently.
  first.save();
  plat::Log again;
  again.setEcho(false);
  plat::Prefs second;
  second.open(dir.string(), &again);
  check(again.lines().empty());
  check(second.toJson() == first.toJson());
  fs::remove_all(dir);
}

void scriptFile(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  for (std::string line; std::getline(in, line);) {
    std::string error;
    auto cmd = plat::parseScriptLine(line, error);
    // Exactly one of command and error must come back, never both or neither.
    check(cmd.has_value() == error.empty());
    if (!cmd) continue;
    check(cmd->seconds >= 0 && cmd->seconds <= 3600);
    check(cmd->count >= 0 && cmd->count <= 10000000);
  }
}

void ratingFile(std::string_view bytes) {
  nlohmann::json j;
  if (!plat::parseData(std::string(bytes), "rating.json", j).empty()) return;
  std::string error;
  auto s = readRatingSettings(j, "rating.json", error);
  check(s.has_value() == error.empty());
  if (!s) return;
  // The store stays empty. The results below are dropped: the calls only have to survive extreme
  // clock values.
  plat::Prefs prefs;
  prefs.openInMemory();
  (void)mayDisplay(*s, prefs, 0, 1'800'000'000);
  (void)mayDisplay(*s, prefs, 1e9, 0);
}

}  // namespace fuzz
