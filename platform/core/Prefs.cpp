#include "platform/core/Prefs.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace plat {

namespace {
// The file holds {"key": {"int": 1}} / {"float": 0.5} / {"string": "text"}, so a float that
// happens to be whole keeps its type.
bool parse(const std::string& text, std::map<std::string, Prefs::Value>& out) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  for (auto& [k, v] : j.items()) {
    if (!v.is_object() || v.size() != 1) return false;
    if (v.contains("int") && v["int"].is_number_integer())
      out[k] = v["int"].get<int>();
    else if (v.contains("float") && v["float"].is_number())
      out[k] = v["float"].get<float>();
    else if (v.contains("string") && v["string"].is_string())
      out[k] = v["string"].get<std::string>();
    else
      return false;
  }
  return true;
}
}  // namespace

void Prefs::open(const std::string& dir, Log* log) {
  log_ = log;
  values_.clear();
  std::error_code ec;
  fs::create_directories(dir, ec);
  path_ = (fs::path(dir) / "prefs.json").string();
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // a fresh install
  std::stringstream ss;
  ss << in.rdbuf();
  std::map<std::string, Value> read;
  if (parse(ss.str(), read)) {
    values_ = std::move(read);
    return;
  }
  in.close();
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path_ + ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside)) break;
  }
  fs::rename(path_, aside, ec);
  if (log_) log_->warn("stored preferences unreadable, moved to " + aside + "; starting empty");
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
  std::string text = j.dump(2) + "\n";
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
