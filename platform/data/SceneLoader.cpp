#include "platform/data/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/core/FileRead.h"
#include "platform/core/Limits.h"
#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace plat {

namespace {

const std::set<std::string> kObjectKeys = {"name",     "tag",       "active",     "position",
                                           "rotation", "scale",     "components", "children",
                                           "template", "parameters"};

class FileContext : public LoadContext {
 public:
  std::vector<std::function<std::string()>> fixes;
  std::vector<std::string> fixWhere;
  std::string where;
  std::map<std::string, Object*> byPath;
  std::map<std::string, std::vector<Object*>> byName;

  void later(std::function<std::string()> fix) override {
    fixes.push_back(std::move(fix));
    fixWhere.push_back(where);
  }
  Object* resolve(const std::string& ref) const override {
    if (auto it = byPath.find(ref); it != byPath.end()) return it->second;
    if (auto it = byName.find(ref); it != byName.end() && it->second.size() == 1)
      return it->second.front();
    return nullptr;
  }
};

// The n-th component of `type` in `list`, or nullptr.
nlohmann::json* nthOfType(nlohmann::json& list, const nlohmann::json& type, int n) {
  for (auto& c : list)
    if (c.is_object() && c.value("type", nlohmann::json()) == type && n-- == 0) return &c;
  return nullptr;
}

// Merges a scene object's fields into its template's object: plain fields replace the
// template's; each component overrides single fields of the template's component of the same
// type (the n-th of a type in the scene meets the n-th in the template) or is added after
// them; each child merges the same way into the template's child of the same name or is added.
// Returns "" or the field that is not a list.
std::string mergeInto(nlohmann::json& base, const nlohmann::json& given) {
  for (auto& [k, v] : given.items()) {
    if ((k != "components" && k != "children") || !base.contains(k)) {
      base[k] = v;
      continue;
    }
    if (!v.is_array() || !base[k].is_array()) return k;
    nlohmann::json& list = base[k];
    std::map<std::string, int> seen;
    for (auto& item : v) {
      nlohmann::json* match = nullptr;
      if (item.is_object() && k == "components" && item.contains("type")) {
        match = nthOfType(list, item["type"], seen[item["type"].dump()]++);
        if (match) {
          for (auto& [f, fv] : item.items()) (*match)[f] = fv;
          continue;
        }
      } else if (item.is_object() && k == "children" && item.contains("name")) {
        for (auto& c : list)
          if (c.is_object() && c.value("name", nlohmann::json()) == item["name"]) match = &c;
        if (match) {
          if (auto e = mergeInto(*match, item); !e.empty()) return e;
          continue;
        }
      }
      list.push_back(item);
    }
  }
  return "";
}

// The parameters of a template and their values: a name -> text.
using Parameters = std::map<std::string, std::string>;

// Reads the defaults a template file declares ({"parameters": {"image": "UI/btn_ok"}, ...})
// into `values`. Returns "" or the error, naming the template file and the field.
std::string declaredParameters(const nlohmann::json& doc, const std::string& file,
                               Parameters& values) {
  if (!doc.contains("parameters")) return "";
  const nlohmann::json& declared = doc["parameters"];
  if (!declared.is_object())
    return dataError(file, "", "parameters", "expected {\"NAME\": \"default text\", ...}");
  for (auto& [k, v] : declared.items()) {
    if (!v.is_string()) return dataError(file, "", "parameters." + k, "expected a text");
    values[k] = v.get<std::string>();
  }
  return "";
}

// Sets the values an object gives beside its template's name ({"parameters": {"image": ...}})
// over the template's defaults. Returns "" or what is wrong, with `field` naming the field.
std::string givenParameters(const nlohmann::json& given, const std::string& templateName,
                            Parameters& values, std::string& field) {
  field = "parameters";
  if (!given.is_object()) return "expected {\"NAME\": \"text\", ...}";
  for (auto& [k, v] : given.items()) {
    field = "parameters." + k;
    if (!values.count(k)) return "the template \"" + templateName + "\" has no such parameter";
    if (!v.is_string()) return "expected a text";
    values[k] = v.get<std::string>();
  }
  return "";
}

// Replaces "{NAME}" by the value of parameter NAME in every text of `j` (other braces stay as
// they are). `budget` is how many bytes the texts may still grow; returns false once spent.
bool fillParameters(nlohmann::json& j, const Parameters& values, size_t& budget) {
  if (j.is_structured()) {
    for (auto& v : j)
      if (!fillParameters(v, values, budget)) return false;
    return true;
  }
  if (!j.is_string()) return true;
  const std::string& text = j.get_ref<const std::string&>();
  if (text.find('{') == std::string::npos) return true;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    auto it =
        close == std::string::npos ? values.end() : values.find(text.substr(i + 1, close - i - 1));
    if (it == values.end()) {
      out += text[i++];
      continue;
    }
    if (it->second.size() > budget) return false;
    budget -= it->second.size();
    out += it->second;
    i = close + 1;
  }
  j = std::move(out);
  return true;
}

