// What a script writes (a dump, a screenshot) either lands where it was asked or the script
// stops at that line saying why: a full disk never passes for success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RunGame.h"

namespace fs = std::filesystem;

namespace {

struct ScriptOutput {
  const char* name;
  const char* line;     // the script's second line, after "wait 0.2"
  const char* error;    // what the game says about it
  const char* logLine;  // and logs (or "")
};

class ScriptOutputs : public ::testing::TestWithParam<ScriptOutput> {};

TEST_P(ScriptOutputs, FailAtTheirLineSayingWhatHappened) {
  const ScriptOutput& c = GetParam();
  const std::string dir = testing_support::freshDataDir(std::string("outputs_") + c.name);
  const std::string script = dir + "/outputs.script";
  std::ofstream(script) << "wait 0.2\n" << c.line << "\nwait 0.2\n";
  const fs::path before = fs::current_path();
  fs::current_path(dir);  // where a file named "-" would land
  auto run = testing_support::runGame("", dir, "--script '" + script + "'");
  fs::current_path(before);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("script " + script + ": line 2: " + c.error), std::string::npos)
      << run.output;
  if (*c.logLine) {
    EXPECT_TRUE(run.logged(c.logLine)) << run.output;
  }
  EXPECT_FALSE(fs::exists(fs::path(dir) / "-"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptOutputs,
    ::testing::Values(
        ScriptOutput{"DumpToAFullDisk", "dump /dev/full",
                     "dump not written: /dev/full: No space left on device", ""},
        ScriptOutput{"ScreenshotToAFullDisk", "screenshot /dev/full",
                     "screenshot not saved: /dev/full",
                     "screenshot failed: cannot write /dev/full (No space left on device)"},
        ScriptOutput{"ScreenshotToStandardOutput", "screenshot -",
                     "screenshot takes a file name, not - (./- names a file called -)", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
