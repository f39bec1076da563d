/*
 * Turns free text into a test name; an underscore waits for the next letter or digit, so none
 * leads or trails.
 */
#include "tests/support/CaseName.h"

#include <cctype>

namespace testing_support {

std::string identifier(std::string_view words) {
  std::string out;
  bool gap = false;
  for (unsigned char ch : words) {
    if (std::isalnum(ch)) {
      if (gap && !out.empty()) out += '_';
      out += static_cast<char>(ch);
      gap = false;
    } else {
      gap = true;
    }
  }
  return out.empty() ? "unnamed" : out;
}

}  // namespace testing_support
