/*
 * Resolves a resource name to an SVG or PNG file and keeps its bytes, or the fact that there is
 * none, for later calls. find() and exists() both go through load(), which has fileOf() translate
 * the name and caches under the name as asked. find() and unreadable() share one set of reported
 * names, so a name is warned about at most once, by whichever comes first.
 */
#include "platform/render/Images.h"

#include <filesystem>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/FileRead.h"

namespace fs = std::filesystem;

namespace plat {

namespace {
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

const Images::Source* Images::load(const std::string& path) {
  auto it = sources_.find(path);
  if (it != sources_.end()) return it->second.get();
  std::unique_ptr<Source> found;
  if (!path.empty()) {
    std::string base = world().assetDir + "/images/" + fileOf(path);
    // The asked name decides, not the mapped one: "a/b.png" tries just that file, "a/b" tries .svg
    // before .png.
    bool explicitType = endsWith(path, ".svg") || endsWith(path, ".png");
    for (const std::string& file : explicitType ? std::vector<std::string>{base}
                                                : std::vector{base + ".svg", base + ".png"}) {
      // With an error_code, a failed lookup counts as absent instead of throwing.
      std::error_code ec;
      if (!fs::is_regular_file(file, ec)) continue;
      std::optional<std::string> bytes = readFile(file);
      if (!bytes) continue;
      found = std::make_unique<Source>(Source{file, endsWith(file, ".svg"), std::move(*bytes)});
      break;
    }
  }
  // Sources sit behind unique_ptr, so pointers handed out stay valid when the map rehashes.
  return (sources_[path] = std::move(found)).get();
}

const Images::Source* Images::find(const std::string& path) {
  if (path.empty()) return nullptr;
  const Source* s = load(path);
  if (!s && reported_.insert(path).second) world().log.warn("image not found: " + path);
  return s;
}

void Images::unreadable(const std::string& path) {
  if (reported_.insert(path).second) world().log.warn("image not readable: " + path);
}

std::string Images::fileOf(const std::string& path) {
  if (!prefixesRead_) {
    // Set before reading, so an absent or malformed table is not tried again on each lookup.
    prefixesRead_ = true;
    const std::string file = world().assetDir + "/images/names.json";
    std::optional<std::string> text = readFile(file);
    // The false argument turns a syntax error into a discarded value instead of an exception; an
    // absent file becomes an empty object and gives no warning.
    nlohmann::json doc =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    const auto table = doc.is_object() ? doc.find("prefixes") : doc.end();
    if (doc.is_discarded() || (text && (table == doc.end() || !table->is_object()))) {
      world().log.warn(file + ": expected an object \"prefixes\" of name prefix to file prefix");
    } else if (table != doc.end()) {
      for (auto& [from, to] : table->items())
        if (to.is_string()) prefixes_[from] = to.get<std::string>();
    }
  }
  const std::pair<const std::string, std::string>* best = nullptr;
  for (const auto& entry : prefixes_)
    if (path.compare(0, entry.first.size(), entry.first) == 0 &&
        (!best || entry.first.size() > best->first.size()))
      best = &entry;
  // With a prefix "6 Paint/" mapped to "paint/", "6 Paint/truck3" becomes "paint/truck3".
  return best ? best->second + path.substr(best->first.size()) : path;
}

bool Images::exists(const std::string& path) {
  return load(path) != nullptr;
}

}  // namespace plat
