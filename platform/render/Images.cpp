#include "platform/render/Images.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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
    std::string base = world().assetDir + "/images/" + path;
    bool explicitType = endsWith(path, ".svg") || endsWith(path, ".png");
    for (const std::string& file : explicitType ? std::vector<std::string>{base}
                                                : std::vector{base + ".svg", base + ".png"}) {
      std::error_code ec;
      if (!fs::is_regular_file(file, ec)) continue;
      std::ifstream in(file, std::ios::binary);
      if (!in) continue;
      std::ostringstream bytes;
      bytes << in.rdbuf();
      found = std::make_unique<Source>(Source{file, endsWith(file, ".svg"), bytes.str()});
      break;
    }
  }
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

bool Images::exists(const std::string& path) {
  return load(path) != nullptr;
}

}  // namespace plat
