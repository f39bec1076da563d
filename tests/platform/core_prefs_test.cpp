#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "tests/support/SmallDisk.h"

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
                      StoredValue{"LargestFloatAsWritten", R"({"float": 3.4028235e38})", true},
                      StoredValue{"SmallestFloatAsWritten", R"({"float": -3.4028235e38})", true},
                      StoredValue{"FloatRoundingToInfinity", R"({"float": 3.4028237e38})", false},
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

namespace {

std::string fileText(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Two copies of the game on one data folder: each write applies only the keys its own copy
// changed, so the truck one parks survives the other confirming the notice, and each copy
// reads what the other stored when it writes.
TEST_F(PrefsTest, TwoCopiesKeepWhatTheOtherStored) {
  plat::Prefs a, b;
  a.open(dir.string(), &log);
  b.open(dir.string(), &log);
  a.setString("Garage", "[1]");
  b.setInt("Privacy", 1);
  EXPECT_EQ(b.getString("Garage"), "[1]");  // read afresh with its write
  a.setInt("SoundOn", 0);
  b.deleteKey("Privacy");
  plat::Prefs later;
  later.open(dir.string(), &log);
  EXPECT_EQ(later.getString("Garage"), "[1]");
  EXPECT_EQ(later.getInt("SoundOn", 1), 0);
  EXPECT_FALSE(later.hasKey("Privacy"));
  EXPECT_TRUE(log.lines().empty());
}

// A key both copies changed meets its merge with the value each read first; a key the other
// copy left as it was, or one without a merge, takes this copy's value.
TEST_F(PrefsTest, AKeyBothCopiesChangedIsMerged) {
  int merges = 0;
  auto counter = [&merges](const plat::Prefs::Value* base, const plat::Prefs::Value& ours,
                           const plat::Prefs::Value& theirs) -> plat::Prefs::Value {
    ++merges;
    const int was = base ? std::get<int>(*base) : 0;
    return std::get<int>(theirs) + std::get<int>(ours) - was;
  };
  {
    plat::Prefs first;
    first.open(dir.string(), &log);
    first.setInt("Trucks", 10);
    first.setInt("Plain", 10);
  }
  plat::Prefs a, b;
  a.open(dir.string(), &log);
  b.open(dir.string(), &log);
  a.setMerge("Trucks", counter);
  b.setMerge("Trucks", counter);
  a.setInt("Trucks", 11), a.setInt("Plain", 11);
  EXPECT_EQ(merges, 0);  // nobody else had changed it
  b.setInt("Trucks", 12), b.setInt("Plain", 12);
  EXPECT_EQ(merges, 1);
  EXPECT_EQ(b.getInt("Trucks"), 13);  // 10, one more from a, two more from b
  EXPECT_EQ(b.getInt("Plain"), 12);
  a.setInt("Trucks", a.getInt("Trucks") + 1);  // a read 11 and stored 11: 14 with b's two
  plat::Prefs later;
  later.open(dir.string(), &log);
  EXPECT_EQ(later.getInt("Trucks"), 14);
}

// Two copies saving at once, a third starting meanwhile: a reader always finds a whole file
// (each writer has its own temporary file), a start never moves a good file aside, and each
// writer's last value is stored.
TEST_F(PrefsTest, CopiesSavingAtOnceNeverShowAReaderABrokenFile) {
  plat::Prefs first;
  first.open(dir.string(), &log);
  first.setInt("Start", 1);
  constexpr int kSaves = 100;
  std::vector<pid_t> writers;
  for (const char* key : {"CopyA", "CopyB"}) {
    pid_t child = fork();
    if (child == 0) {
      plat::Prefs p;
      p.open(dir.string(), nullptr);
      for (int i = 1; i <= kSaves; ++i) p.setString(key, std::to_string(i) + std::string(500, 'x'));
      _exit(0);
    }
    writers.push_back(child);
  }
  int reads = 0, broken = 0, starts = 0;
  auto running = [&] {
    for (pid_t w : writers)
      if (waitpid(w, nullptr, WNOHANG) == 0) return true;
    return false;
  };
  while (running()) {
    ++reads;
    broken += nlohmann::json::parse(fileText(dir / "prefs.json"), nullptr, false).is_discarded();
    if (reads % 10 == 0) {
      plat::Prefs start;
      start.open(dir.string(), &log);
      ++starts;
    }
  }
  for (pid_t w : writers) waitpid(w, nullptr, 0);
  std::cout << reads << " reads and " << starts << " starts while two copies saved " << kSaves
            << " times each: " << broken << " broken\n";
  EXPECT_EQ(broken, 0);
  EXPECT_TRUE(log.lines().empty());  // no start moved the file aside
  plat::Prefs later;
  later.open(dir.string(), &log);
  EXPECT_EQ(later.getInt("Start"), 1);
  EXPECT_EQ(later.getString("CopyA").substr(0, 4), std::to_string(kSaves) + "x");
  EXPECT_EQ(later.getString("CopyB").substr(0, 4), std::to_string(kSaves) + "x");
}

// A link planted where the game writes never sends the preferences elsewhere: the temporary
// file is made new beside prefs.json, and a link standing as prefs.json is left as it is.
TEST_F(PrefsTest, APlantedLinkNeverRedirectsTheWrite) {
  const fs::path outside = dir.string() + ".outside";
  const std::string names[] = {"prefs.json.tmp", "prefs.json.tmp-" + std::to_string(::getpid())};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(outside) << "someone else's";
    fs::create_symlink(outside, dir / name);
    plat::Prefs p;
    p.open(dir.string(), &log);
    p.setInt("Privacy", 1);
    EXPECT_EQ(fileText(outside), "someone else's");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "prefs.json")));
    plat::Prefs later;
    later.open(dir.string(), &log);
    EXPECT_EQ(later.getInt("Privacy"), 1);
  }
  EXPECT_TRUE(log.lines().empty());
  fs::remove(outside);
}

