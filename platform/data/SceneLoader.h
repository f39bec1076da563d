#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace plat {

class Object;
class World;
struct TypeInfo;
struct FieldInfo;

// Scene and template files.
//
// A file is {"objects": [OBJECT, ...]} (a template may also be {"object": OBJECT}), where
// OBJECT is
//   {"name": "part1", "tag": "TruckParts", "active": true,
//    "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],   (all local)
//    "components": [{"type": "Sprite", "enabled": true, FIELD: VALUE, ...}, ...],
//    "children": [OBJECT, ...]}
// Only "name" is required: a text without "/", unique among the objects beside it. Numbers
// lie within the ranges of platform/core/Limits.h; "children" nest at most 64 levels deep.
// {"template": "NAME", ...} starts from the object of templates/NAME.json and merges the fields
// given beside it: plain fields replace the template's; a component sets single fields of the
// template's component of its type (the n-th of a type meets the n-th) or, when the template has
// none left, is added after them; a child merges the same way into the template's child of its name
// or is added. A template may take parameters: {"parameters": {"image": "UI/btn_ok"},
// "object": OBJECT} declares them with their defaults, "{image}" in any text of OBJECT stands
// for the value, and an object gives its own beside the name:
// {"template": "Button", "parameters": {"image": "Main/play"}, ...}. Object references in
// fields are paths from the file's roots
// ("controller/btnLeft") or names that are unique in the file.
//
// Builds the objects of `path` into `out` (roots and children, in file order) without waking
// their components. Returns "" or an error naming the file, the object and the field; on error
// `out` is left empty.
//
// `visit`, when given, is told of every component field the file sets once templates are
// merged: the object's path, the component's type, the field and the value as written.
using FieldVisitor = std::function<void(const std::string& objectPath, const TypeInfo& type,
                                        const FieldInfo& field, const nlohmann::json& value)>;
std::string buildFromFile(World& world, const std::string& path,
                          std::vector<std::unique_ptr<Object>>& out,
                          const FieldVisitor& visit = {});
std::string buildFromJson(World& world, const nlohmann::json& doc, const std::string& fileName,
                          std::vector<std::unique_ptr<Object>>& out,
                          const FieldVisitor& visit = {});

// Parses the text of data file `file` into `doc`. Returns "" or the error: where the text
// stops being JSON ("not valid JSON at line L, column C"), or nesting deeper than the limit.
std::string parseData(const std::string& text, const std::string& file, nlohmann::json& doc);
// Reads and parses the data file at `path` the same way (a missing, unreadable or oversized
// file is an error too).
std::string readDataFile(const std::string& path, nlohmann::json& doc);

// An error in game data as the loader words it: `file, object "a/b", field "Sprite.image":
// what`; the object and the field are left out when empty.
std::string dataError(const std::string& file, const std::string& objectPath,
                      const std::string& field, const std::string& what);

}  // namespace plat
