#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace plat {

class Log;

// Stored preferences: ints, floats and texts by key, kept in one JSON file
// ("prefs.json" in the data folder). Every change is written at once, atomically
// (temporary file, flush, rename), so a crash leaves either the old or the new file.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens the store in `dir` (created if missing). A file that cannot be parsed is moved
  // aside as "prefs.json.corrupt-<n>", the fact is logged, and the store starts empty. A value
  // the game cannot hold (a float beyond float range, an int beyond 32 bits) drops its key
  // alone, logged. A "prefs.json" that exists but cannot be opened as a file (no permission,
  // a folder, a FIFO), or a folder that cannot be written, is left alone, logged, and the
  // store lives in memory for this run (with what it could read).
  void open(const std::string& dir, Log* log);
  // A store that lives only in memory (tests, or no data folder).
  void openInMemory() { path_.clear(), values_.clear(); }

  bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
  int getInt(const std::string& key, int def = 0) const;
  float getFloat(const std::string& key, float def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int v);
  // A float that is not finite is not stored (logged): the file could not hold it.
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  void deleteKey(const std::string& key);
  // Writes the file now (also done after every change).
  bool save();
  // Called after every successful write of the file (the browser build then copies the data
  // folder into the browser's lasting storage).
  std::function<void()> onSaved;

  // The file written, or "" when the store lives in memory.
  const std::string& path() const { return path_; }
  // Whether what is stored now is still there in the next run.
  bool keeps() const { return !path_.empty(); }
  nlohmann::json toJson() const;

 private:
  void changed();
  void keepIfWritable(const std::string& path);
  std::map<std::string, Value> values_;
  std::string path_;
  Log* log_ = nullptr;
};

}  // namespace plat
