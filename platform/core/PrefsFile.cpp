/*
 * Does the disk work for a preference file that several processes may share: locking its folder,
 * reading it, replacing it, and clearing or setting aside files next to it. The other functions
 * take no lock themselves, so the caller keeps a FolderLock alive across the whole sequence and
 * hands its descriptor to replaceFile. Working names are the file's path plus a suffix, which
 * keeps them in the same folder, where a rename can swap them in. Failures come back as text or a
 * result code.
 */
#include "platform/core/PrefsFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/FileWrite.h"
#include "platform/core/Limits.h"

namespace fs = std::filesystem;

namespace plat {

namespace {
// Each process writes its own temporary file: "prefs.json.tmp-<process id>".
const char* const kTemporary = ".tmp-";

std::string why(int err) {
  // Opening a link with O_NOFOLLOW fails with ELOOP, whose system text would speak of too many
  // levels of links.
  if (err == ELOOP) return "a link";
  return std::strerror(err);
}
}  // namespace

FolderLock::FolderLock(const std::string& dir) {
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifndef __EMSCRIPTEN__  // a browser page's files are its own memory: no other copy shares them
  if (fd_ < 0) return;
  // Blocks until the other holder closes its descriptor. A signal (EINTR) restarts the wait; any
  // other error ends it with the folder unlocked but fd_ still open.
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
#endif
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

ReadResult readPrefsFile(const std::string& path, std::string& text, std::string& reason) {
  // O_NONBLOCK keeps a FIFO without a writer from hanging the open. The kind is then checked on
  // the descriptor, so it is the opened file that is judged.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    reason = why(errno);
    return ReadResult::Unreadable;
  }
  struct stat st {};
  ReadResult result = ReadResult::Read;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = "not a regular file";
    result = ReadResult::Unreadable;
  } else if (static_cast<std::size_t>(st.st_size) > limits::kFileBytes) {
    text.assign(1, '\0');  // unparsable: moved aside like any broken file
  } else {
    char buf[65536];
    // One read may return less than asked, so only 0 means the end. Text is appended, so the
    // caller passes an empty string.
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        reason = why(errno);
        result = ReadResult::Unreadable;
        break;
      }
      text.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return result;
}

std::string replaceFile(const std::string& path, const std::string& text, int dirFd, int& err) {
  const std::string tmp = path + kTemporary + std::to_string(::getpid());
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(tmp.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Left by a killed process with the same number, or planted: the name is this process's
    // own under the lock, so it is removed (a link itself, never what it points to) and made anew.
    ::unlink(tmp.c_str());
    fd = ::open(tmp.c_str(), flags, 0644);
  }
  if (fd < 0) {
    // Copied at once, because building the message may change errno.
    err = errno;
    return "cannot create " + tmp + ": " + why(err);
  }
  err = writeAll(fd, text);
  // The data must reach the disk before the rename, or a power cut could leave the final name on
  // an incomplete file. Each step keeps the first error, and close runs whatever happened before.
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    return why(err);
  }
  if (dirFd >= 0) ::fsync(dirFd);  // the rename itself survives a power cut
  return "";
}

void removeLeftoverTemporaries(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + kTemporary;
  std::error_code ec;
  for (auto it = fs::directory_iterator(file.parent_path(), ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only the prefix followed by digits matches: "prefs.json.tmp-4321" goes, "prefs.json.tmp-"
    // and "prefs.json.tmp-old" stay.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) continue;
    if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
    std::error_code kindError;
    // is_regular_file follows links, so a link to a file needs the second test to be spared.
    if (it->is_regular_file(kindError) && !it->is_symlink(kindError)) fs::remove(it->path(), ec);
  }
}

std::string cannotWriteBeside(const std::string& path) {
  std::string probe = path + ".probe";
  auto make = [&] {
    return ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  };
  int fd = make();
  if (fd < 0 && errno == EEXIST && ::unlink(probe.c_str()) == 0) fd = make();
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return "";
}

std::string moveAside(const std::string& path, std::string& reason) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    // symlink_status also sees a dangling link as taken; rename would replace it. With -1 and -2
    // present, the file becomes -3.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
      reason = why(errno);
      return "";
    }
    return aside;
  }
}

}  // namespace plat
