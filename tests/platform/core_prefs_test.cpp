#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("trukko_prefs_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    log.setEcho(false);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  plat::Log log;
};

TEST_F(PrefsTest, ValuesSurviveAReopenWithTheirTypes) {
  {
    plat::Prefs p;
    p.open(dir.string(), &log);
    EXPECT_FALSE(p.hasKey("Privacy"));
    EXPECT_EQ(p.getInt("Privacy"), 0);
    p.setInt("Privacy", 1);
    p.setFloat("TimeSinceStart", 2.0f);  // whole, but still a float
    p.setString("TimeSinceOpen", "638000000000");
  }
  plat::Prefs p;
  p.open(dir.string(), &log);
  EXPECT_EQ(p.getInt("Privacy"), 1);
  EXPECT_FLOAT_EQ(p.getFloat("TimeSinceStart"), 2.0f);
  EXPECT_EQ(p.getString("TimeSinceOpen"), "638000000000");
  EXPECT_EQ(p.getInt("TimeSinceStart", 7), 7);  // a float is not read as an int
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheGameStartsEmpty) {
  fs::create_directories(dir);
  for (const char* text : {"{not json", "[1, 2]", R"({"Privacy": {"int": "one"}})"}) {
    std::ofstream(dir / "prefs.json") << text;
    plat::Prefs p;
    p.open(dir.string(), &log);
    EXPECT_FALSE(p.hasKey("Privacy")) << text;
  }
  int aside = 0;
  for (auto& e : fs::directory_iterator(dir))
    aside += e.path().filename().string().find(".corrupt-") != std::string::npos;
  EXPECT_EQ(aside, 3);
  EXPECT_EQ(log.lines().size(), 3u);
}

// The browser build copies the data folder after each write: every change that reached the
// file is announced once, and a write that failed is not.
TEST_F(PrefsTest, EveryWrittenChangeIsAnnouncedOnce) {
  plat::Prefs p;
  p.open(dir.string(), &log);
  int saved = 0;
  p.onSaved = [&] { ++saved; };
  p.setInt("Privacy", 1);
  p.setString("Name", "x");
  p.deleteKey("Name");
  p.deleteKey("Missing");  // nothing changed, nothing written
  EXPECT_EQ(saved, 3);
  fs::remove_all(dir);  // the next write fails
  p.setInt("Privacy", 2);
  EXPECT_EQ(saved, 3);
  EXPECT_EQ(log.lines().size(), 1u);
}

// A writer killed at any moment leaves the old or the new content, never a broken file.
TEST_F(PrefsTest, KilledWriterNeverLeavesABrokenFile) {
  {
    plat::Prefs p;
    p.open(dir.string(), &log);
    p.setInt("NrOfSessions", 0);
  }
  for (int round = 0; round < 20; ++round) {
    pid_t child = fork();
    if (child == 0) {
      plat::Prefs p;
      p.open(dir.string(), nullptr);
      for (int i = 0;; ++i) p.setString("filler" + std::to_string(i % 50), std::string(200, 'x'));
    }
    usleep(2000 + round * 300);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    plat::Prefs p;
    p.open(dir.string(), &log);
    EXPECT_TRUE(p.hasKey("NrOfSessions")) << "round " << round;
  }
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
