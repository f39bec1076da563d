/*
 * Writes a string to a file with the POSIX calls, reading errno before a later call can change it.
 */
#include "platform/core/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

int writeAll(int fd, const std::string& bytes) {
  const char* at = bytes.data();
  for (std::size_t left = bytes.size(); left > 0;) {
    ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno, so EIO stands in and ends a loop that might never finish.
    if (n <= 0) return n < 0 ? errno : EIO;
    at += n, left -= static_cast<std::size_t>(n);
  }
  return 0;
}

std::string writeFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  int err = writeAll(fd, bytes);
  // Closes even after a failed write, whose error is kept over close's own.
  if (::close(fd) != 0 && err == 0) err = errno;
  return err == 0 ? "" : std::strerror(err);
}

}  // namespace plat
