/*
 * Checks a scene file by building its objects and then looking at what they refer to.
 * lintSceneFile parses the text, compares its layout, and builds the objects while a callback
 * notes the resources their fields name. Resources, fonts, messages and the optional name list
 * from readNameList are checked after that. A file that can't be opened, parsed or built ends the
 * run early, while the other faults are collected so that one run reports them together.
 */
#include "platform/lint/SceneLint.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>
#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"
#include "platform/data/SceneFormat.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Images.h"
#include "platform/render/TextLabel.h"

namespace plat {

namespace {

struct NamedResource {
  std::string object, field, kind, name;
};

// The texts a field value names: the text itself or the texts of a list. An empty text names
// nothing (a button that never changes its picture clears its image names so).
std::vector<std::string> textsOf(const nlohmann::json& v) {
  // "a" gives one name and ["a", "", 3] also gives just "a"; lists inside lists aren't searched.
  std::vector<std::string> out;
  auto take = [&](const nlohmann::json& e) {
    if (e.is_string() && !e.get<std::string>().empty()) out.push_back(e.get<std::string>());
  };
  take(v);
  if (v.is_array())
    for (auto& e : v) take(e);
  return out;
}

// Kinds other than image and sound count as present, so a new resource kind goes unchecked until
// it gets a line here.
bool resourceExists(World& world, const std::string& kind, const std::string& name) {
  if (kind == "image") return world.service<Images>().exists(name);
  if (kind == "sound") return loadClip(name) != nullptr;
  return true;
}

bool hasOperation(const Object& o, const std::string& op) {
  for (auto& c : o.components())
    if (c->type().operations.count(op)) return true;
  return false;
}

void checkMessages(const std::string& file, const std::vector<std::unique_ptr<Object>>& objects,
                   std::vector<std::string>& errors) {
  for (auto& o : objects)
    for (auto& c : o->components()) {
      const TypeInfo& type = c->type();
      for (const MessageInfo& m : type.messages) {
        const FieldInfo* opField = type.field(m.operation);
        const FieldInfo* targetField = type.field(m.target);
        if (!opField || !targetField) continue;
        // Both values are read from the component's own fields, as JSON. An empty operation means
        // no message is set and is skipped, while a target path that matches no object leaves
        // receiver null and is reported.
        nlohmann::json op = opField->write(*c), target = targetField->write(*c);
        if (!op.is_string() || op.get<std::string>().empty() || !target.is_string()) continue;
        const std::string where = type.name + "." + m.operation;
        const Object* receiver = nullptr;
        for (auto& t : objects)
          if (t->path() == target.get<std::string>()) receiver = t.get();
        if (receiver && hasOperation(*receiver, op.get<std::string>())) continue;
        errors.push_back(dataError(file, o->path(), where,
                                   "no operation \"" + op.get<std::string>() + "\" on \"" +
                                       target.get<std::string>() + "\""));
      }
    }
}

}  // namespace

std::string readNameList(const std::string& path, NameList& out) {
  out = NameList{path, {}, {}};
  std::ifstream in(path);
  if (!in) return path + ": no such file";
  std::string line;
  const std::string tag = "scene:";
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind(tag, 0) == 0) {
      if (!out.scene.empty()) return path + ":" + std::to_string(n) + ": a second scene line";
      // The tag is 6 characters long, so for "scene: TruckSide" the search starts at 6, stops at
      // the T at 7 and keeps "TruckSide".
      out.scene = line.substr(line.find_first_not_of(' ', tag.size()));
      continue;
    }
    if (out.scene.empty())
      return path + ":" + std::to_string(n) + ": expected \"scene: NAME\" before the names";
    out.names.emplace_back(n, line);
  }
  if (out.scene.empty()) return path + ": no \"scene: NAME\" line";
  return "";
}

std::vector<std::string> lintSceneFile(World& world, const std::string& path,
                                       const NameList* names) {
  std::vector<std::string> errors;
  std::ifstream in(path);
  if (!in) return {path + ": no such file"};
  std::stringstream text;
  text << in.rdbuf();
  // The false turns parse exceptions off, so bad text gives a discarded value instead. The ordered
  // type keeps the keys in file order for the layout comparison below.
  auto doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    nlohmann::json plain;
    return {parseData(text.str(), path, plain)};  // names the line and column
  }
  if (formatScene(doc) != text.str())
    errors.push_back(path + ": not in the scene layout; run python3 tools/format_scenes.py");

  std::vector<NamedResource> named;
  std::vector<std::unique_ptr<Object>> objects;
  std::string err =
      buildFromFile(world, path, objects,
                    [&](const std::string& obj, const TypeInfo& type, const FieldInfo& f,
                        const nlohmann::json& v) {
                      if (f.resource.empty()) return;
                      for (auto& name : textsOf(v))
                        named.push_back({obj, type.name + "." + f.name, f.resource, name});
                    });
  // A failed build ends the checks, as objects and named may then hold only part of the file and
  // lead to misleading errors.
  if (!err.empty()) {
    errors.push_back(err);
    return errors;
  }

  for (auto& r : named)
    if (!resourceExists(world, r.kind, r.name))
      errors.push_back(dataError(path, r.object, r.field, "no " + r.kind + " \"" + r.name + "\""));
  std::set<std::string> fontsSeen;
  for (auto& o : objects)
    if (auto* label = o->get<TextLabel>()) {
      std::string font = world.assetDir + "/fonts/" + fontFile(label->bold);
      std::error_code ec;
      // insert reports true only for a new path, so a missing font is reported once, at the first
      // label that uses it. The error_code overload keeps a file system error from throwing.
      if (fontsSeen.insert(font).second && !std::filesystem::is_regular_file(font, ec))
        errors.push_back(dataError(path, o->path(), "TextLabel.bold", "no font \"" + font + "\""));
    }
  checkMessages(path, objects, errors);

  if (names) {
    std::set<std::string> present;
    for (auto& o : objects) present.insert(o->name);
    for (auto& [line, name] : names->names)
      if (!present.count(name))
        errors.push_back(names->file + ":" + std::to_string(line) + ": no object \"" + name +
                         "\" in " + path);
  }
  return errors;
}

}  // namespace plat
