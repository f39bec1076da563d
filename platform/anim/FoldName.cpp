/*
 * Drops separators and lower-cases the rest; the unsigned char cast keeps negative chars valid for
 * tolower.
 */
#include "platform/anim/FoldName.h"

#include <cctype>

namespace plat {

std::string foldName(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '-' && c != '_' && c != ' ')
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace plat
