#pragma once
#include <string>

namespace plat {

// Writes every byte of `bytes` to the open file `fd`, retrying short writes; 0 or the error
// number of the write that failed (ENOSPC: the disk is full).
int writeAll(int fd, const std::string& bytes);
// Creates or empties the file at `path`, writes `bytes` and closes it, checking every step:
// "" or why it failed (the system's words, "No space left on device"). A write that fails only when
// the file is closed (a full disk, /dev/full) is a failure too.
std::string writeFile(const std::string& path, const std::string& bytes);

}  // namespace plat
