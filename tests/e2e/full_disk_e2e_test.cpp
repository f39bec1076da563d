// The game on a disk with little or no room (tests/support/SmallDisk.h): the log gives way to
// the stored preferences, and a save the full disk refused is made once there is room again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/support/RunGame.h"
#include "tests/support/SmallDisk.h"

namespace fs = std::filesystem;

namespace {

size_t parkedTrucks(const std::string& dir) {
  std::ifstream in(dir + "/prefs.json");
  nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  if (prefs.is_discarded() || !prefs.contains("Garage")) return 0;
  return nlohmann::json::parse(prefs["Garage"]["string"].get<std::string>()).size();
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// 64 KB free: the log stops at once with its one line, and the truck the showcase presents
// is parked.
TEST(FullDisk, WithLittleRoomTheLogStopsAndTheTruckIsParked) {
  const std::string dir = testing_support::freshDataDir("nearly_full_disk");
  testing_support::inSmallDisk(dir, 2 << 20, [&] {
    testing_support::fillDisk(dir, 64 << 10);
    auto run = testing_support::runGame("", dir, "--scene Final --frames 30");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.log, std::vector<std::string>{"(log stopped: the disk is nearly full)"});
    EXPECT_EQ(parkedTrucks(dir), 1u) << run.output;
  });
}

// No room at all: parking the truck fails and says so; when room comes back the game, still
// running, stores it within a second or two.
TEST(FullDisk, ASaveRefusedForSpaceIsMadeWhenRoomComesBack) {
  const std::string dir = testing_support::freshDataDir("full_disk");
  const std::string beside = dir + ".beside";  // on the machine's disk, outside the small one
  fs::create_directories(beside);
  testing_support::inSmallDisk(dir, 1 << 20, [&] {
    testing_support::fillDisk(dir);
    const std::string cmd = std::string(TRUKKO_BINARY) + " --headless --seed 1 --data-dir '" + dir +
                            "' --log - --scene Final --script - >'" + beside + "/out' 2>&1";
    FILE* game = popen(cmd.c_str(), "w");
    ASSERT_TRUE(game);
    const std::string ready = beside + "/ready.json";
    std::fprintf(game, "wait 0.5\ndump %s\n", ready.c_str());
    std::fflush(game);
    for (int i = 0; i < 3000 && !fs::exists(ready); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(ready)) << fileText(beside + "/out");
    EXPECT_EQ(parkedTrucks(dir), 0u);
    fs::remove(dir + "/filler");
    std::fputs("wait 1.5\nexpect-log stored preferences saved again\n", game);
    const int status = pclose(game);
    const std::string out = fileText(beside + "/out");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("stored preferences not saved: the disk is full; trying again when "
                       "there is room"),
              std::string::npos)
        << out;
    EXPECT_EQ(parkedTrucks(dir), 1u) << out;
  });
  fs::remove_all(beside);
}

}  // namespace
