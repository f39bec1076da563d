#pragma once
#include <fstream>
#include <string>
#include <vector>

namespace plat {

// The diagnostic log: each line exactly as given, to stderr, to an in-memory list (read by
// tests and the dump) and, when a file is set, appended to that file.
class Log {
 public:
  void write(const std::string& line);
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& line) const;
  // Also append every following line to `path`; returns false if it cannot be opened.
  bool setFile(const std::string& path);
  void setEcho(bool toStderr) { echo_ = toStderr; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  std::ofstream file_;
  bool echo_ = true;
};

}  // namespace plat
