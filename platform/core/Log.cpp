/*
 * Sends each diagnostic line to a bounded in-memory list, to stderr and to an optional file.
 * Opening a file sets its path, byte budget and disk-check counter together, and later lines spend
 * from them until the file closes; after that, lines still reach memory and stderr.
 */
#include "platform/core/Log.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>

namespace plat {

void Log::put(const std::string& line, bool warning) {
  lines_.push_back(line);
  if (lines_.size() > kKeptLines) lines_.pop_front(), ++dropped_;
  if (echo_ == LogEcho::All || (warning && echo_ == LogEcho::Warnings)) std::cerr << line << '\n';
  if (!file_.is_open()) return;
  if (line.size() + 1 > fileLeft_) {
    file_ << "(log file full: later lines are not written here)\n";
    file_.close();
    return;
  }
  if (sinceCheck_ >= kSpaceCheckBytes) {
    sinceCheck_ = 0;
    if (diskNearlyFull()) return stopFile("(log stopped: the disk is nearly full)");
  }
  if (fileLeft_ != SIZE_MAX) fileLeft_ -= line.size() + 1;
  sinceCheck_ += line.size() + 1;
  file_ << line << '\n' << std::flush;
}

bool Log::diskNearlyFull() const {
  struct statvfs fsInfo {};
  // If the free space cannot be read, writing to the file goes on.
  if (statvfs(filePath_.c_str(), &fsInfo) != 0) return false;
  return static_cast<unsigned long long>(fsInfo.f_bavail) * fsInfo.f_frsize < kDiskReserve;
}

// The line saying so goes to the file, and as a warning to memory and stderr.
void Log::stopFile(const std::string& why) {
  file_ << why << '\n' << std::flush;
  file_.close();
  // The file is already closed, so this nested put() returns before the file steps and cannot
  // reach the disk check again.
  warn(why);
}

bool Log::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

bool Log::setFile(const std::string& path) {
  file_.close();
  file_.open(path, std::ios::app);
  filePath_ = path;
  fileLeft_ = SIZE_MAX;
  sinceCheck_ = kSpaceCheckBytes;  // the first line looks at the disk
  return file_.is_open();
}

bool Log::startRunFile(const std::string& path) {
  file_.close();
  std::error_code ec;
  // The rename replaces an older ".1", so one earlier run is kept.
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".1", ec);
  file_.open(path, std::ios::trunc);
  filePath_ = path;
  fileLeft_ = kRunFileLimit;
  sinceCheck_ = kSpaceCheckBytes;
  return file_.is_open();
}

}  // namespace plat
