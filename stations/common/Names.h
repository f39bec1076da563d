#pragma once
#include <string>

// Repeated scene objects are named by a prefix and a number from 1; a part's outline is the
// part's name followed by "a".
namespace station {

// "part" and 3 give "part3".
inline std::string numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}
// "part3" gives "part3a".
inline std::string outlineOf(const std::string& part) {
  return part + "a";
}

}  // namespace station