// The object of template file `doc` with its parameters filled in from `values`.
std::string filledObject(const nlohmann::json& doc, const std::string& file,
                         const Parameters& values, nlohmann::json& object) {
  object = doc["object"];
  size_t budget = limits::kFileBytes;
  if (!fillParameters(object, values, budget))
    return dataError(file, "", "parameters",
                     "filled in, larger than " + std::to_string(limits::kFileBytes) + " bytes");
  return "";
}

struct Builder {
  World& world;
  const std::string& file;
  FileContext ctx;
  std::vector<std::unique_ptr<Object>>& out;
  const FieldVisitor& visit;
  std::set<std::pair<const Object*, std::string>> siblings;  // (parent, name) taken so far
  // The template files read so far, by name, with the error of reading each: a scene of
  // sixty buttons reads the button template once.
  std::map<std::string, std::pair<nlohmann::json, std::string>> templates;

  std::string fail(const std::string& objPath, const std::string& field, const std::string& msg) {
    return dataError(file, objPath, field, msg);
  }

  // The name an error names an object by before its own name is checked.
  static std::string nameOf(const nlohmann::json& j) {
    if (j.is_object())
      if (auto it = j.find("name"); it != j.end() && it->is_string()) return *it;
    return "?";
  }

  // An object may start from a template: {"template": "BgSound", "position": [...]} takes the
  // template's object, fills in its parameters (the template's defaults, or the texts the
  // object gives in "parameters") and merges the object's other fields into it (mergeInto) in
  // `merged`; `use` then points at it. Without a template `use` points at `j` itself (nothing
  // is copied).
  std::string expand(const nlohmann::json& j, nlohmann::json& merged, const nlohmann::json*& use,
                     const std::string& where) {
    use = &j;
    if (!j.is_object()) return "";
    if (!j.contains("template")) {
      if (j.contains("parameters"))
        return fail(where, "parameters", "only an object made from a template takes parameters");
      return "";
    }
    if (!j["template"].is_string()) return fail(where, "template", "expected a template name");
    std::string name = j["template"];
    std::string path = world.assetDir + "/templates/" + name + ".json";
    auto [it, fresh] = templates.try_emplace(name);
    auto& [doc, readError] = it->second;
    if (fresh) readError = readDataFile(path, doc);
    if (!readError.empty())
      return fail(where, "template", "no usable template \"" + name + "\" (" + readError + ")");
    if (!doc.is_object() || !doc.contains("object") || !doc["object"].is_object())
      return fail(where, "template", "no usable template \"" + name + "\"");
    Parameters values;
    if (std::string e = declaredParameters(doc, path, values); !e.empty())
      return fail(where, "template", "no usable template \"" + name + "\" (" + e + ")");
    if (j.contains("parameters")) {
      std::string field;
      if (auto e = givenParameters(j["parameters"], name, values, field); !e.empty())
        return fail(where, field, e);
    }
    if (std::string e = filledObject(doc, path, values, merged); !e.empty())
      return fail(where, "template", "no usable template \"" + name + "\" (" + e + ")");
    nlohmann::json given = j;
    given.erase("template");
    given.erase("parameters");
    if (auto e = mergeInto(merged, given); !e.empty()) return fail(where, e, "expected a list");
    use = &merged;
    return "";
  }

