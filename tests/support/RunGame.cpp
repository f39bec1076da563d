/*
 * Runs the game headless in a child process and gathers its console output, log lines and exit
 * status into a GameRun for tests to query. The data directory must exist beforehand; runGame
 * clears only its old log there, so saved data carries over to a second run.
 */
#include "tests/support/RunGame.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testing_support {

bool GameRun::logged(const std::string& line) const {
  return std::find(log.begin(), log.end(), line) != log.end();
}

bool GameRun::reached(const std::string& name) const {
  for (auto& l : log)
    if (l.rfind("scene \"" + name + "\"", 0) == 0 || l == "autoplay: " + name) return true;
  return output.find("\"scene\":\"" + name + "\"") != std::string::npos ||
         output.find("\"scene\": \"" + name + "\"") != std::string::npos;
}

// Each search resumes just past the previous match: other lines may lie between, and a line listed
// twice must be logged twice.
bool GameRun::loggedInOrder(const std::vector<std::string>& lines) const {
  auto at = log.begin();
  for (auto& l : lines) {
    at = std::find(at, log.end(), l);
    if (at == log.end()) return false;
    ++at;
  }
  return true;
}

nlohmann::json GameRun::dump() const {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"", 0) == 0) return nlohmann::json::parse(line, nullptr, false);
  return nullptr;
}

std::string freshDataDir(const std::string& name) {
  // The process id keeps test processes running at once out of each other's directories.
  fs::path dir = fs::temp_directory_path() / ("trukko_e2e_" + std::to_string(::getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

GameRun runGame(const std::string& script, const std::string& dataDir,
                const std::string& extraArgs) {
  GameRun run;
  std::string logFile = dataDir + "/run.log";
  fs::remove(logFile);
  std::string cmd = std::string(TRUKKO_BINARY) + " --headless --seed 1 --data-dir '" + dataDir +
                    "' --log '" + logFile + "'";
  if (!script.empty()) cmd += " --script '" TRUKKO_SOURCE_DIR "/tests/e2e/" + script + "'";
  cmd += " " + extraArgs + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  while (fgets(buf.data(), buf.size(), pipe)) run.output += buf.data();
  // Waits for the child to end, so the log is read only afterwards.
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(logFile);
  for (std::string line; std::getline(in, line);) run.log.push_back(line);
  return run;
}

}  // namespace testing_support
