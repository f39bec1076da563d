#include "platform/host/App.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/core/World.h"
#include "platform/host/Options.h"

namespace fs = std::filesystem;

namespace {

struct PrepareWorld : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("trukko_app_" + std::to_string(::getpid()));
  PrepareWorld() { fs::remove_all(dir); }
  ~PrepareWorld() override { fs::remove_all(dir); }
  plat::Options options(bool autoplay, bool dataDir) {
    plat::Options o;
    o.assetDir = TRUKKO_SOURCE_DIR "/assets";
    o.autoplay = autoplay;
    if (dataDir) o.dataDir = dir.string();
    return o;
  }
};

// The demo presses the grown-ups' check: without a data folder of its own it must not store
// that in the player's.
TEST_F(PrepareWorld, AutoplayKeepsItsPreferencesInMemoryWithoutADataFolder) {
  plat::World world;
  world.log.setEcho(false);
  ASSERT_EQ(plat::prepareWorld(world, options(true, false), ""), "");
  EXPECT_EQ(world.prefs.path(), "");
  world.prefs.setInt("Privacy", 1);
  EXPECT_EQ(world.prefs.getInt("Privacy"), 1);
}

TEST_F(PrepareWorld, AutoplayWithADataFolderKeepsItsPreferencesThere) {
  plat::World world;
  world.log.setEcho(false);
  ASSERT_EQ(plat::prepareWorld(world, options(true, true), ""), "");
  world.prefs.setInt("Privacy", 1);
  EXPECT_TRUE(fs::exists(dir / "prefs.json"));
}

}  // namespace
