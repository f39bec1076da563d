#pragma once
// Runs the built game headless on a script, the way a child (or CI) would drive it, and
// reads back what it logged.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
  int exitCode = -1;
  std::vector<std::string> log;  // every log line, in order
  std::string output;            // standard output and error
  bool logged(const std::string& line) const;
  // Whether the run went on to the scene `name`: it loaded (the autoplay or a final dump says
  // so) or was asked for and could not be loaded.
  bool reached(const std::string& name) const;
  // Whether `lines` appear in the log in this order (other lines may come between).
  bool loggedInOrder(const std::vector<std::string>& lines) const;
  // The first dump the script wrote to standard output (`dump -`), or null.
  nlohmann::json dump() const;
};

// A fresh, empty data folder for one test (removed when the process ends).
std::string freshDataDir(const std::string& name);

// Runs `trukko --headless --seed 1 --data-dir DIR --script tests/e2e/<script> <extra>`.
GameRun runGame(const std::string& script, const std::string& dataDir,
                const std::string& extraArgs = "");

}  // namespace testing_support
