#pragma once
#include <optional>
#include <string>

namespace plat {

// Every byte of the file at `path`, read at once (a stream's copy through its buffer goes a
// character at a time, which the browser's build pays for dearly); nullopt when it cannot be
// opened or read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace plat