TEST_F(PrefsTest, ALinkAsPrefsJsonIsLeftAloneAndSaidSo) {
  const fs::path outside = dir.string() + ".outside";
  for (bool plantedWhileRunning : {false, true}) {
    SCOPED_TRACE(plantedWhileRunning ? "planted while running" : "there at the start");
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(outside) << R"({"Privacy": {"int": 5}})";
    log.clear();
    plat::Prefs p;
    if (!plantedWhileRunning) fs::create_symlink(outside, dir / "prefs.json");
    p.open(dir.string(), &log);
    if (plantedWhileRunning) fs::create_symlink(outside, dir / "prefs.json");
    p.setInt("Privacy", 1);
    EXPECT_EQ(p.getInt("Privacy"), 1);  // held in memory
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    EXPECT_EQ(fileText(outside), R"({"Privacy": {"int": 5}})");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("(a link)"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("left alone"), std::string::npos) << log.lines()[0];
  }
  fs::remove(outside);
}

// A file broken by someone else while the game runs is kept aside, not written over.
TEST_F(PrefsTest, AFileBrokenWhileRunningIsMovedAsideBeforeTheWrite) {
  plat::Prefs p;
  p.open(dir.string(), &log);
  p.setInt("Privacy", 1);
  std::ofstream(dir / "prefs.json") << "{broken";
  p.setInt("SoundOn", 0);
  EXPECT_EQ(fileText(dir / "prefs.json.corrupt-1"), "{broken");
  plat::Prefs later;
  later.open(dir.string(), &log);
  EXPECT_EQ(later.getInt("Privacy"), 1);
  EXPECT_EQ(later.getInt("SoundOn", 1), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("stored preferences found unreadable, moved to ", 0), 0u);
}

// Files left by copies killed while writing are cleared at the next start; a planted link
// is never followed, only removed where it stands in this copy's own name.
TEST_F(PrefsTest, TemporariesOfKilledCopiesAreClearedAtTheStart) {
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json.tmp-12345") << "half a fi";
  std::ofstream(dir / "prefs.json.tmp-notes") << "not ours";
  plat::Prefs p;
  p.open(dir.string(), &log);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp-12345"));
  EXPECT_TRUE(fs::exists(dir / "prefs.json.tmp-notes"));
}

}  // namespace

namespace {

// A small disk of the test's own (tests/support/SmallDisk.h).
class PrefsOnSmallDisk : public PrefsTest {};

// With the disk full a save fails, says so once, and succeeds when the loop tries it again
// after room has come back; nothing half-written stays behind.
TEST_F(PrefsOnSmallDisk, ASaveThatFailsForSpaceIsTriedAgainWhenThereIsRoom) {
  testing_support::inSmallDisk(dir.string(), 256 << 10, [&] {
    plat::Prefs p;
    p.open(dir.string(), &log);
    p.setInt("Privacy", 1);
    testing_support::fillDisk(dir.string());
    p.setString("Garage", std::string(2000, 'x'));
    p.setInt("SoundOn", 0);
    EXPECT_TRUE(p.unsaved());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "stored preferences not saved: the disk is full; trying again when there is room");
    p.retryFailedSave(10);  // still full: still unsaved, nothing more said
    EXPECT_EQ(log.lines().size(), 1u);
    fs::remove(dir / "filler");
    p.retryFailedSave(10.5);  // within a second of the last try: not yet
    EXPECT_TRUE(p.unsaved());
    p.retryFailedSave(11);
    EXPECT_FALSE(p.unsaved());
    EXPECT_EQ(log.lines().back(), "stored preferences saved again");
    plat::Prefs later;
    later.open(dir.string(), &log);
    EXPECT_EQ(later.getString("Garage").size(), 2000u);
    EXPECT_EQ(later.getInt("SoundOn", 1), 0);
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);  // prefs.json alone
  });
}

// In a read-only folder a broken file cannot be moved aside: the log says so, the file stays
// as it was, and the run keeps its preferences in memory.
TEST_F(PrefsOnSmallDisk, ABrokenFileThatCannotBeMovedAsideIsSaidSo) {
  testing_support::inSmallDisk(dir.string(), 64 << 10, [&] {
    std::ofstream(dir / "prefs.json") << "{broken";
    ASSERT_TRUE(testing_support::makeReadOnly(dir.string()));
    plat::Prefs p;
    p.open(dir.string(), &log);
    EXPECT_EQ(p.path(), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "stored preferences unreadable and cannot be moved aside "
              "(Read-only file system): " +
                  (dir / "prefs.json").string() +
                  " is left alone; running on defaults, nothing is saved");
    EXPECT_EQ(fileText(dir / "prefs.json"), "{broken");
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt-1"));
  });
}

}  // namespace
