#pragma once
// A small file system of a test's own: a tmpfs mounted in a private mount namespace of a
// child process, so a test can fill a disk or make a folder read-only (root may write into
// any folder, but not into a read-only file system) without touching the machine's disks.
#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

// Runs `body` in a child process that sees a fresh tmpfs of `bytes` at `dir` (created if
// missing, empty again when the child is gone). The child's test failures fail the test; where
// this machine cannot give a process its own mounts, the test is skipped, saying why.
void inSmallDisk(const std::string& dir, std::size_t bytes, const std::function<void()>& body);

// Inside `body`: makes the small disk at `dir` read-only; false if it cannot.
bool makeReadOnly(const std::string& dir);

// Inside `body`: fills the disk at `dir` with the file `dir`/filler until only `leaveFree`
// bytes (about: the disk counts in pages) or nothing is free.
void fillDisk(const std::string& dir, unsigned long long leaveFree = 0);

// The bytes still free on the disk that holds `path`.
unsigned long long freeBytes(const std::string& path);

}  // namespace testing_support
