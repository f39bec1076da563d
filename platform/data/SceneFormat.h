#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace plat {

// The one layout of scene and template files (tools/format_scenes.py writes the same):
// - 2-space indent, ": " after keys, ", " between items written on one line, a final newline;
// - a scene object's keys in the order name, template, parameters, tag, active, position,
//   rotation, scale, components, children, any others after them as written; a component's
//   "type" first;
// - the file, every scene object and the lists "objects", "components" and "children" one
//   item per line; any other list or object (a component too) on one line when that line fits
//   in 100 columns.
// Numbers and texts are written as nlohmann::json writes them (shortest round trip, UTF-8).
std::string formatScene(const nlohmann::ordered_json& doc);

}  // namespace plat