  // `depth` counts the levels of "children" above this object.
  std::string build(const nlohmann::json& raw, Object* parent, int depth) {
    std::string parentPath = parent ? parent->path() + "/" : "";
    if (depth > limits::kChildDepth)
      return fail(parentPath + nameOf(raw), "children",
                  "nested deeper than " + std::to_string(limits::kChildDepth) + " levels");
    nlohmann::json merged;
    const nlohmann::json* use = nullptr;
    if (auto e = expand(raw, merged, use, parentPath + nameOf(raw)); !e.empty()) return e;
    const nlohmann::json& j = *use;
    if (!j.is_object()) return fail(parentPath + "?", "", "expected an object");
    if (!j.contains("name") || !j["name"].is_string())
      return fail(parentPath + nameOf(j), "name", "missing or not a text");
    const std::string name = j["name"].get<std::string>();
    if (name.empty() || name.find('/') != std::string::npos)
      return fail(parentPath + name, "name", "expected a text without \"/\", not empty");
    if (!siblings.insert({parent, name}).second)
      return fail(parentPath + name, "name", "another object beside it has this name");
    auto obj = std::make_unique<Object>(world, name, world.nextSerial());
    Object* o = obj.get();
    out.push_back(std::move(obj));
    if (parent) o->setParent(parent, false);
    std::string p = o->path();
    ctx.byPath[p] = o;
    ctx.byName[o->name].push_back(o);
    for (auto& [k, v] : j.items())
      if (!kObjectKeys.count(k)) return fail(p, k, "unknown field");
    if (j.contains("tag")) {
      if (!j["tag"].is_string()) return fail(p, "tag", "expected a text");
      o->tag = j["tag"];
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) return fail(p, "active", "expected true or false");
      o->setActive(j["active"].get<bool>());
    }
    struct V {
      const char* key;
      Vec3* dst;
      Range range;
    } vecs[] = {{"position", &o->localPosition, limits::kPosition},
                {"rotation", &o->localRotation, limits::kRotation},
                {"scale", &o->localScale, limits::kScale}};
    for (auto& v : vecs)
      if (j.contains(v.key))
        if (auto e = readVec3(*v.dst, j[v.key], v.range); !e.empty()) return fail(p, v.key, e);
    if (j.contains("components")) {
      if (!j["components"].is_array()) return fail(p, "components", "expected a list");
      for (auto& cj : j["components"])
        if (auto e = component(o, p, cj); !e.empty()) return e;
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) return fail(p, "children", "expected a list");
      for (auto& ch : j["children"])
        if (auto e = build(ch, o, depth + 1); !e.empty()) return e;
    }
    return "";
  }

  std::string component(Object* o, const std::string& p, const nlohmann::json& cj) {
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
      return fail(p, "components", "each component needs a \"type\"");
    std::string type = cj["type"];
    const TypeInfo* info = registry().find(type);
    if (!info) return fail(p, type, "unknown component type");
    Component* c = o->attach(info->create());
    for (auto& [k, v] : cj.items()) {
      if (k == "type") continue;
      if (k == "enabled") {
        if (!v.is_boolean()) return fail(p, type + ".enabled", "expected true or false");
        c->setEnabled(v.get<bool>());
        continue;
      }
      const FieldInfo* f = info->field(k);
      if (!f) return fail(p, type + "." + k, "unknown field");
      ctx.where = p + "|" + type + "." + k;
      if (auto e = f->read(*c, v, ctx); !e.empty()) return fail(p, type + "." + k, e);
      if (visit) visit(p, *info, *f, v);
    }
    return "";
  }
};

}  // namespace

std::string dataError(const std::string& file, const std::string& objectPath,
                      const std::string& field, const std::string& what) {
  std::string s = file;
  if (!objectPath.empty()) s += ", object \"" + objectPath + "\"";
  if (!field.empty()) s += ", field \"" + field + "\"";
  return s + ": " + what;
}

