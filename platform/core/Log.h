#pragma once
#include <cstddef>
#include <deque>
#include <fstream>
#include <string>

namespace plat {

// Which log lines also go to stderr: all of them, warnings and errors only, or none.
enum class LogEcho { All, Warnings, None };

// The diagnostic log: each line exactly as given, to an in-memory list (read by tests and the
// dump) of the last kKeptLines lines, to the log file when one is set (every line, while the
// file's limit and its disk's free space allow), and to stderr as `echo` says. A warning or error
// differs from an ordinary line only in reaching stderr under LogEcho::Warnings.
class Log {
 public:
  // An ordinary diagnostic line.
  void write(const std::string& line) { put(line, false); }
  // A warning or an error.
  void warn(const std::string& line) { put(line, true); }
  // The last kKeptLines lines, oldest first; dropped() older ones are no longer held.
  const std::deque<std::string>& lines() const { return lines_; }
  std::size_t dropped() const { return dropped_; }
  static constexpr std::size_t kKeptLines = 5000;
  bool contains(const std::string& line) const;
  // Also append every following line to `path`; returns false if it cannot be opened.
  bool setFile(const std::string& path);
  // Writes every following line to `path`, started empty for this run; the previous run's
  // file is kept beside it as `path` + ".1". A run writes at most kRunFileLimit bytes there.
  bool startRunFile(const std::string& path);
  static constexpr std::size_t kRunFileLimit = 4 << 20;
  // A log file leaves this much of its disk free for the stored preferences: when less is
  // left (looked at every kSpaceCheckBytes written) it stops, with one line saying so.
  static constexpr std::size_t kDiskReserve = 1 << 20;
  static constexpr std::size_t kSpaceCheckBytes = 16 << 10;
  void setEcho(bool toStderr) { echo_ = toStderr ? LogEcho::All : LogEcho::None; }
  void setEcho(LogEcho echo) { echo_ = echo; }
  void clear() { lines_.clear(), dropped_ = 0; }

 private:
  void put(const std::string& line, bool warning);

  std::deque<std::string> lines_;
  std::size_t dropped_ = 0;
  bool diskNearlyFull() const;
  void stopFile(const std::string& why);

  std::ofstream file_;
  std::string filePath_;
  std::size_t fileLeft_ = 0;    // bytes the file may still take (SIZE_MAX: no limit)
  std::size_t sinceCheck_ = 0;  // bytes written since the disk's free space was looked at
  LogEcho echo_ = LogEcho::All;
};

}  // namespace plat
