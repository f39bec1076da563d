/*
 * Turns a parsed scene or template document into text with one fixed layout. formatScene starts
 * write at the root, and write recurses, appending to one shared string. On the way down each
 * value gets a Role from its parent's role and its key, and that role decides key order and line
 * breaks. Where a break isn't forced, write first tries oneLine and splits the value only if the
 * result is too wide.
 */
#include "platform/data/SceneFormat.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

namespace plat {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kWidth = 100;
constexpr std::array<const char*, 10> kObjectKeys = {
    "name",     "template", "parameters", "tag",        "active",
    "position", "rotation", "scale",      "components", "children"};

// What a value is in the file: the roles decide key order and which containers always break.
enum class Role { Plain, File, SceneObject, Component, Objects, Components };

Role itemRole(Role list) {
  return list == Role::Objects      ? Role::SceneObject
         : list == Role::Components ? Role::Component
                                    : Role::Plain;
}

// The owner matters as well as the key: "children" inside a component's field is Plain, so it may
// stay on one line.
Role fieldRole(Role owner, const std::string& key) {
  if (owner == Role::File)
    return key == "objects" ? Role::Objects : key == "object" ? Role::SceneObject : Role::Plain;
  if (owner == Role::SceneObject)
    return key == "children" ? Role::Objects : key == "components" ? Role::Components : Role::Plain;
  return Role::Plain;
}

// The keys of an object in the order they are written.
std::vector<std::string> keyOrder(const Json& j, Role role) {
  std::vector<std::string> keys;
  auto take = [&](const std::string& k) {
    // Listing only keys that exist matters because callers index a const document with j[k], which
    // must not miss.
    if (j.contains(k) && std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
  };
  if (role == Role::SceneObject)
    for (const char* k : kObjectKeys) take(k);
  if (role == Role::Component) take("type");
  // Adds the remaining keys in document order, which ordered_json preserves; take skips those
  // already placed.
  for (auto& [k, v] : j.items()) take(k);
  return keys;
}

std::string oneLine(const Json& j, Role role) {
  if (j.is_object() && !j.empty()) {
    std::string s = "{";
    // Nested values can be Plain because only Plain and Component values get here, and neither
    // gives its contents another role.
    for (const std::string& k : keyOrder(j, role))
      s += (s.size() > 1 ? ", " : "") + Json(k).dump() + ": " + oneLine(j[k], Role::Plain);
    return s + "}";
  }
  if (j.is_array() && !j.empty()) {
    std::string s = "[";
    for (auto& v : j) s += (s.size() > 1 ? ", " : "") + oneLine(v, Role::Plain);
    return s + "]";
  }
  return j.dump();
}

// The file, scene objects and the lists of objects and components are never one line.
bool alwaysBreaks(Role role) {
  return role != Role::Plain && role != Role::Component;
}

// Writes `j` whose line already holds `used` characters, at nesting depth `depth`.
void write(std::string& out, const Json& j, Role role, size_t depth, size_t used) {
  // Empty containers go through dump() as {} or [], even in roles that always break.
  const bool container = (j.is_object() || j.is_array()) && !j.empty();
  if (!container) {
    out += j.dump();
    return;
  }
  if (!alwaysBreaks(role)) {
    std::string line = oneLine(j, role);
    if (used + line.size() <= kWidth) {
      out += line;
      return;
    }
  }
  const std::string pad((depth + 1) * 2, ' ');
  bool first = true;
  if (j.is_object()) {
    out += "{\n";
    for (const std::string& k : keyOrder(j, role)) {
      out += (first ? "" : ",\n") + pad + Json(k).dump() + ": ";
      first = false;
      // For "position" in a top-level scene object, 6 spaces + 10 for the quoted key + 2 makes 18,
      // leaving 82 for a one-line value.
      write(out, j[k], fieldRole(role, k), depth + 1, pad.size() + Json(k).dump().size() + 2);
    }
  } else {
    out += "[\n";
    for (auto& v : j) {
      out += (first ? "" : ",\n") + pad;
      first = false;
      write(out, v, itemRole(role), depth + 1, pad.size());
    }
  }
  // No newline follows the bracket, so the caller can add a comma.
  out += "\n" + std::string(depth * 2, ' ') + (j.is_object() ? "}" : "]");
}

}  // namespace

std::string formatScene(const Json& doc) {
  std::string out;
  write(out, doc, Role::File, 0, 0);
  return out + "\n";
}

}  // namespace plat
