#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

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

struct StoredValue {
  const char* name;
  const char* file;  // prefs.json holding "Bad" and {"Good": {"int": 1}}
  bool badKept;
};

class PrefsValues : public PrefsTest, public ::testing::WithParamInterface<StoredValue> {};

// A value the game cannot hold drops its own key only; the rest of the file is kept.
TEST_P(PrefsValues, ValuesBeyondTheirTypeDropTheirKeyOnly) {
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json")
      << "{\"Bad\": " << GetParam().file << ", \"Good\": {\"int\": 1}}";
  plat::Prefs p;
  p.open(dir.string(), &log);
  EXPECT_EQ(p.hasKey("Bad"), GetParam().badKept);
  EXPECT_EQ(p.getInt("Good"), 1);
  EXPECT_EQ(log.lines().size(), GetParam().badKept ? 0u : 1u);
  if (!GetParam().badKept) {
    EXPECT_EQ(log.lines()[0], "stored preference \"Bad\" out of range, dropped");
  }
  // What was read is written back readable: the next start reads the same, silently.
  p.setInt("Good", 2);
  plat::Log again;
  again.setEcho(false);
  plat::Prefs q;
  q.open(dir.string(), &again);
  EXPECT_EQ(q.getInt("Good"), 2);
  EXPECT_EQ(q.hasKey("Bad"), GetParam().badKept);
  EXPECT_TRUE(again.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsValues,
    ::testing::Values(StoredValue{"FloatBeyondFloatRange", R"({"float": 1e39})", false},
                      StoredValue{"FloatBelowFloatRange", R"({"float": -1e39})", false},
                      StoredValue{"LargestFloat", R"({"float": 3.4028234e38})", true},
                      StoredValue{"IntAbove32Bits", R"({"int": 2147483648})", false},
                      StoredValue{"IntBelow32Bits", R"({"int": -2147483649})", false},
                      StoredValue{"IntWrapsToFive", R"({"int": 4294967301})", false},
                      StoredValue{"LargestInt", R"({"int": 2147483647})", true},
                      StoredValue{"SmallestInt", R"({"int": -2147483648})", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, TheWriterNeverStoresWhatTheReaderDrops) {
  {
    plat::Prefs p;
    p.open(dir.string(), &log);
    p.setFloat("Speed", 0.5f);
    for (float f : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
      p.setFloat("Speed", f);
    EXPECT_FLOAT_EQ(p.getFloat("Speed"), 0.5f);
    p.setString("Name", std::string("caf\xC3", 4));  // not UTF-8
  }
  EXPECT_EQ(log.lines().size(), 3u);
  plat::Prefs p;
  p.open(dir.string(), &log);
  EXPECT_FLOAT_EQ(p.getFloat("Speed"), 0.5f);
  EXPECT_TRUE(p.hasKey("Name"));
  EXPECT_EQ(log.lines().size(), 3u);  // read back without a word
}

// A "prefs.json" that is there but cannot be opened as a file is never written over.
TEST_F(PrefsTest, AFileThatCannotBeOpenedIsLeftAloneAndTheGameRunsOnDefaults) {
  for (const char* kind : {"folder", "fifo"}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = dir / "prefs.json";
    if (std::string(kind) == "folder") {
      fs::create_directories(file / "inside");
    } else {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);  // opening it for reading must not wait
    }
    log.clear();
    plat::Prefs p;
    p.open(dir.string(), &log);
    EXPECT_EQ(p.path(), "") << kind;
    p.setInt("Privacy", 1);
    EXPECT_EQ(p.getInt("Privacy"), 1) << kind;  // held in memory
    ASSERT_EQ(log.lines().size(), 1u) << kind;
    EXPECT_NE(log.lines()[0].find("stored preferences cannot be opened"), std::string::npos);
    EXPECT_EQ(fs::is_directory(file), std::string(kind) == "folder");
    EXPECT_EQ(fs::is_fifo(file), std::string(kind) == "fifo");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1) << kind;  // nothing moved aside, no temporary left
  }
}

// A folder that cannot take the file keeps nothing: the store says so (the notice tells the
// grown-up), still reads what is there, and runs in memory. Here the file the store makes to
// find out is blocked by a folder of that name, which holds for every user, root too.
TEST_F(PrefsTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSo) {
  for (bool stored : {false, true}) {
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs.json.probe" / "inside");
    if (stored) std::ofstream(dir / "prefs.json") << R"({"Privacy": {"int": 1}})";
    log.clear();
    plat::Prefs p;
    p.open(dir.string(), &log);
    EXPECT_FALSE(p.keeps()) << stored;
    EXPECT_EQ(p.getInt("Privacy"), stored ? 1 : 0);
    p.setInt("ConsentSet", 1);
    EXPECT_EQ(p.getInt("ConsentSet"), 1);  // held in memory
    ASSERT_EQ(log.lines().size(), 1u) << stored;
    EXPECT_NE(log.lines()[0].find("stored preferences cannot be written"), std::string::npos);
    EXPECT_EQ(fs::exists(dir / "prefs.json"), stored);
  }
  // A folder that can be written keeps, and the look at it leaves nothing behind: a link
  // planted where it looks is removed, its target never opened.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "target") << "keep me";
  fs::create_symlink(dir / "target", dir / "prefs.json.probe");
  plat::Prefs p;
  p.open(dir.string(), &log);
  EXPECT_TRUE(p.keeps());
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prefs.json.probe")));
  std::ifstream target(dir / "target");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "keep me");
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
  // tools/kill_test.sh runs more rounds through TRUKKO_KILL_ROUNDS.
  const char* rounds = std::getenv("TRUKKO_KILL_ROUNDS");
  const int n = rounds ? std::atoi(rounds) : 200;
  int survived = 0;
  for (int round = 0; round < n; ++round) {
    pid_t child = fork();
    if (child == 0) {
      plat::Prefs p;
      p.open(dir.string(), nullptr);
      for (int i = 0;; ++i) p.setString("filler" + std::to_string(i % 50), std::string(200, 'x'));
    }
    usleep(1000 + (round % 20) * 300);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    plat::Prefs p;
    p.open(dir.string(), &log);
    EXPECT_TRUE(p.hasKey("NrOfSessions")) << "round " << round;
    survived += p.hasKey("NrOfSessions") && log.lines().empty();
  }
  EXPECT_TRUE(log.lines().empty());
  std::cout << "kills survived: " << survived << " of " << n << "\n";
}

}  // namespace
