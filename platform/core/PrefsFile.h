#pragma once
#include <string>

namespace plat {

// The file side of the stored preferences: "prefs.json" in a data folder that more than one
// copy of the game may use at once (a double tap on the launcher, a second browser tab).

// An exclusive lock on a folder while it lives: the copies of the game sharing a data folder
// read, move aside and replace their file in turn. Where the folder cannot be locked (no such
// lock on that file system, or the browser, whose files are the page's own) it is used
// unlocked.
class FolderLock {
 public:
  explicit FolderLock(const std::string& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // The open folder (to make a rename in it lasting), or -1.
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

enum class ReadResult { Read, Missing, Unreadable };

// Reads the regular file at `path` into `text`, never through a link and without blocking (a
// link, a FIFO or a device is not a preference file: Unreadable, with why in `why`). A file
// beyond the largest data file reads as unparsable text.
ReadResult readPrefsFile(const std::string& path, std::string& text, std::string& why);

// Replaces the file at `path` with `text`: writes a temporary file of this process's own beside
// it (created new and exclusive, never through a link), makes it lasting and renames it over
// `path`, so a reader sees the old or the new file whole. Call it holding the FolderLock.
// Returns "" or why it failed, with the error number in `err` (ENOSPC: the disk is full).
std::string replaceFile(const std::string& path, const std::string& text, int dirFd, int& err);

// Removes the temporary files of copies that died while writing. Call it holding the
// FolderLock: nobody writes then.
void removeLeftoverTemporaries(const std::string& path);

// Whether a file can be made beside `path`: makes one of its own ("`path`.probe") and removes
// it at once. A name that is taken, even by a link, is never opened: it is unlinked (the link
// itself) and made anew. Returns "" or why it cannot. Call it holding the FolderLock.
std::string cannotWriteBeside(const std::string& path);

// Renames `path` to the first free `path`.corrupt-N; returns the new name, or "" with why.
std::string moveAside(const std::string& path, std::string& why);

}  // namespace plat
