#include "platform/core/Prefs.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/PrefsFile.h"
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

std::string serialize(const std::map<std::string, Prefs::Value>& values) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values) {
    if (auto* i = std::get_if<int>(&v)) j[k] = {{"int", *i}};
    if (auto* f = std::get_if<float>(&v)) j[k] = {{"float", *f}};
    if (auto* s = std::get_if<std::string>(&v)) j[k] = {{"string", *s}};
  }
  // A text that is not UTF-8 is written with replacement characters rather than not at all.
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

const Prefs::Value* find(const std::map<std::string, Prefs::Value>& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? nullptr : &it->second;
}
}  // namespace

void Prefs::open(const std::string& dir, Log* log) {
  log_ = log;
  openInMemory();
  lastWarning_.clear();
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string path = (fs::path(dir) / "prefs.json").string();
  // Under the lock no other copy is half way through replacing the file.
  FolderLock lock(dir);
  removeLeftoverTemporaries(path);
  std::string text, why;
  switch (readPrefsFile(path, text, why)) {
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
    values_ = stored_ = std::move(read);
    for (auto& k : dropped)
      if (log_) log_->warn("stored preference \"" + k + "\" out of range, dropped");
    return;
  }
  std::string aside = moveAside(path, why);
  if (aside.empty()) {  // a read-only folder: the broken file stays, and nothing replaces it
    if (log_)
      log_->warn("stored preferences unreadable and cannot be moved aside (" + why + "): " + path +
                 " is left alone; running on defaults, nothing is saved");
    return;
  }
  keepIfWritable(path);
  if (log_) log_->warn("stored preferences unreadable, moved to " + aside + "; starting empty");
}

// A folder that cannot take a file keeps nothing: the store lives in memory (and the game can
// say so).
void Prefs::keepIfWritable(const std::string& path) {
  std::string why = cannotWriteBeside(path);
  if (why.empty()) {
    path_ = path;
    return;
  }
  if (log_)
    log_->warn("stored preferences cannot be written (" + why + "): " + path +
               ": running in memory, nothing is saved");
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
  values_[key] = v, changed(key);
}
void Prefs::setFloat(const std::string& key, float v) {
  if (!std::isfinite(v)) {  // the file could not hold it, and the next start would drop it
    if (log_) log_->warn("stored preference \"" + key + "\" not set: not a finite number");
    return;
  }
  values_[key] = v, changed(key);
}
void Prefs::setString(const std::string& key, const std::string& v) {
  values_[key] = v, changed(key);
}
void Prefs::deleteKey(const std::string& key) {
  if (values_.erase(key)) changed(key);
}

void Prefs::changed(const std::string& key) {
  changed_.insert(key);
  save();
}

nlohmann::json Prefs::toJson() const {
  nlohmann::json j = nlohmann::json::object();
  // An init-capture: the browser's compiler cannot capture a structured binding.
  for (auto& [k, v] : values_) std::visit([&j, &key = k](auto& x) { j[key] = x; }, v);
  return j;
}

std::map<std::string, Prefs::Value> Prefs::mergedWith(std::map<std::string, Value> disk) const {
  for (const std::string& key : changed_) {
    const Value* ours = find(values_, key);
    if (!ours) {
      disk.erase(key);
      continue;
    }
    const Value* base = find(stored_, key);
    const Value* theirs = find(disk, key);
    const bool theyChangedIt = theirs && !(base && *base == *theirs);
    auto merge = merges_.find(key);
    disk[key] =
        theyChangedIt && merge != merges_.end() ? merge->second(base, *ours, *theirs) : *ours;
  }
  return disk;
}

bool Prefs::write(std::string& why, int& err) {
  const std::string dir = fs::path(path_).parent_path().string();
  FolderLock lock(dir);
  std::map<std::string, Value> next = values_;  // no file (or a broken one): all of ours
  std::string text;
  switch (readPrefsFile(path_, text, why)) {
    case ReadResult::Unreadable:  // a link or someone else's file now stands there
      why = path_ + " cannot be opened (" + why + ") and is left alone";
      err = 0;
      return false;
    case ReadResult::Missing:
      break;
    case ReadResult::Read: {
      std::map<std::string, Value> disk;
      std::vector<std::string> dropped;
      if (parse(text, disk, dropped)) {
        next = mergedWith(std::move(disk));
      } else if (std::string aside = moveAside(path_, why); !aside.empty()) {
        if (log_)
          log_->warn("stored preferences found unreadable, moved to " + aside +
                     "; writing this copy's");
      } else {  // what cannot be moved aside is not written over either
        why = path_ + " is unreadable and cannot be moved aside (" + why + ")";
        err = 0;
        return false;
      }
      break;
    }
  }
  why = replaceFile(path_, serialize(next), lock.fd(), err);
  if (!why.empty()) return false;
  values_ = stored_ = std::move(next);
  changed_.clear();
  return true;
}

void Prefs::warnOnce(const std::string& line) {
  if (line != lastWarning_ && log_) log_->warn(line);
  lastWarning_ = line;
}

bool Prefs::save() {
  if (path_.empty()) return true;
  std::string why;
  int err = 0;
  if (!write(why, err)) {
    warnOnce(err == ENOSPC || err == EDQUOT
                 ? "stored preferences not saved: the disk is full; trying again when there is room"
                 : "stored preferences not saved (" + why + "); trying again");
    return false;
  }
  if (!lastWarning_.empty()) warnOnce("stored preferences saved again");
  lastWarning_.clear();
  if (onSaved) onSaved();
  return true;
}

void Prefs::retryFailedSave(double now) {
  if (!unsaved() || now < retryAt_) return;
  retryAt_ = now + kRetrySeconds;
  save();
}

}  // namespace plat
