/*
 * Gives the current moment as local seconds and turns stored text back into such a number.
 */
#include "ads/LocalClock.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

long long localNow() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // With an offset of 7200, the UTC second 1000 becomes 8200.
  return static_cast<long long>(t) + local.tm_gmtoff;
}

std::optional<long long> parseLocalTime(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return v;
}
