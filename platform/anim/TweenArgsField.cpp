/*
 * Loads tween settings from scene JSON and writes them back. read() looks each name up in one
 * table of kinds, checks the value against that kind and stores it, stopping at the first error
 * with a message that names the setting. Object targets are the exception: their lookup is handed
 * to the load context and the setting is added when that callback runs.
 */
#include "platform/anim/TweenArgsField.h"

#include "platform/anim/Ease.h"
#include "platform/anim/FoldName.h"
#include "platform/core/TypeBuilder.h"

namespace plat {

namespace {

enum class Kind { Number, Vector, Text, Flag, Target, EaseName, LoopName };

// A setting make() in HashTween.cpp reads must also be listed here, under its folded name, or
// read() rejects it as unknown.
const std::map<std::string, Kind>& settings() {
  static const std::map<std::string, Kind> s = {
      {"x", Kind::Number},          {"y", Kind::Number},
      {"z", Kind::Number},          {"position", Kind::Vector},
      {"scale", Kind::Vector},      {"rotation", Kind::Vector},
      {"time", Kind::Number},       {"speed", Kind::Number},
      {"delay", Kind::Number},      {"easetype", Kind::EaseName},
      {"looptype", Kind::LoopName}, {"islocal", Kind::Flag},
      {"oncomplete", Kind::Text},   {"oncompletetarget", Kind::Target}};
  return s;
}

bool isLoopName(const std::string& name) {
  std::string k = foldName(name);
  return k == "none" || k == "loop" || k == "restart" || k == "pingpong";
}

}  // namespace

std::string FieldCodec<TweenArgs>::read(TweenArgs& v, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) return "expected tween settings {\"time\": ..., ...}";
  // Clears earlier settings, so names absent from the JSON do not survive from before. After an
  // error the settings read up to that point remain.
  v = TweenArgs{};
  for (auto& [name, value] : j.items()) {
    auto it = settings().find(foldName(name));
    if (it == settings().end()) return "unknown tween setting \"" + name + "\"";
    const std::string what = "tween setting \"" + name + "\": ";
    switch (it->second) {
      case Kind::Number:
        if (!value.is_number()) return what + "expected a number";
        v.set(name, value.get<float>());
        break;
      case Kind::Vector: {
        Vec3 p;
        if (auto e = readVec3(p, value); !e.empty()) return what + e;
        v.set(name, p);
        break;
      }
      case Kind::Flag:
        if (!value.is_boolean()) return what + "expected true or false";
        v.set(name, value.get<bool>());
        break;
      case Kind::Text:
      case Kind::EaseName:
      case Kind::LoopName: {
        if (!value.is_string()) return what + "expected a text";
        std::string text = value.get<std::string>();
        // Ease and loop names are only checked here; the text is stored as written and interpreted
        // again when the tween is made.
        if (it->second == Kind::EaseName && !easeFromName(text))
          return what + "unknown ease \"" + text + "\"";
        if (it->second == Kind::LoopName && !isLoopName(text))
          return what + "unknown loop kind \"" + text + "\"; expected none, loop or pingPong";
        v.set(name, text);
        break;
      }
      case Kind::Target: {
        if (!value.is_string()) return what + "expected an object name or path";
        std::string ref = value.get<std::string>();
        // Init-captures: the browser's compiler cannot capture a structured binding.
        ctx.later([&v, name = std::string(name), ref, &ctx]() -> std::string {
          // The callback holds v and ctx by reference, so both must stay where they are until it
          // has run; name and ref are its own copies.
          Object* o = ctx.resolve(ref);
          if (!o) return "no object \"" + ref + "\"";
          v.set(name, o);
          return "";
        });
        break;
      }
    }
  }
  return "";
}

nlohmann::json FieldCodec<TweenArgs>::write(const TweenArgs& v) {
  nlohmann::json out = nlohmann::json::object();
  // The keys are the folded names, so a setting read as "easeType" is written as "easetype".
  for (auto& [name, arg] : v.items())
    std::visit(
        [&out, &name = name](auto& x) {  // (an init-capture, see read)
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, Vec3>)
            out[name] = writeVec3(x);
          else if constexpr (std::is_same_v<T, Object*>)
            out[name] = x ? nlohmann::json(x->path()) : nullptr;
          else
            out[name] = x;
        },
        arg.value);
  return out;
}

}  // namespace plat
