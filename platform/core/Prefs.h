#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <variant>

namespace plat {

class Log;

// Stored preferences: ints, floats and texts by key, kept in one JSON file
// ("prefs.json" in the data folder). Every change is written at once, atomically
// (temporary file, flush, rename), so a crash leaves either the old or the new file.
//
// Several copies of the game may share the data folder. Each write locks the folder, reads
// the file afresh and applies only the keys this copy changed (a key with a merge combines
// its value with the one another copy stored meanwhile); what the other copies stored is then
// read here too. A write that fails (a full disk) is logged once and tried again.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens the store in `dir` (created if missing). A file that cannot be parsed is moved
  // aside as "prefs.json.corrupt-<n>", the fact is logged, and the store starts empty. A value
  // the game cannot hold (a float beyond float range, an int beyond 32 bits) drops its key
  // alone, logged. A "prefs.json" that exists but cannot be opened as a file (no permission,
  // a link, a folder, a FIFO), or a broken one that cannot be moved aside, is left alone,
  // logged, and the store lives in memory for this run. So does a folder that cannot be
  // written (with what could be read).
  void open(const std::string& dir, Log* log);
  // A store that lives only in memory (tests, or no data folder).
  void openInMemory() { path_.clear(), values_.clear(), stored_.clear(), changed_.clear(); }

  bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
  int getInt(const std::string& key, int def = 0) const;
  float getFloat(const std::string& key, float def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int v);
  // A float that is not finite is not stored (logged): the file could not hold it.
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  void deleteKey(const std::string& key);
  // Writes the file now (also done after every change); false when it failed (logged).
  bool save();
  // How a key this copy changed is combined with the value another copy stored since this
  // copy last read or wrote the file: `base` is that earlier value (null: there was none).
  // Without a merge, this copy's value replaces the other's.
  using Merge = std::function<Value(const Value* base, const Value& ours, const Value& theirs)>;
  void setMerge(const std::string& key, Merge merge) { merges_[key] = std::move(merge); }
  // Tries a failed write again, at most once every kRetrySeconds of `now` (the loop's clock).
  void retryFailedSave(double now);
  static constexpr double kRetrySeconds = 1;
  // Whether changes wait for a write that failed.
  bool unsaved() const { return !path_.empty() && !changed_.empty(); }
  // Called after every successful write of the file (the browser build then copies the data
  // folder into the browser's lasting storage).
  std::function<void()> onSaved;

  // The file written, or "" when the store lives in memory.
  const std::string& path() const { return path_; }
  // Whether what is stored now is still there in the next run.
  bool keeps() const { return !path_.empty(); }
  nlohmann::json toJson() const;

 private:
  void changed(const std::string& key);
  void keepIfWritable(const std::string& path);
  bool write(std::string& why, int& err);
  std::map<std::string, Value> mergedWith(std::map<std::string, Value> disk) const;
  void warnOnce(const std::string& line);

  std::map<std::string, Value> values_;  // what the game reads: stored_ and this copy's changes
  std::map<std::string, Value> stored_;  // the file as this copy last read or wrote it
  std::set<std::string> changed_;        // keys changed here and not yet written
  std::map<std::string, Merge> merges_;
  std::string path_;
  std::string lastWarning_;  // a failing write is logged once, not at every try
  double retryAt_ = 0;
  Log* log_ = nullptr;
};

}  // namespace plat
