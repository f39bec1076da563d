// A truck in progress is never lost: the back key, a killed game and a broken stored value,
// each played through the input as a child and a parent would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/support/RunGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::freshDataDir;
using testing_support::GameRun;
using testing_support::runGame;

// A data folder whose notice is confirmed, with `truck` stored as the truck in progress
// (nothing stored when empty).
std::string dataDirWith(const std::string& name, const std::string& truck) {
  std::string dir = freshDataDir(name);
  nlohmann::json prefs = {{"Privacy", {{"int", 1}}}};
  if (!truck.empty()) prefs["TruckInProgress"] = {{"string", truck}};
  std::ofstream(dir + "/prefs.json") << prefs.dump();
  return dir;
}

nlohmann::json storedPrefs(const std::string& dir) {
  std::ifstream in(dir + "/prefs.json");
  return nlohmann::json::parse(in, nullptr, false);
}

std::string spriteImage(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o.value("name", "") == name && o.contains("sprite")) return o["sprite"].value("image", "");
  return "";
}

const char kNewTruck[] = "truck in progress: the stored truck cannot be read; a new truck begins";
const char kNoStation[] =
    "truck in progress: the stored truck names no station; a new truck begins";

TEST(TruckInProgress, PlayContinuesTheStoredTruckAtItsStationOrStartsANewOne) {
  struct Case {
    const char* name;
    const char* stored;  // "" = an old preference file without the key
    const char* scene;   // where Play leads
    int bodycolor;
    const char* logLine;  // "" = none expected
  } cases[] = {
      {"no_key", "", "TruckSide", 0, ""},
      {"at_decor", R"({"station":"Decor","body":3,"window":0,"sticker":0,"rim":0,"tanker":0})",
       "Decor", 3, "truck in progress: continued at Decor"},
      {"at_engine", R"({"station":"Engine","body":0,"window":0,"sticker":0,"rim":0,"tanker":0})",
       "Engine", 0, "truck in progress: continued at Engine"},
      {"not_json", "{\"station\":\"Paint\",", "TruckSide", 0, kNewTruck},
      {"a_list", "[1, 2, 3]", "TruckSide", 0, kNewTruck},
      {"choice_out_of_range",
       R"({"station":"Decor","body":-4,"window":0,"sticker":0,"rim":0,"tanker":0})", "TruckSide", 0,
       kNewTruck},
      {"unknown_station",
       R"({"station":"Moon","body":2,"window":0,"sticker":0,"rim":0,"tanker":0})", "TruckSide", 0,
       kNoStation},
      {"showcase_is_no_station",
       R"({"station":"Final","body":2,"window":1,"sticker":1,"rim":1,"tanker":1})", "TruckSide", 0,
       kNoStation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = dataDirWith(std::string("play_") + c.name, c.stored);
    GameRun run = runGame("title_play.script", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
    nlohmann::json dump = run.dump();
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], c.scene);
    EXPECT_EQ(dump["state"]["GameManager.truck_bodycolor"], c.bodycolor);
    if (*c.logLine) {
      EXPECT_TRUE(run.logged(c.logLine));
    }
    if (!*c.stored) {
      for (const auto& line : run.log) EXPECT_EQ(line.rfind("truck in progress", 0), line.npos);
    }
    // The station started is the truck in progress now, whatever was stored before.
    nlohmann::json stored = nlohmann::json::parse(
        storedPrefs(dir)["TruckInProgress"].value("string", ""), nullptr, false);
    EXPECT_EQ(stored.value("station", ""), c.scene);
  }
}

TEST(TruckInProgress, TheDecorationStationContinuesWithTheColourPainted) {
  auto dir = dataDirWith(
      "decor_colour", R"({"station":"Decor","body":2,"window":0,"sticker":0,"rim":0,"tanker":0})");
  GameRun run = runGame("title_play.script", dir);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_EQ(spriteImage(run.dump(), "colortruck"), "6 Paint/truck2");
}

TEST(TruckInProgress, BackInAStationThenPlayContinuesThere) {
  for (const char* station : {"Engine", "Paint"}) {
    SCOPED_TRACE(station);
    auto dir = dataDirWith(std::string("back_") + station, "");
    GameRun run = runGame("station_back_then_play.script", dir, std::string("--scene ") + station);
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
    EXPECT_EQ(run.dump()["scene"], station);
  }
}

TEST(TruckInProgress, TheShowcaseEndsIt) {
  auto dir = dataDirWith(
      "showcase", R"({"station":"Decor","body":2,"window":1,"sticker":1,"rim":1,"tanker":1})");
  GameRun run = runGame("wait_and_dump.script", dir, "--scene Final");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_FALSE(storedPrefs(dir).contains("TruckInProgress"));
}

// Runs the game on a script read from a pipe, plays it with the autoplay for `seconds`,
// dumps the state into `dumpFile` and then waits for more input, mid-station, until killed.
pid_t startAndPlayFor(const std::string& dir, int seconds, const std::string& dumpFile) {
  int in[2];
  if (pipe(in) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    close(in[1]);
    const std::string data = dir, log = dir + "/killed.log";
    execl(TRUKKO_BINARY, TRUKKO_BINARY, "--headless", "--autoplay", "--seed", "1", "--data-dir",
          data.c_str(), "--log", log.c_str(), "--script", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  const std::string script = "wait " + std::to_string(seconds) + "\ndump " + dumpFile + "\n";
  (void)!write(in[1], script.data(), script.size());
  // The write end stays open: the game waits for the next line until it is killed. It is
  // closed with this test process.
  return pid;
}

TEST(TruckInProgress, AGameKilledMidStationContinuesThereOnTheNextLaunch) {
  auto dir = dataDirWith("killed", "");
  const std::string dumpFile = dir + "/before_the_kill.json";
  pid_t pid = startAndPlayFor(dir, 150, dumpFile);
  ASSERT_GT(pid, 0);
  for (int i = 0; i < 600 && !fs::exists(dumpFile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the dump is written whole
  ASSERT_EQ(kill(pid, SIGKILL), 0);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::ifstream in(dumpFile);
  nlohmann::json before = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(before.is_object());
  const std::string station = before["scene"];
  ASSERT_NE(station, "TruckSide") << "the autoplay should be past the chassis by now";
  ASSERT_NE(station, "Main");
  ASSERT_NE(station, "Final") << "the autoplay should still be building the first truck";

  GameRun run = runGame("title_play.script", dir);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  EXPECT_EQ(run.dump()["scene"], station);
  EXPECT_TRUE(run.logged("truck in progress: continued at " + station));
}

}  // namespace
