/*
 * Forks a child that mounts a size-limited tmpfs in a mount namespace of its own and runs the test
 * body there, then turns the child's exit status into a pass, a failure or a skip in the parent.
 * makeReadOnly and fillDisk change that mount, so they belong inside the body; fillDisk follows
 * its progress through freeBytes.
 */
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace testing_support {

namespace {
// Exit codes of the child besides 0 (passed) and 1 (a test failure).
constexpr int kCannotMount = 77;

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  // The flush pushes the text out before the stream is tested, so a write the kernel refuses gives
  // false.
  return static_cast<bool>(out << text << std::flush);
}

// Gives this process mounts of its own: as root a mount namespace is enough; otherwise a user
// namespace in which this user is root makes one.
bool privateMounts() {
  if (::geteuid() == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
  } else {
    // Read before unshare: in the new user namespace the ids are unmapped until the maps below are
    // written.
    const unsigned uid = ::getuid(), gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // Without root, the kernel accepts a gid_map only once setgroups is denied.
    writeText("/proc/self/setgroups", "deny");
    if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  // Nothing mounted here reaches the rest of the machine.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
}  // namespace

void inSmallDisk(const std::string& dir, std::size_t bytes, const std::function<void()>& body) {
  fs::create_directories(dir);
  pid_t child = ::fork();
  if (child == 0) {
    const std::string size = "size=" + std::to_string(bytes);
    if (!privateMounts() || ::mount("tmpfs", dir.c_str(), "tmpfs", 0, size.c_str()) != 0)
      ::_exit(kCannotMount);
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child died (signal " << WTERMSIG(status) << ")";
  if (WEXITSTATUS(status) == kCannotMount)
    GTEST_SKIP() << "this machine gives a process no mounts of its own (no mount namespace)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are printed above";
}

bool makeReadOnly(const std::string& dir) {
  return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void fillDisk(const std::string& dir, unsigned long long leaveFree) {
  int fd = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'x');
  // Writes blocks of 4096, so it can end below the target: with leaveFree 10000 and 12288 free,
  // one more block leaves 8192.
  while (freeBytes(dir) > leaveFree && ::write(fd, block.data(), block.size()) > 0) {
  }
  // For a full disk, single bytes use up what is left until a write is refused.
  while (leaveFree == 0 && ::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

unsigned long long freeBytes(const std::string& path) {
  struct statvfs s {};
  // A failed query counts as nothing free, which also ends the first loop of fillDisk.
  if (::statvfs(path.c_str(), &s) != 0) return 0;
  return static_cast<unsigned long long>(s.f_bavail) * s.f_frsize;
}

}  // namespace testing_support
