#include "platform/host/App.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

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

std::string fileText(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Without --log the log goes to this run's trukko.log in the data folder, and stderr only
// hears the warnings; --log - sends every line to stderr; --log FILE takes the lines instead.
TEST_F(PrepareWorld, LogGoesToTheDataFolderAndStderrGetsWarnings) {
  struct Case {
    const char* logOption;
    const char* dataFolderLog;  // what trukko.log holds afterwards (null: no file)
    const char* stderrText;
  };
  const Case cases[] = {{"", "step\nbroken\n", "broken\n"},
                        {"-", "step\nbroken\n", "step\nbroken\n"},
                        {"other.log", nullptr, "broken\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logOption);
    fs::remove_all(dir);  // a first run: the data folder does not exist yet
    plat::Options o = options(false, true);
    if (*c.logOption) o.logFile = c.logOption[0] == '-' ? "-" : (dir.string() + ".other.log");
    plat::World world;
    ASSERT_EQ(plat::prepareWorld(world, o, ""), "");
    std::ostringstream captured;
    std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
    world.log.write("step");
    world.log.warn("broken");
    std::cerr.rdbuf(old);
    EXPECT_EQ(captured.str(), c.stderrText);
    if (c.dataFolderLog)
      EXPECT_EQ(fileText(dir / "trukko.log"), c.dataFolderLog);
    else
      EXPECT_FALSE(fs::exists(dir / "trukko.log"));
    if (c.logOption[0] == 'o') {
      EXPECT_EQ(fileText(dir.string() + ".other.log"), "step\nbroken\n");
      fs::remove(dir.string() + ".other.log");
    }
  }
}

}  // namespace

namespace {

// --log FILE is kept like the data folder's log: each run starts it afresh, keeps the run
// before as FILE.1 and writes at most the run limit.
TEST_F(PrepareWorld, LogFileKeepsThePreviousRunAndItsLimit) {
  const std::string file = dir.string() + ".other.log";
  for (const char* run : {"first", "second"}) {
    plat::Options o = options(false, true);
    o.logFile = file;
    plat::World world;
    world.log.setEcho(false);
    ASSERT_EQ(plat::prepareWorld(world, o, ""), "");
    world.log.write(run);
    if (std::string(run) == "second")
      for (size_t i = 0; i < plat::Log::kRunFileLimit / 1000 + 10; ++i)
        world.log.write(std::string(999, 'x'));
  }
  EXPECT_EQ(fileText(file + ".1"), "first\n");
  EXPECT_EQ(fileText(file).rfind("second\n", 0), 0u);
  EXPECT_LE(fs::file_size(file), plat::Log::kRunFileLimit + 100);
  fs::remove(file), fs::remove(file + ".1");
}

}  // namespace
