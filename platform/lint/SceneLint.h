#pragma once
#include <string>
#include <utility>
#include <vector>

namespace plat {

class World;

// The object names a station's code looks up with a literal, kept beside its controller as
// stations/<station>/names.txt: a line "scene: TruckSide", then one object name per line
// (the whole line, spaces inside included); blank lines and lines starting with '#' are
// skipped. Numbered names are written out one by one (part1, part2, ...).
struct NameList {
  std::string file;                                // where it was read from
  std::string scene;                               // the scene it belongs to ("TruckSide")
  std::vector<std::pair<int, std::string>> names;  // line number and name
};
// Reads `path` into `out`; returns "" or an error naming the file and the line.
std::string readNameList(const std::string& path, NameList& out);

// Checks one scene or template file beyond what loading it checks, and returns every fault
// found, each naming the file, the object and the field as the loader does:
// - it loads (types, fields, values, references; templates merged);
// - it is written in the one layout (platform/data/SceneFormat.h);
// - every image, sound and font it names exists under world.assetDir;
// - every message a component sends (declared with TypeBuilder::sends) names an operation of
//   a component on its target;
// - every name of `names`, when given, is an object of the file.
// Loads into `world` (whose assetDir must be set) and leaves nothing of the file in it.
std::vector<std::string> lintSceneFile(World& world, const std::string& path,
                                       const NameList* names = nullptr);

}  // namespace plat
