#include "platform/core/Log.h"

#include <algorithm>
#include <iostream>

namespace plat {

void Log::write(const std::string& line) {
  lines_.push_back(line);
  if (echo_) std::cerr << line << '\n';
  if (file_.is_open()) file_ << line << '\n' << std::flush;
}

bool Log::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

bool Log::setFile(const std::string& path) {
  file_.open(path, std::ios::app);
  return file_.is_open();
}

}  // namespace plat
