#include "platform/core/Log.h"

#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// What `write` put on stderr.
template <class F>
std::string stderrOf(F write) {
  std::ostringstream captured;
  std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
  write();
  std::cerr.rdbuf(old);
  return captured.str();
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(Log, EchoSendsAllLinesOnlyWarningsOrNothingToStderr) {
  struct Case {
    plat::LogEcho echo;
    const char* shown;
  };
  for (const Case& c : {Case{plat::LogEcho::All, "step\nbroken\n"},
                        Case{plat::LogEcho::Warnings, "broken\n"}, Case{plat::LogEcho::None, ""}}) {
    plat::Log log;
    log.setEcho(c.echo);
    std::string shown = stderrOf([&] {
      log.write("step");
      log.warn("broken");
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"step", "broken"}));  // kept whatever
  }
}

struct LogFile : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("trukko_log_" + std::to_string(::getpid()));
  fs::path file = dir / "trukko.log";
  LogFile() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~LogFile() override { fs::remove_all(dir); }
};

// Each run starts its file afresh and keeps only the run before it.
TEST_F(LogFile, RunFileStartsEmptyAndKeepsThePreviousRun) {
  for (const char* run : {"first", "second", "third"}) {
    plat::Log log;
    log.setEcho(false);
    ASSERT_TRUE(log.startRunFile(file.string()));
    log.write(run);
  }
  EXPECT_EQ(fileText(file), "third\n");
  EXPECT_EQ(fileText(dir / "trukko.log.1"), "second\n");
  EXPECT_FALSE(fs::exists(dir / "trukko.log.2"));
}

TEST_F(LogFile, RunFileStopsAtItsLimit) {
  plat::Log log;
  log.setEcho(false);
  ASSERT_TRUE(log.startRunFile(file.string()));
  std::string line(1023, 'x');
  for (size_t i = 0; i < plat::Log::kRunFileLimit / 1024 + 10; ++i) log.write(line);
  log.write("after");
  EXPECT_LE(fs::file_size(file), plat::Log::kRunFileLimit + 100);
  EXPECT_EQ(log.lines().back(), "after");  // the log itself keeps everything
}

}  // namespace

namespace {

// Memory holds the last lines only; the file keeps every one, and the count of the others is
// known (the dump shows it).
TEST_F(LogFile, MemoryKeepsTheLastLinesAndTheFileKeepsAll) {
  plat::Log log;
  log.setEcho(false);
  ASSERT_TRUE(log.setFile(file.string()));
  const size_t n = plat::Log::kKeptLines + 123;
  for (size_t i = 0; i < n; ++i) log.write("line " + std::to_string(i));
  EXPECT_EQ(log.lines().size(), plat::Log::kKeptLines);
  EXPECT_EQ(log.dropped(), 123u);
  EXPECT_EQ(log.lines().front(), "line 123");
  EXPECT_EQ(log.lines().back(), "line " + std::to_string(n - 1));
  EXPECT_TRUE(log.contains("line 123"));
  EXPECT_FALSE(log.contains("line 122"));
  std::istringstream text(fileText(file));
  size_t lines = 0;
  for (std::string l; std::getline(text, l);) ++lines;
  EXPECT_EQ(lines, n);
}

}  // namespace

namespace {

// The log never takes the space the stored preferences need: on a disk nearly full it stops,
// one line saying so, with a megabyte still free.
TEST_F(LogFile, TheFileStopsBeforeItsDiskIsFull) {
  testing_support::inSmallDisk(dir.string(), 3 << 20, [&] {
    plat::Log log;
    log.setEcho(false);
    ASSERT_TRUE(log.startRunFile(file.string()));
    const std::string line(999, 'x');
    for (int i = 0; i < 4000; ++i) log.write(line);  // 4 MB: more than the disk holds
    EXPECT_GE(testing_support::freeBytes(dir.string()),
              plat::Log::kDiskReserve - plat::Log::kSpaceCheckBytes);
    const std::string text = fileText(file);
    const std::string stop = "(log stopped: the disk is nearly full)\n";
    ASSERT_GE(text.size(), stop.size());
    EXPECT_EQ(text.substr(text.size() - stop.size()), stop);
    EXPECT_GT(text.size(), 1u << 20);  // it wrote while there was room
    // Said once in the log itself, which goes on keeping every line.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(),
                         "(log stopped: the disk is nearly full)"),
              1);
    EXPECT_EQ(log.lines().size(), 4001u);
  });
}

}  // namespace
