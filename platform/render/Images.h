#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/core/World.h"

namespace plat {

// Resource images by path: "6 Paint/truck3" is images/6 Paint/truck3.svg (or .png) under the
// world's asset folder; a path that already ends in ".svg" or ".png" names its file. Files are
// read once and kept for the run. Drawing code turns them into pictures (platform/render).
class Images : public Service {
 public:
  struct Source {
    std::string file;   // the file that was read
    bool svg = false;   // vector art, rasterised at the size it is drawn at
    std::string bytes;  // the file's contents
  };
  // The image at `path`, or nullptr when there is none (or the path is empty); the first miss
  // of a path logs "image not found: <path>".
  const Source* find(const std::string& path);
  // Whether the image exists; never logs.
  bool exists(const std::string& path);
  // Told by drawing code that the file of `path` is no picture: logs
  // "image not readable: <path>" the first time.
  void unreadable(const std::string& path);
  // The file path under assets/images (without extension) of the resource name `path`:
  // images/names.json maps name prefixes (the longest that matches) to file prefixes, so
  // names with spaces ("6 Paint/truck3") need no file names with spaces.
  std::string fileOf(const std::string& path);

 private:
  const Source* load(const std::string& path);
  std::unordered_map<std::string, std::unique_ptr<Source>>
      sources_;  // nullptr: known to be missing
  std::set<std::string> reported_;
  std::map<std::string, std::string> prefixes_;  // from images/names.json
  bool prefixesRead_ = false;
};

}  // namespace plat
