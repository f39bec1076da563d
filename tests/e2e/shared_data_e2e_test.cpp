// Copies of the game at once on one data folder (a double tap on the launcher, a second
// browser tab): what one stores, the others keep, and no start takes a good file for a
// broken one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/RunGame.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json storedPrefs(const std::string& dir) {
  std::ifstream in(dir + "/prefs.json");
  return nlohmann::json::parse(in, nullptr, false);
}

size_t parkedTrucks(const nlohmann::json& prefs) {
  if (!prefs.contains("Garage")) return 0;
  return nlohmann::json::parse(prefs["Garage"]["string"].get<std::string>()).size();
}

std::string game(const std::string& dir, const std::string& log, const std::string& args) {
  return std::string(TRUKKO_BINARY) + " --headless --seed 1 --data-dir '" + dir + "' --log '" +
         dir + "/" + log + "' " + args;
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// One copy shows the notice; meanwhile another presents a truck in the showcase and parks it;
// then the grown-up confirms the notice in the first copy. Both answers stay.
TEST(SharedDataFolder, TheNoticeConfirmedInOneCopyKeepsTheTruckTheOtherParked) {
  const std::string dir = testing_support::freshDataDir("two_copies_notice");
  FILE* first =
      popen((game(dir, "first.log", "--script -") + " >'" + dir + "/first.out' 2>&1").c_str(), "w");
  ASSERT_TRUE(first);
  const std::string ready = dir + "/first-ready.json";
  std::fprintf(first, "wait 0.5\nexpect-active privacyPanel\ndump %s\n", ready.c_str());
  std::fflush(first);
  for (int i = 0; i < 3000 && !fs::exists(ready); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(ready)) << fileText(dir + "/first.out");

  auto second = testing_support::runGame("", dir, "--scene Final --frames 30");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(parkedTrucks(storedPrefs(dir)), 1u);

  std::fputs("tap @privacyOk\nwait 0.5\nexpect-inactive privacyPanel\n", first);
  const int status = pclose(first);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileText(dir + "/first.out");
  const nlohmann::json prefs = storedPrefs(dir);
  EXPECT_EQ(prefs["Privacy"]["int"], 1);
  EXPECT_EQ(parkedTrucks(prefs), 1u);
}

// Seven copies start at once, each reading the stored preferences and parking a truck in the
// showcase, twice over: every truck is kept, no good file is moved aside, nothing fails.
TEST(SharedDataFolder, CopiesStartingAndParkingAtOnceLoseNoTruck) {
  const std::string dir = testing_support::freshDataDir("many_copies");
  constexpr int kCopies = 7, kRounds = 2;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<FILE*> copies;
    for (int n = 0; n < kCopies; ++n) {
      const std::string log = "copy" + std::to_string(round) + "_" + std::to_string(n) + ".log";
      copies.push_back(popen((game(dir, log, "--scene Final --frames 30") + " 2>&1").c_str(), "r"));
      ASSERT_TRUE(copies.back());
    }
    for (FILE* copy : copies) {
      std::string output;
      for (int c; (c = std::fgetc(copy)) != EOF;) output += static_cast<char>(c);
      const int status = pclose(copy);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    }
  }
  EXPECT_EQ(parkedTrucks(storedPrefs(dir)), static_cast<size_t>(kCopies * kRounds));
  for (auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    if (name.find(".log") == std::string::npos) continue;
    const std::string log = fileText(e.path());
    EXPECT_EQ(log.find("stored preferences"), std::string::npos) << name << ":\n" << log;
  }
}

}  // namespace
