#include "platform/core/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Limits.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace fs = std::filesystem;

namespace plat {

namespace {
// The file holds {"key": {"int": 1}} / {"float": 0.5} / {"string": "text"}, so a float that
// happens to be whole keeps its type. A value of the right kind that the game cannot hold (a
// float beyond float range, an int beyond 32 bits) drops its key alone, named in `dropped`;
// anything else wrong makes the whole file unreadable (false).
bool parse(const std::string& text, std::map<std::string, Prefs::Value>& out,
           std::vector<std::string>& dropped) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  for (auto& [k, v] : j.items()) {
    if (!v.is_object() || v.size() != 1) return false;
    int i = 0;
    float f = 0;
    if (v.contains("int") && v["int"].is_number_integer()) {
      if (readInt(i, v["int"]).empty())
        out[k] = i;
      else
        dropped.push_back(k);
    } else if (v.contains("float") && v["float"].is_number()) {
      if (readFloat(f, v["float"]).empty())
        out[k] = f;
      else
        dropped.push_back(k);
    } else if (v.contains("string") && v["string"].is_string()) {
      out[k] = v["string"].get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

enum class ReadResult { Read, Missing, Unreadable };

// Reads the file at `path` without blocking (a FIFO or a device is not a preference file).
ReadResult readFile(const std::string& path, std::string& text, std::string& why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    why = std::strerror(errno);
    return ReadResult::Unreadable;
  }
  struct stat st {};
  ReadResult result = ReadResult::Read;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    result = ReadResult::Unreadable;
  } else if (static_cast<std::size_t>(st.st_size) > limits::kFileBytes) {
    text.assign(1, '\0');  // unparsable: moved aside like any broken file
  } else {
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = std::strerror(errno);
        result = ReadResult::Unreadable;
        break;
      }
      text.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return result;
}
}  // namespace

void Prefs::open(const std::string& dir, Log* log) {
  log_ = log;
  values_.clear();
  path_.clear();
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string path = (fs::path(dir) / "prefs.json").string();
  std::string text, why;
  switch (readFile(path, text, why)) {
    case ReadResult::Missing:  // a fresh install
      keepIfWritable(path);
      return;
    case ReadResult::Unreadable:
      // Someone else's file, or no file at all: it is left alone, and this run keeps its
      // preferences in memory only.
      if (log_)
        log_->warn("stored preferences cannot be opened (" + why + "): " + path +
                   " is left alone; running on defaults, nothing is saved");
      return;
    case ReadResult::Read:
      break;
  }
  std::map<std::string, Value> read;
  std::vector<std::string> dropped;
  if (parse(text, read, dropped)) {
    keepIfWritable(path);
    values_ = std::move(read);
    for (auto& k : dropped)
      if (log_) log_->warn("stored preference \"" + k + "\" out of range, dropped");
    return;
  }
  keepIfWritable(path);
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path + ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(path, aside, ec);
  if (log_) log_->warn("stored preferences unreadable, moved to " + aside + "; starting empty");
}

// Makes a file of its own in the folder and removes it again: a folder that cannot take it
// keeps nothing, so the store lives in memory (and the game can say so). A name that is taken,
// even by a link, is never opened: it is unlinked (the link itself) and made anew.
void Prefs::keepIfWritable(const std::string& path) {
  std::string probe = path + ".probe";
  auto make = [&] {
    return ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  };
  int fd = make();
  if (fd < 0 && errno == EEXIST && ::unlink(probe.c_str()) == 0) fd = make();
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
    path_ = path;
    return;
  }
  std::string why = std::strerror(errno);
  if (log_)
    log_->warn("stored preferences cannot be written (" + why + "): " + probe +
               "; running in memory, nothing is saved");
}

int Prefs::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return def;
}

float Prefs::getFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return def;
}

void Prefs::setInt(const std::string& key, int v) {
  values_[key] = v, changed();
}
void Prefs::setFloat(const std::string& key, float v) {
  if (!std::isfinite(v)) {  // the file could not hold it, and the next start would drop it
    if (log_) log_->warn("stored preference \"" + key + "\" not set: not a finite number");
    return;
  }
  values_[key] = v, changed();
}
void Prefs::setString(const std::string& key, const std::string& v) {
  values_[key] = v, changed();
}
void Prefs::deleteKey(const std::string& key) {
  if (values_.erase(key)) changed();
}

void Prefs::changed() {
  save();
}

nlohmann::json Prefs::toJson() const {
  nlohmann::json j = nlohmann::json::object();
  // An init-capture: the browser's compiler cannot capture a structured binding.
  for (auto& [k, v] : values_) std::visit([&j, &key = k](auto& x) { j[key] = x; }, v);
  return j;
}

bool Prefs::save() {
  if (path_.empty()) return true;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) j[k] = {{"int", *i}};
    if (auto* f = std::get_if<float>(&v)) j[k] = {{"float", *f}};
    if (auto* s = std::get_if<std::string>(&v)) j[k] = {{"string", *s}};
  }
  std::string tmp = path_ + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    if (log_) log_->warn("stored preferences not saved: cannot write " + tmp);
    return false;
  }
  // A text that is not UTF-8 is written with replacement characters rather than not at all.
  std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
    std::remove(tmp.c_str());
    if (log_) log_->warn("stored preferences not saved: write failed");
    return false;
  }
  if (onSaved) onSaved();
  return true;
}

}  // namespace plat