std::string buildFromJson(World& world, const nlohmann::json& doc, const std::string& file,
                          std::vector<std::unique_ptr<Object>>& out, const FieldVisitor& visit) {
  out.clear();
  world.holdLifecycle(true);
  Builder b{world, file, {}, out, visit, {}, {}};
  std::string err;
  try {
    if (!doc.is_object()) {
      err = file + ": expected {\"objects\": [...]}";
    } else if (doc.contains("object")) {
      // A template file built on its own (an instance made at run time, the lint): its
      // parameters take their defaults.
      Parameters values;
      nlohmann::json object;
      err = declaredParameters(doc, file, values);
      if (err.empty()) err = filledObject(doc, file, values, object);
      if (err.empty()) err = b.build(object, nullptr, 0);
    } else if (doc.contains("objects") && doc["objects"].is_array()) {
      for (auto& oj : doc["objects"])
        if (err = b.build(oj, nullptr, 0); !err.empty()) break;
    } else {
      err = file + ": expected {\"objects\": [...]}";
    }
    for (size_t i = 0; err.empty() && i < b.ctx.fixes.size(); ++i) {
      std::string e = b.ctx.fixes[i]();
      if (!e.empty()) {
        const std::string& w = b.ctx.fixWhere[i];
        size_t bar = w.find('|');
        err = b.fail(w.substr(0, bar), w.substr(bar + 1), e);
      }
    }
  } catch (const std::exception& e) {
    // Every field is read through the checked readers; this only keeps a reader's own slip
    // from taking the game down.
    err = file + ": unreadable (" + e.what() + ")";
  }
  world.holdLifecycle(false);
  if (!err.empty()) out.clear();
  return err;
}

namespace {
// Worlds load their scenes and templates through this loader.
const bool installed = [] {
  World::setFileBuilder(
      [](World& world, const std::string& path, std::vector<std::unique_ptr<Object>>& out) {
        return buildFromFile(world, path, out);
      });
  return true;
}();
}  // namespace

namespace {
// Finds where parsing stops: a second pass, only for a broken file, that keeps nothing and
// notes the byte at which the parser gives up (also for a number beyond double range).
struct ErrorAt : nlohmann::json::json_sax_t {
  std::size_t byte = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t at, const std::string&,
                   const nlohmann::detail::exception&) override {
    byte = at;
    return false;
  }
};
}  // namespace

std::string parseData(const std::string& text, const std::string& file, nlohmann::json& doc) {
  doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    doc = nlohmann::json();
    ErrorAt at;
    nlohmann::json::sax_parse(text, &at);
    size_t line = 1, column = 1,
           upTo = std::min<size_t>(at.byte > 0 ? at.byte - 1 : 0, text.size());
    for (size_t i = 0; i < upTo; ++i) text[i] == '\n' ? (++line, column = 1) : ++column;
    return file + ": not valid JSON at line " + std::to_string(line) + ", column " +
           std::to_string(column);
  }
  // Lists and objects nested this deep are no scene; refusing them keeps every later walk
  // over the document (merging, writing) from running out of stack.
  std::vector<std::pair<const nlohmann::json*, int>> stack{{&doc, 1}};
  while (!stack.empty()) {
    auto [j, depth] = stack.back();
    stack.pop_back();
    if (!j->is_structured()) continue;
    if (depth > limits::kJsonDepth) {
      doc = nlohmann::json();
      return file + ": nested deeper than " + std::to_string(limits::kJsonDepth) + " levels";
    }
    for (auto& v : *j) stack.push_back({&v, depth + 1});
  }
  return "";
}

std::string readDataFile(const std::string& path, nlohmann::json& doc) {
  doc = nlohmann::json();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return path + ": no such file";
  if (std::filesystem::file_size(path, ec) > limits::kFileBytes)
    return path + ": larger than " + std::to_string(limits::kFileBytes) + " bytes";
  std::optional<std::string> text = readFile(path);
  if (!text) return path + ": cannot be read";
  return parseData(*text, path, doc);
}

std::string buildFromFile(World& world, const std::string& path,
                          std::vector<std::unique_ptr<Object>>& out, const FieldVisitor& visit) {
  out.clear();
  nlohmann::json doc;
  if (std::string e = readDataFile(path, doc); !e.empty()) return e;
  return buildFromJson(world, doc, path, out, visit);
}

}  // namespace plat
